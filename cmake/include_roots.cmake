# Each layer's headers are reached through an include root of its own in the build tree that holds
# links to that layer's headers and nothing else. A target sees its own root and the roots of the
# targets it links, so a file that includes a layer above its own fails to build. An optional
# third argument PRIVATE keeps the root to the target itself.
function(pomuru_include_root target folder)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(ARGV2 STREQUAL "PRIVATE")
        target_include_directories(${target} PRIVATE ${root})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
