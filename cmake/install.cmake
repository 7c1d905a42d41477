# What `cmake --install` puts where: the programs, the desktop entry, the metainfo, the icons
# and the manual page (made by desktop_files.cmake).
include(GNUInstallDirs)

install(TARGETS pomuru pomuru-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${POMURU_DESKTOP_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${POMURU_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${POMURU_MAN_PAGE}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Every size the picture generator draws, as iconN.png.
file(GLOB icon_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon*.png)
foreach(icon ${icon_files})
    string(REGEX REPLACE ".*/icon([0-9]+)\\.png$" "\\1" size "${icon}")
    install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${POMURU_APP_ID}.png)
endforeach()
