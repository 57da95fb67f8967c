# The help documents of each language, written at build time by stratova-help from the HTML text kept in
# data/help/<language>/ into <root>/help/<language>/: the engineer's manual as "Expert_Help.pdf" and as the
# HTML help page "index.html", and the documents of the simplified computation: its preparation sheet
# "Classic_Form.pdf", its help "Classic_Help.pdf", the choice of surfacings "Surfacing_Choice.pdf" and the
# rules of the technical note "Technical_Note.pdf".
# The documents show the logo and the regional map, so they are written after them.
set(help_outputs)
foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    set(help_folder ${STRATOVA_TREE}/help/${language})
    set(help_source ${data}/help/${language})
    set(help_tool ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                  $<TARGET_FILE:stratova-help>)
    add_custom_command(OUTPUT ${help_folder}/Expert_Help.pdf ${help_folder}/index.html
        COMMAND ${CMAKE_COMMAND} -E make_directory ${help_folder}
        COMMAND ${help_tool} ${help_source}/Expert_Help.html ${help_folder} Expert_Help.pdf index.html
        DEPENDS stratova-help ${help_source}/Expert_Help.html ${logo_outputs} ${regional_maps}
        COMMENT "Writing the manual of ${language}"
        VERBATIM)
    set(language_documents ${help_folder}/Expert_Help.pdf ${help_folder}/index.html)
    foreach(document Classic_Form Classic_Help Surfacing_Choice Technical_Note)
        add_custom_command(OUTPUT ${help_folder}/${document}.pdf
            COMMAND ${CMAKE_COMMAND} -E make_directory ${help_folder}
            COMMAND ${help_tool} ${help_source}/${document}.html ${help_folder} ${document}.pdf
            DEPENDS stratova-help ${help_source}/${document}.html ${logo_outputs}
            COMMENT "Writing ${document}.pdf of ${language}"
            VERBATIM)
        list(APPEND language_documents ${help_folder}/${document}.pdf)
    endforeach()
    list(APPEND help_outputs ${language_documents})
    install(FILES ${language_documents} DESTINATION help/${language})
endforeach()
add_custom_target(help_documents ALL DEPENDS ${help_outputs})
