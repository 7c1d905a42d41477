# The desktop entry, the metainfo, the manual pages and the copyright and changelog, filled in
# with the application id and the version, and named after the id. The copyright and changelog
# are the Debian package's own (debian/), so that each has one home.
set(POMURU_LICENSE "MIT")
set(POMURU_HOMEPAGE "https://github.com/pomuru/pomuru")
set(POMURU_BUG_TRACKER "${POMURU_HOMEPAGE}/issues")
set(POMURU_MAINTAINER "The pomuru developers <pomuru@users.noreply.github.com>")
set(POMURU_PICTURES_URL "https://raw.githubusercontent.com/pomuru/pomuru/main/docs")

set(POMURU_DESKTOP_DIR "${PROJECT_BINARY_DIR}/desktop")
set(POMURU_DESKTOP_FILE "${POMURU_DESKTOP_DIR}/${POMURU_APP_ID}.desktop")
set(POMURU_METAINFO_FILE "${POMURU_DESKTOP_DIR}/${POMURU_APP_ID}.metainfo.xml")
set(POMURU_COPYRIGHT_FILE "${PROJECT_SOURCE_DIR}/debian/copyright")
set(POMURU_CHANGELOG "${PROJECT_SOURCE_DIR}/debian/changelog")

# Ends the item being read (in `item`), adding it to `items` as an XML list item.
macro(pomuru_end_release_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
    endif()
    set(item "")
endmacro()

# The metainfo's <releases> from the changelog, so that each release is described in one place:
# an entry "pomuru (VERSION) ...", its "  * " items (continued on lines indented by four), and
# its " -- NAME <MAIL>  Day, DD Mon YYYY ..." line.
function(pomuru_releases_from_changelog changelog out)
    # A semicolon would split the line in a CMake list: it travels as a placeholder.
    file(READ "${changelog}" text)
    string(REPLACE ";" "@SEMICOLON@" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(xml "")
    set(items "")
    set(item "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^pomuru \\(([^)]+)\\)")
            set(version "${CMAKE_MATCH_1}")
            set(items "")
            set(item "")
        elseif(line MATCHES "^  \\* (.*)$")
            pomuru_end_release_item()
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^    (.*)$")
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            set(day "${CMAKE_MATCH_1}")
            set(year "${CMAKE_MATCH_3}")
            list(FIND months "${CMAKE_MATCH_2}" month)
            math(EXPR month "${month} + 1")
            foreach(number day month)
                if(${number} LESS 10)
                    set(${number} "0${${number}}")
                endif()
            endforeach()
            pomuru_end_release_item()
            string(APPEND xml
                   "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
                   "      <description>\n"
                   "        <p>What pomuru ${version} brings:</p>\n"
                   "        <ul>\n${items}        </ul>\n"
                   "      </description>\n"
                   "    </release>\n")
        elseif(line MATCHES "^ -- ")
            message(FATAL_ERROR "${changelog}: a sign-off line without a date: ${line}")
        endif()
    endforeach()
    string(REPLACE "@SEMICOLON@" ";" xml "${xml}")
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()
pomuru_releases_from_changelog("${POMURU_CHANGELOG}" POMURU_RELEASES)
string(FIND "${POMURU_RELEASES}" "version=\"${PROJECT_VERSION}\"" found)
if(found EQUAL -1)
    message(FATAL_ERROR "debian/changelog has no entry for version ${PROJECT_VERSION}")
endif()

# The menu entry starts the program by its name where it is installed in bin/, which is on the
# session's PATH (~/.local/bin after an install into ~/.local, whatever prefix cmake --install is
# given); from any other folder (a package's /usr/games) by its full path, whatever the PATH.
include(GNUInstallDirs)
if(CMAKE_INSTALL_BINDIR STREQUAL "bin")
    set(POMURU_MENU_PROGRAM pomuru)
else()
    set(POMURU_MENU_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}/pomuru")
endif()
configure_file(assets/pomuru.desktop.in "${POMURU_DESKTOP_FILE}" @ONLY)
configure_file(assets/pomuru.metainfo.xml.in "${POMURU_METAINFO_FILE}" @ONLY)

# The copyright file carries the licence's text from LICENSE, each line indented by one space and
# an empty line as " .", as the machine-readable format asks: the two must not drift apart.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" license_text)
string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
file(READ "${POMURU_COPYRIGHT_FILE}" copyright_text)
string(FIND "${copyright_text}" "\nLicense: Expat\n${license_text}\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "debian/copyright's licence text is not the text of LICENSE")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${POMURU_CHANGELOG}" "${POMURU_COPYRIGHT_FILE}"
             "${PROJECT_SOURCE_DIR}/LICENSE")

# The manual pages, English and Japanese, filled in and compressed as Debian keeps them
# (gzip -9n: the best compression, no name or time stamp inside).
set(POMURU_MAN_PAGES man/pomuru.6 man/pomuru-sim.6 man/ja/pomuru.6)
set(POMURU_COMPRESSED_DOCS "")
# groff breaks lines only at spaces, which Japanese text has none of: a Japanese page gets a break
# point (\:) after each 、 and 。 (kept before a closing bracket), and a source line that ends in
# a Japanese character runs on into a next one that starts with one, with a break point and
# without the space a line end would put there.
function(pomuru_japanese_line_breaks file)
    file(READ "${file}" text)
    # Bytes outside printable ASCII belong to Japanese characters here. A request line (".B")
    # never runs on, so a .TP tag stays apart; each pass joins every other line, hence the loop.
    set(before "")
    while(NOT before STREQUAL text)
        set(before "${text}")
        string(REGEX REPLACE "(\n[^.\n][^\n]*[^\n\t -~])\n([^\n\t -~])"
                             "\\1\\\\:\\\\c\n\\2" text "${text}")
    endwhile()
    foreach(mark 、 。)
        string(REPLACE "${mark}" "${mark}\\:" text "${text}")
        foreach(closing 」 ）)
            string(REPLACE "${mark}\\:${closing}" "${mark}${closing}\\:" text "${text}")
        endforeach()
    endforeach()
    file(WRITE "${file}" "${text}")
endfunction()

foreach(page IN LISTS POMURU_MAN_PAGES)
    configure_file("${page}.in" "${POMURU_DESKTOP_DIR}/${page}" @ONLY)
    if(page MATCHES "^man/ja/")
        pomuru_japanese_line_breaks("${POMURU_DESKTOP_DIR}/${page}")
    endif()
    list(APPEND POMURU_COMPRESSED_DOCS "${POMURU_DESKTOP_DIR}/${page}")
endforeach()
configure_file("${POMURU_CHANGELOG}" "${POMURU_DESKTOP_DIR}/changelog" COPYONLY)
list(APPEND POMURU_COMPRESSED_DOCS "${POMURU_DESKTOP_DIR}/changelog")
set(compressed "")
foreach(file IN LISTS POMURU_COMPRESSED_DOCS)
    add_custom_command(OUTPUT "${file}.gz"
                       COMMAND gzip -9nkf "${file}"
                       DEPENDS "${file}"
                       VERBATIM)
    list(APPEND compressed "${file}.gz")
endforeach()
add_custom_target(pomuru_compressed_docs ALL DEPENDS ${compressed})
