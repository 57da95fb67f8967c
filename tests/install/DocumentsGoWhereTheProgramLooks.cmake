# Installs the built tree and checks that the documents and pictures are where the program looks for them:
# the help command opens help/<language>/Expert_Help.pdf and the simplified method its documents beside it,
# its analysis reads reports/templates/Show_Results_<language>.rtf, the start form and the About box load
# their icon and logos from templates/images. Each installed file must be the built one.
cmake_minimum_required(VERSION 3.25)
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${root}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing failed:\n${output}")
endif()

set(expected templates/images/logo_Stratova.ico templates/images/logo_Stratova.jpg
    templates/images/logo_owner.jpg templates/images/logo_partner.jpg)
foreach(language Francais English)
    list(APPEND expected help/${language}/Expert_Help.pdf help/${language}/index.html
         help/${language}/Classic_Form.pdf help/${language}/Classic_Help.pdf
         help/${language}/Surfacing_Choice.pdf help/${language}/Technical_Note.pdf
         reports/templates/Show_Results_${language}.rtf)
endforeach()
set(failures "")
foreach(relative ${expected})
    if(NOT EXISTS "${root}/${relative}")
        string(APPEND failures "\n${relative}: not installed")
        continue()
    endif()
    file(MD5 "${root}/${relative}" installed)
    file(MD5 "${BUILD_DIR}/tree/${relative}" built)
    if(NOT installed STREQUAL built)
        string(APPEND failures "\n${relative}: not the built file")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The documents and pictures are not where the program looks:${failures}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
