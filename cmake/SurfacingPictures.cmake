# The pictures of the surfacing choice, drawn at build time by stratova-surfacing-pictures into
# <root>/templates/images/<language>/dimension/ and reinforce/, one folder per number of surface layers.
set(surfacing_stamp ${CMAKE_BINARY_DIR}/surfacing_pictures.stamp)
add_custom_command(OUTPUT ${surfacing_stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${STRATOVA_TREE}/templates/images
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:stratova-surfacing-pictures> ${STRATOVA_TREE}/templates/images
    COMMAND ${CMAKE_COMMAND} -E touch ${surfacing_stamp}
    DEPENDS stratova-surfacing-pictures
    COMMENT "Drawing the surfacing pictures"
    VERBATIM)
add_custom_target(surfacing_pictures ALL DEPENDS ${surfacing_stamp})

foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    foreach(folder dimension reinforce)
        install(DIRECTORY ${STRATOVA_TREE}/templates/images/${language}/${folder}
                DESTINATION templates/images/${language})
    endforeach()
endforeach()
