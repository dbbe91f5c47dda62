# The platforms. `platform` is the one that this build's programs run on.

kalvire_layer(openal_audio FOLDERS platform/openal USES engine)

if(EMSCRIPTEN)
    target_link_libraries(openal_audio PRIVATE -lopenal)
    include(${CMAKE_CURRENT_LIST_DIR}/web/web.cmake)
else()
    kalvire_layer(headless FOLDERS platform/headless USES engine)

    find_package(PkgConfig REQUIRED)
    pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
    pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 glesv2 sqlite3)
    target_link_libraries(openal_audio PRIVATE PkgConfig::openal)

    kalvire_layer(platform FOLDERS platform/desktop USES engine)
    target_link_libraries(platform PRIVATE render openal_audio PkgConfig::desktop)
endif()

kalvire_link(${CMAKE_CURRENT_LIST_DIR}/run.h ${CMAKE_BINARY_DIR}/include/platform/platform/run.h)
