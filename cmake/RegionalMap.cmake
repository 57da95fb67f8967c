# The regional map's picture of each language, drawn at build time by stratova-regional-map from the
# language's design database (the localities' names and frost indices), into
# <root>/templates/images/<language>/maps/region.png.
set(regional_map_legend_Francais "Indice de gel (°C.jours)" "Hors de la région")
set(regional_map_legend_English "Frost index (°C.days)" "Outside the region")

set(regional_maps)
foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    set(map ${STRATOVA_TREE}/templates/images/${language}/maps/region.png)
    set(database ${STRATOVA_TREE}/database/${language}/dimension.sqlite)
    add_custom_command(OUTPUT ${map}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${STRATOVA_TREE}/templates/images/${language}/maps
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:stratova-regional-map> ${map} ${database} ${regional_map_legend_${language}}
        DEPENDS stratova-regional-map ${database}
        COMMENT "Drawing the regional map of ${language}"
        VERBATIM)
    list(APPEND regional_maps ${map})
    install(FILES ${map} DESTINATION templates/images/${language}/maps)
endforeach()
add_custom_target(regional_maps ALL DEPENDS ${regional_maps})
