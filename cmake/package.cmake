# The Debian package, built by `cpack` from an installed tree under /usr that
# cmake/package_tree.cmake arranges as Debian keeps a game.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomuru)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop aquarium toy: raise a green water ball")
# Lines of at most 79 characters, as a package description's lines should be.
set(CPACK_PACKAGE_DESCRIPTION
    "One green water creature, a ball, lives in a tank window: it sinks, bounces,
is pushed by flow machines and stopped by water plants, platforms and stones,
and grows very slowly while it keeps moving in well-kept water. Feed the tank,
change the water now and then, and see how big the ball gets. The tank also
shrinks into a small pocket window or grows screen-high.
The program speaks Japanese, and English to users of other languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POMURU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POMURU_HOMEPAGE}")
# The libraries come from what the programs link. The windows' texts need a Japanese gothic font
# that nothing links (IPA Gothic, or any that provides the virtual package), and the toolkit's
# message-box buttons need its Japanese texts; the Wayland plugin is welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic | fonts-japanese-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# package_tree.cmake strips the programs as Debian does, so CPack's own strip stays off.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/package_tree.cmake")
set(CPACK_POMURU_STRIP "${CMAKE_STRIP}")
set(CPACK_POMURU_PROGRAMS pomuru pomuru-sim)
set(CPACK_POMURU_DESKTOP_FILE "share/applications/${POMURU_APP_ID}.desktop")
include(CPack)
