# The Debian package, built by `cpack` from an installed tree under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomuru)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop aquarium toy: raise a green water ball")
set(CPACK_PACKAGE_DESCRIPTION
    "One green water creature, a ball, lives in a tank window: it sinks, bounces, is pushed by
flow machines and stopped by water plants, platforms and stones, and grows very slowly while it
keeps moving in well-kept water. The program speaks Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The pomuru developers <pomuru@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POMURU_HOMEPAGE}")
# The libraries come from what the programs link; the windows' texts need a Japanese font that
# nothing links, and the toolkit's Japanese button texts and Wayland plugin are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
