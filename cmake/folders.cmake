# add_folder(<folder> [ON <folder>...] [USES <library>...] [HIDES <library>...])
#
# Makes one library of the sources in a folder; observer/base becomes the target observer_base.
#   ON     the folders that it stands on; an include from any other folder stops the configuration
#   USES   outside libraries that its headers show
#   HIDES  outside libraries that only its sources see
function(add_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES;HIDES")
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" below "${arg_ON}")
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$") # a program's entry point stands above every folder

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${below} ${arg_USES} PRIVATE ${arg_HIDES})

    set(reach ${folder})
    foreach(lower IN LISTS below)
        get_target_property(lower_reach ${lower} REACH)
        list(APPEND reach ${lower_reach})
    endforeach()
    set_target_properties(${target} PROPERTIES REACH "${reach}")
    check_includes("${sources}" "${reach}")
endfunction()

function(check_includes sources reach)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \".*/" ENCODING UTF-8)
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]*)/[^/]*\".*" "\\1" folder "${include}")
            if(NOT folder IN_LIST reach)
                message(SEND_ERROR "${source} includes from ${folder}, which its folder does not stand on")
            endif()
        endforeach()
    endforeach()
endfunction()
