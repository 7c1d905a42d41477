# Run by CPack on the staged tree before it packs it (CPACK_PRE_BUILD_SCRIPTS): arranges the
# installed files as Debian keeps a game. The programs go to /usr/games, and the menu entry names
# that path, so it starts them whatever the PATH of the session; they are stripped as Debian's
# packaging tools strip them, with the compiler's notes (.comment, .note) removed too.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(MAKE_DIRECTORY "${usr}/games")
foreach(program IN LISTS CPACK_POMURU_PROGRAMS)
    file(RENAME "${usr}/bin/${program}" "${usr}/games/${program}")
    execute_process(
        COMMAND "${CPACK_POMURU_STRIP}" --remove-section=.comment --remove-section=.note
                "${usr}/games/${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB left "${usr}/bin/*")
if(left)
    message(FATAL_ERROR "the package would hold programs outside /usr/games: ${left}")
endif()
file(REMOVE_RECURSE "${usr}/bin")

set(desktop_file "${usr}/${CPACK_POMURU_DESKTOP_FILE}")
file(READ "${desktop_file}" entry)
string(REGEX REPLACE "\nExec=([^ \n]+)" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/\\1" entry
       "${entry}")
file(WRITE "${desktop_file}" "${entry}")
