# The browser's platform, and the target `site`: the game as a folder that any web server can serve.

kalvire_layer(platform FOLDERS platform/web USES engine)
target_link_libraries(platform PRIVATE render openal_audio)

target_link_options(platform INTERFACE
    -sENVIRONMENT=web -sFILESYSTEM=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sINITIAL_MEMORY=32MB -sALLOW_MEMORY_GROWTH -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
foreach(library browser.js web_storage.js)
    set(path ${CMAKE_CURRENT_LIST_DIR}/${library})
    target_link_options(platform INTERFACE --js-library=${path})
    set_property(TARGET platform APPEND PROPERTY INTERFACE_LINK_DEPENDS ${path})
endforeach()

# Debian's Emscripten optimises with Debian's acorn, which only Debian's own Node.js finds unaided.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

add_custom_target(site
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE_DIR:kalvire>/kalvire
            -DSITE=${CMAKE_BINARY_DIR}/site -P ${CMAKE_CURRENT_LIST_DIR}/make_site.cmake
    DEPENDS kalvire
    COMMENT "Making the site"
    VERBATIM)
