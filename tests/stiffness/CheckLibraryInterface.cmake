# Checks the binary interface of libRheolib.so and of a program linked against it:
#   - the library's dynamic symbol table defines VanderPoel as its only function, and no mangled name;
#   - the version information record stays out of the dynamic symbols;
#   - the program names libRheolib.so as needed and finds it through a RUNPATH or RPATH of $ORIGIN.
# Arguments: -DLIBRARY=<libRheolib.so> -DPROGRAM=<linked program> -DNM=<nm> -DREADELF=<readelf>

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[0-9a-fA-F]+ [TtWwiI] [^\n]+" functions "${symbols}")
if(NOT functions MATCHES "^[0-9a-fA-F]+ T VanderPoel$")
    message(FATAL_ERROR "libRheolib.so must define VanderPoel as its only function, found:\n${symbols}")
endif()
if(symbols MATCHES "_Z|kStratovaVersionInfoRecord")
    message(FATAL_ERROR "libRheolib.so exports internal names:\n${symbols}")
endif()

execute_process(COMMAND ${READELF} -d ${PROGRAM}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[libRheolib\\.so\\]")
    message(FATAL_ERROR "${PROGRAM} does not name libRheolib.so as needed:\n${dynamic}")
endif()
if(NOT dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*[[:]\\$ORIGIN[]:]")
    message(FATAL_ERROR "${PROGRAM} does not look for its libraries in $ORIGIN:\n${dynamic}")
endif()
message(STATUS "libRheolib.so exports only VanderPoel; the program links it through $ORIGIN")
