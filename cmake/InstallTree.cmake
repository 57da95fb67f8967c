# Lays out the installed tree that the program's folder constants expect:
#   bin/ config/ database/<language>/ templates/images/<language>/ files/cases/ reports/templates/ help/<language>/
# The databases are built here from the SQL text of data/, encrypted with the passwords the program
# derives at run time, and "config.ini.aec" is made beside "config.ini".
set(STRATOVA_LANGUAGE_FOLDERS Francais English)
set(STRATOVA_TREE ${CMAKE_BINARY_DIR}/tree)
set(data ${PROJECT_SOURCE_DIR}/data)

file(GLOB STRATOVA_SCHEMA_FILES CONFIGURE_DEPENDS ${data}/database/schema/*.sql)
file(GLOB STRATOVA_SENTENCE_FILES CONFIGURE_DEPENDS ${data}/database/sentences/*.sql)

# stratova_build_database(<output> <primary|secondary> <sql files...>)
function(stratova_build_database output password)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
        COMMAND stratova-dbtool build ${output} ${password} ${ARGN}
        DEPENDS stratova-dbtool ${ARGN}
        COMMENT "Building ${output}"
        VERBATIM)
endfunction()

set(tree_outputs)

# Rows shared by every design database come first: their numbers hold in every language, with the French
# designations; each database's own folder then adds its rows or renames the shared ones.
file(GLOB common_rows CONFIGURE_DEPENDS ${data}/database/rows/common/*.sql)

file(GLOB default_rows CONFIGURE_DEPENDS ${data}/database/rows/default/*.sql)
stratova_build_database(${STRATOVA_TREE}/database/dimbydefault.sqlite secondary ${STRATOVA_SCHEMA_FILES}
    ${common_rows} ${default_rows})
list(APPEND tree_outputs ${STRATOVA_TREE}/database/dimbydefault.sqlite)

stratova_build_database(${STRATOVA_TREE}/database/stratova_languages.sqlite secondary
    ${data}/database/sentences_schema.sql ${STRATOVA_SENTENCE_FILES})
list(APPEND tree_outputs ${STRATOVA_TREE}/database/stratova_languages.sqlite)

foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    file(GLOB language_rows CONFIGURE_DEPENDS ${data}/database/rows/${language}/*.sql)
    stratova_build_database(${STRATOVA_TREE}/database/${language}/dimension.sqlite primary
        ${STRATOVA_SCHEMA_FILES} ${common_rows} ${language_rows})
    list(APPEND tree_outputs ${STRATOVA_TREE}/database/${language}/dimension.sqlite)
endforeach()

set(marker ${STRATOVA_TREE}/database/ImportantToFindDatabaseApp.sqlite)
add_custom_command(OUTPUT ${marker}
    COMMAND stratova-dbtool marker ${marker}
    DEPENDS stratova-dbtool
    VERBATIM)
list(APPEND tree_outputs ${marker})

# The configuration and its companion, whose first line is the encrypted digest of the configuration.
set(config ${STRATOVA_TREE}/config/config.ini)
add_custom_command(OUTPUT ${config} ${config}.aec
    COMMAND ${CMAKE_COMMAND} -E copy ${data}/config/config.ini ${config}
    COMMAND sh -c "\"$1\" key-source primary | \"$2\" config-companion \"$3\"" sh
            $<TARGET_FILE:stratova-dbtool> $<TARGET_FILE:kestrun-tool> ${config}
    DEPENDS ${data}/config/config.ini stratova-dbtool kestrun-tool
    COMMENT "Making config.ini and its encrypted digest"
    VERBATIM)
list(APPEND tree_outputs ${config} ${config}.aec)

add_custom_target(installed_data ALL DEPENDS ${tree_outputs})

# Installing again never removes or rewrites what users made: the case files, the written reports and the
# administrator settings are not part of what is installed (only their folders are made), and the design
# databases, whose reference data the administrator edits, go through InstallKept.cmake. The sentence and
# default-values databases are the program's own, read only, and replaced like the program.
# stratova_install_kept(<folder under the root> <files...>)
function(stratova_install_kept destination)
    foreach(file ${ARGN})
        install(CODE "set(stratova_kept_source \"${file}\")
                      set(stratova_kept_destination \"${destination}\")
                      include(\"${PROJECT_SOURCE_DIR}/cmake/InstallKept.cmake\")")
    endforeach()
endfunction()

install(DIRECTORY DESTINATION files/cases)
install(DIRECTORY DESTINATION reports/templates)
foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    stratova_install_kept(database/${language} ${STRATOVA_TREE}/database/${language}/dimension.sqlite)
    install(DIRECTORY DESTINATION templates/images/${language})
    install(DIRECTORY DESTINATION help/${language})
endforeach()
install(FILES ${STRATOVA_TREE}/database/dimbydefault.sqlite ${STRATOVA_TREE}/database/stratova_languages.sqlite
    ${marker} DESTINATION database)
# The configuration is the program's own: the program refuses it once changed, so it is always replaced
# together with its companion.
install(FILES ${config} ${config}.aec DESTINATION config)
install(FILES ${data}/database/simplified_computation.xml DESTINATION database)

include(${CMAKE_CURRENT_LIST_DIR}/ReportTemplates.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/RegionalMap.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Logos.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HelpDocuments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SurfacingPictures.cmake)
