# kalvire_layer(<name> FOLDERS <folder>... [USES <target>...])
#
# A library of all the sources under some folders of the current directory. It can include only
# those folders and the layers that it uses: its include path is a folder of links in the build
# tree, so an include that goes the wrong way fails to build.
function(kalvire_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    add_library(${name} STATIC)
    foreach(folder IN LISTS layer_FOLDERS)
        kalvire_link(${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${folder})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

function(kalvire_link original link)
    get_filename_component(folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()
