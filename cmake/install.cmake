# What `cmake --install` puts where: the programs, the desktop entry, the metainfo, the icons,
# the manual pages, the copyright and the changelog (made by desktop_files.cmake). The Debian
# package (debian/rules) puts the programs in games/ and leaves the copyright and changelog to
# debhelper.
include(GNUInstallDirs)
option(POMURU_INSTALL_DOCS "Install the copyright and the changelog in the doc folder" ON)

install(TARGETS pomuru pomuru-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${POMURU_DESKTOP_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${POMURU_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(page IN LISTS POMURU_MAN_PAGES)
    # man/pomuru.6 goes to man6/, man/ja/pomuru.6 to ja/man6/.
    get_filename_component(language "${page}" DIRECTORY)
    string(REGEX REPLACE "^man/?" "" language "${language}")
    if(language)
        set(language "${language}/")
    endif()
    install(FILES "${POMURU_DESKTOP_DIR}/${page}.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}man6)
endforeach()
if(POMURU_INSTALL_DOCS)
    install(FILES "${POMURU_COPYRIGHT_FILE}" "${POMURU_DESKTOP_DIR}/changelog.gz"
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
# Every size the picture generator draws, as iconN.png.
file(GLOB icon_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon*.png)
foreach(icon ${icon_files})
    string(REGEX REPLACE ".*/icon([0-9]+)\\.png$" "\\1" size "${icon}")
    install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${POMURU_APP_ID}.png)
endforeach()
