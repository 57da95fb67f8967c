# Runs the report tool once for every section it lists, each on a fixture that holds what the section
# shows, and requires every run to end in time with the section written.
# Arguments: -DREPORT_TOOL=<report_tool> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${REPORT_TOOL} --list OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 20)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "report_tool --list returned ${result}")
endif()
string(REGEX REPLACE ".*Sections:\n" "" listing "${listing}")
string(REGEX MATCHALL "[a-z-]+" sections "${listing}")
list(LENGTH sections count)
if(count EQUAL 0)
    message(FATAL_ERROR "report_tool --list names no section:\n${listing}")
endif()

# The concrete sections on a slab over a bound base under weigh-in-motion traffic, which has every joint
# table; the asphalt sections on a concrete surface over asphalt, which has thermal stresses; the rut depths
# on the flexible fixture that carries them; the general sections on the concrete fixture.
function(fixture_of section out)
    if(section MATCHES "^asphalt-")
        set(${out} flexible_wim PARENT_SCOPE)
    elseif(section STREQUAL "rutting")
        set(${out} flexible_histogram PARENT_SCOPE)
    else()
        set(${out} rigid_wim_base PARENT_SCOPE)
    endif()
endfunction()

foreach(section ${sections})
    fixture_of(${section} fixture)
    execute_process(COMMAND ${REPORT_TOOL} --fixture ${fixture} --section ${section} --out ${WORK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 20)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "report_tool --fixture ${fixture} --section ${section} returned ${result}:\n${err}")
    endif()
    set(report ${WORK}/${fixture}_${section}.html)
    if(NOT EXISTS ${report})
        message(FATAL_ERROR "report_tool --section ${section} wrote no ${report}")
    endif()
    file(READ ${report} html)
    if(NOT html MATCHES "<h1>1\\. " OR NOT html MATCHES "</html>")
        message(FATAL_ERROR "report_tool --section ${section} wrote no numbered section:\n${html}")
    endif()
endforeach()
message(STATUS "${count} sections written")
