# Puts src/ first on every file's include path, so that an editor's "go to definition" names the
# files in src/ rather than the links in the include roots, and holds the layer rule through a
# launcher that compiles each file through its target's include roots alone and then checks the
# files the compile read (layer_check.sh). A launcher given by the user (ccache, say) still runs
# the compile.
set(user_launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
list(LENGTH user_launcher user_launcher_count)
set(CMAKE_CXX_COMPILER_LAUNCHER
    bash ${CMAKE_CURRENT_LIST_DIR}/layer_check.sh ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_BINARY_DIR}/include_roots ${user_launcher_count} ${user_launcher})
include_directories(BEFORE ${PROJECT_SOURCE_DIR}/src)
