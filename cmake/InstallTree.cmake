# Lays out the installed tree that the program's folder constants expect:
#   bin/ config/ database/<language>/ templates/images/<language>/ files/cases/ reports/templates/ help/<language>/
set(STRATOVA_LANGUAGE_FOLDERS Francais English)

install(DIRECTORY DESTINATION files/cases)
install(DIRECTORY DESTINATION reports/templates)
install(DIRECTORY DESTINATION config)
foreach(language ${STRATOVA_LANGUAGE_FOLDERS})
    install(DIRECTORY DESTINATION database/${language})
    install(DIRECTORY DESTINATION templates/images/${language})
    install(DIRECTORY DESTINATION help/${language})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/config/config.ini DESTINATION config)
