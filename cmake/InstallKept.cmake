# Installs one file that its users may change after installation (a design database whose reference data
# the administrator edits), so that installing again never loses their changes:
# - a file not yet installed, or still as it was installed, gets the new version;
# - a file changed since it was installed is kept, and the new version is put beside it with ".new" added.
# The digest of what was installed is recorded under <root>/.installed/, beside nothing the program reads.
#
# Runs at install time, included with stratova_kept_source (the built file) and stratova_kept_destination
# (its folder under the root) set.
set(stratova_kept_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(stratova_kept_name "${stratova_kept_source}" NAME)
set(stratova_kept_target "${stratova_kept_root}/${stratova_kept_destination}/${stratova_kept_name}")
set(stratova_kept_record
    "${stratova_kept_root}/.installed/${stratova_kept_destination}/${stratova_kept_name}.md5")
file(MD5 "${stratova_kept_source}" stratova_kept_shipped)

if(EXISTS "${stratova_kept_target}")
    file(MD5 "${stratova_kept_target}" stratova_kept_current)
    set(stratova_kept_installed "")
    if(EXISTS "${stratova_kept_record}")
        file(STRINGS "${stratova_kept_record}" stratova_kept_installed LIMIT_COUNT 1)
    endif()
    if(stratova_kept_current STREQUAL stratova_kept_shipped)
        message(STATUS "Up-to-date: ${stratova_kept_target}")
        file(WRITE "${stratova_kept_record}" "${stratova_kept_shipped}\n")
        return()
    endif()
    if(NOT stratova_kept_current STREQUAL stratova_kept_installed)
        # Changed here since it was installed (or installed before digests were recorded): it is the
        # user's now.
        file(COPY_FILE "${stratova_kept_source}" "${stratova_kept_target}.new")
        message(STATUS "Kept: ${stratova_kept_target}, changed since it was installed; "
                       "the new version is beside it: ${stratova_kept_name}.new")
        return()
    endif()
endif()

message(STATUS "Installing: ${stratova_kept_target}")
file(MAKE_DIRECTORY "${stratova_kept_root}/${stratova_kept_destination}")
# Copied under another name first, so that an interrupted installation never leaves half a database.
file(COPY_FILE "${stratova_kept_source}" "${stratova_kept_target}.installing")
file(RENAME "${stratova_kept_target}.installing" "${stratova_kept_target}")
file(REMOVE "${stratova_kept_target}.new")
file(WRITE "${stratova_kept_record}" "${stratova_kept_shipped}\n")
