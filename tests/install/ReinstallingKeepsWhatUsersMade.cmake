# Installs the built tree, lets a user work in it, installs again and checks that nothing the user made
# was removed or rewritten, while what the user did not change follows the new installation.
cmake_minimum_required(VERSION 3.25)
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${WORK_DIR}")

function(install_tree)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${root}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "installing failed:\n${output}")
    endif()
    set(install_output "${output}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect_file relative expected_md5 what)
    if(NOT EXISTS "${root}/${relative}")
        set(failures "${failures}\n${relative}: missing (${what})" PARENT_SCOPE)
        return()
    endif()
    file(MD5 "${root}/${relative}" actual)
    if(NOT actual STREQUAL expected_md5)
        set(failures "${failures}\n${relative}: not ${what}" PARENT_SCOPE)
    endif()
endfunction()

install_tree()
set(french database/Francais/dimension.sqlite)
set(english database/English/dimension.sqlite)
file(MD5 "${BUILD_DIR}/tree/${french}" shipped_french)
file(MD5 "${BUILD_DIR}/tree/${english}" shipped_english)
file(MD5 "${BUILD_DIR}/tree/config/config.ini" shipped_config)

# What a user makes in the tree: a case and its digest, a report, the administrator settings, and reference
# data edited in the French design database.
set(user_files files/cases/Dim1.dim files/cases/Dim1.dim.chk reports/rapportCS.html
    config/config_admin.ini.aes)
foreach(relative ${user_files})
    file(WRITE "${root}/${relative}" "made by the user: ${relative}\n")
    file(MD5 "${root}/${relative}" made_${relative})
endforeach()
file(APPEND "${root}/${french}" "an edited row")
file(MD5 "${root}/${french}" edited_french)
# The English design database stands for one installed by an earlier version and never changed since.
file(WRITE "${root}/${english}" "an earlier version")
file(MD5 "${root}/${english}" earlier_english)
file(WRITE "${root}/.installed/${english}.md5" "${earlier_english}\n")
# A changed configuration is refused by the program; installing gives back the shipped one.
file(APPEND "${root}/config/config.ini" "; changed")

install_tree()

foreach(relative ${user_files})
    expect_file(${relative} ${made_${relative}} "left as the user made it")
endforeach()
expect_file(${french} ${edited_french} "kept with the user's edits")
expect_file(${french}.new ${shipped_french} "the new version beside the kept one")
if(NOT install_output MATCHES "Kept: [^\n]*/${french}")
    set(failures "${failures}\ninstalling did not say that it kept ${french}")
endif()
expect_file(${english} ${shipped_english} "replaced by the new version")
if(EXISTS "${root}/${english}.new")
    set(failures "${failures}\n${english}.new: written beside an unchanged database")
endif()
expect_file(config/config.ini ${shipped_config} "the shipped configuration")

# Once the user has dropped the edited database, the next installation puts the shipped one in its place.
file(REMOVE "${root}/${french}")
install_tree()
expect_file(${french} ${shipped_french} "installed again once the user removed it")
if(EXISTS "${root}/${french}.new")
    set(failures "${failures}\n${french}.new: left behind once the database was installed")
endif()

if(failures)
    message(FATAL_ERROR "Installing again over a tree in use:${failures}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
