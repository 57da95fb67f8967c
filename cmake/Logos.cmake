# The program's icon and its three logos, drawn at build time by stratova-logos into
# <root>/templates/images, where the start form and the About box load them.
set(logo_folder ${STRATOVA_TREE}/templates/images)
set(logo_outputs)
foreach(picture logo_Stratova.ico logo_Stratova.jpg logo_owner.jpg logo_partner.jpg)
    list(APPEND logo_outputs ${logo_folder}/${picture})
endforeach()
add_custom_command(OUTPUT ${logo_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${logo_folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:stratova-logos> ${logo_folder}
    DEPENDS stratova-logos
    COMMENT "Drawing the icon and the logos"
    VERBATIM)
add_custom_target(logos ALL DEPENDS ${logo_outputs})
install(FILES ${logo_outputs} DESTINATION templates/images)
