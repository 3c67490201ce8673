# Keeps the layers apart. The source root is on no include path: a target sees a folder's headers only by
# linking the target that owns the folder, so an include that points up the layers does not compile.

# Lets `target` and those that link it include "<folder>/...". `folder` is relative to the source root.
function(fourlane_expose target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# A static library of every source below FOLDERS (relative to the source root).
#   fourlane_library(<name> FOLDERS <folder>... [PUBLIC <target>...] [PRIVATE <target>...])
function(fourlane_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
        fourlane_expose(${name} ${folder})
    endforeach()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
