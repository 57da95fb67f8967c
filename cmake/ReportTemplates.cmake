# The files every report links to, laid out under <root>/reports/templates/: the stylesheet and the result
# templates of the simplified computation ("Show_Results_<language>.rtf", RTF written by hand), authored in
# data/reports/templates/, and the pictures drawn at build time by stratova-report-pictures: the axle groups
# against the joint, placed as the shipped axle positions say (numbered parameters 16 to 18, rows 17 to 19),
# and the concrete pavement's cross-section, which the thermal-gradient windows show too.
set(report_templates ${STRATOVA_TREE}/reports/templates)
set(report_pictures simple.jpg tandem1.jpg tandem2.jpg tridem1.jpg tridem2.jpg tridem3.jpg gradientth.png)
set(parameter_rows ${data}/database/rows/common/10_parametres.sql)

file(READ ${parameter_rows} parameter_text)
set(axle_positions)
foreach(row 17 18 19)
    if(NOT parameter_text MATCHES "\n\\(${row}, '[^\n]*', ([0-9.]+), [01], [0-9]+\\)")
        message(FATAL_ERROR "No axle position in row ${row} of ${parameter_rows}")
    endif()
    list(APPEND axle_positions ${CMAKE_MATCH_1})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parameter_rows})

set(picture_outputs)
foreach(picture ${report_pictures})
    list(APPEND picture_outputs ${report_templates}/images/${picture})
endforeach()
add_custom_command(OUTPUT ${picture_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${report_templates}/images
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:stratova-report-pictures> ${report_templates}/images ${axle_positions}
    DEPENDS stratova-report-pictures
    COMMENT "Drawing the report pictures"
    VERBATIM)

set(report_stylesheet ${report_templates}/stylesheets/report.css)
add_custom_command(OUTPUT ${report_stylesheet}
    COMMAND ${CMAKE_COMMAND} -E copy ${data}/reports/templates/stylesheets/report.css ${report_stylesheet}
    DEPENDS ${data}/reports/templates/stylesheets/report.css
    VERBATIM)

set(result_templates)
foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    set(result_template Show_Results_${language}.rtf)
    add_custom_command(OUTPUT ${report_templates}/${result_template}
        COMMAND ${CMAKE_COMMAND} -E copy ${data}/reports/templates/${result_template} ${report_templates}/${result_template}
        DEPENDS ${data}/reports/templates/${result_template}
        VERBATIM)
    list(APPEND result_templates ${report_templates}/${result_template})
endforeach()

add_custom_target(report_templates ALL DEPENDS ${picture_outputs} ${report_stylesheet} ${result_templates})

install(DIRECTORY ${report_templates} DESTINATION reports)
install(FILES ${report_templates}/images/gradientth.png DESTINATION templates/images)
