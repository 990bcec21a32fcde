# seo_include_tree(TARGET SCOPE FOLDER...) gives TARGET an include directory in which only the
# named folders of src/ are found (for example "host" or "seo/domain"), each a link to its
# sources. Every library takes the tree of its own folder and, by linking, those of the
# libraries below it; a folder above is then in no include directory, and an #include of it
# fails to compile.
function(seo_include_tree target scope)
    set(tree ${CMAKE_BINARY_DIR}/include-trees/${target})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${tree}/${parent})
        if(NOT IS_SYMLINK ${tree}/${folder})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${tree}/${folder} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} ${scope} ${tree})
endfunction()
