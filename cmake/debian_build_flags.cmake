# A release build takes the compiler and linker flags of a Debian package build from
# dpkg-buildflags (with every hardening feature: stack protector, fortified functions, read-only
# relocations bound at start), so the programs the tests run are the ones the package holds.
# CMake's own release flags (-O3 -DNDEBUG) follow them on the command line.
option(POMURU_DEBIAN_FLAGS "Release builds use the flags of dpkg-buildflags" ON)

if(POMURU_DEBIAN_FLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT POMURU_SANITIZE)
    find_program(POMURU_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT POMURU_DPKG_BUILDFLAGS)
        message(STATUS "dpkg-buildflags not found (package dpkg-dev): a release build without "
                       "Debian's hardening flags")
        return()
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${POMURU_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind}
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${debian_LDFLAGS}")
endif()
