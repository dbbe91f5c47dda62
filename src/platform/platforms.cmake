# The platforms. `platform` is the one that this build's programs run on.

if(NOT EMSCRIPTEN)
    kalvire_layer(headless FOLDERS platform/headless USES engine)
endif()
