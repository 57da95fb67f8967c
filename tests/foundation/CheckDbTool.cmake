# Checks the database build tool as the installed tree uses it: a database built from SQL text and a password
# is refused by the sqlcipher command without the key, and the tool lists its tables and dumps its rows in key
# order with the key. A second build over the file is refused and leaves it readable.
# Arguments: -DDBTOOL=<stratova-dbtool> -DSQLCIPHER=<sqlcipher command> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(database ${WORK}/check.sqlite)
file(WRITE ${WORK}/rows.sql
    "CREATE TABLE Villes (VilleId INTEGER PRIMARY KEY, Nom TEXT NOT NULL, Altitude REAL NOT NULL);\n"
    "INSERT INTO Villes VALUES (7, 'Haut Plateau', 448.5);\n"
    "INSERT INTO Villes VALUES (3, 'Plaine Nord', 173.0);\n")
file(WRITE ${WORK}/password.txt "a password of the check\n")

function(run_tool expected_result)
    execute_process(COMMAND ${DBTOOL} ${ARGN} INPUT_FILE ${WORK}/password.txt
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    if(NOT result EQUAL expected_result)
        message(FATAL_ERROR "stratova-dbtool ${ARGN} returned ${result}, expected ${expected_result}:\n${err}")
    endif()
    set(tool_output "${out}" PARENT_SCOPE)
endfunction()

run_tool(0 build ${database} stdin ${WORK}/rows.sql)

execute_process(COMMAND ${SQLCIPHER} ${database} "SELECT count(*) FROM sqlite_master"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(result EQUAL 0 OR NOT err MATCHES "file is encrypted or is not a database")
    message(FATAL_ERROR "sqlcipher read the built database without its key:\n${out}${err}")
endif()
file(READ ${database} head LIMIT 16)
if(head MATCHES "^SQLite format 3")
    message(FATAL_ERROR "the built database has a plain SQLite header")
endif()

run_tool(0 tables ${database} stdin)
if(NOT tool_output STREQUAL "Villes\ttable\n")
    message(FATAL_ERROR "tables listed:\n${tool_output}")
endif()
run_tool(0 dump ${database} stdin Villes)
if(NOT tool_output STREQUAL "VilleId\tNom\tAltitude\n3\tPlaine Nord\t173\n7\tHaut Plateau\t448.5\n")
    message(FATAL_ERROR "rows dumped:\n${tool_output}")
endif()

run_tool(1 build ${database} stdin ${WORK}/rows.sql)
run_tool(0 tables ${database} stdin)
message(STATUS "stratova-dbtool builds encrypted databases and reads them back with their key")
