# The desktop entry, the metainfo and the manual page, filled in with the application id and the
# version, and named after the id.
set(POMURU_LICENSE "LicenseRef-proprietary")
set(POMURU_HOMEPAGE "https://github.com/pomuru/pomuru")
set(POMURU_SCREENSHOT_URL
    "https://raw.githubusercontent.com/pomuru/pomuru/main/docs/screenshot.png")

set(POMURU_DESKTOP_FILE "${PROJECT_BINARY_DIR}/desktop/${POMURU_APP_ID}.desktop")
set(POMURU_METAINFO_FILE "${PROJECT_BINARY_DIR}/desktop/${POMURU_APP_ID}.metainfo.xml")
set(POMURU_MAN_PAGE "${PROJECT_BINARY_DIR}/desktop/pomuru.6")
configure_file(assets/pomuru.desktop.in "${POMURU_DESKTOP_FILE}" @ONLY)
configure_file(assets/pomuru.metainfo.xml.in "${POMURU_METAINFO_FILE}" @ONLY)
configure_file(docs/pomuru.6.in "${POMURU_MAN_PAGE}" @ONLY)
