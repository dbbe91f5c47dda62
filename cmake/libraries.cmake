# The header-only libraries and the typeface, which every platform takes from the host.

# Through a folder of links, so that the browser's compiler never sees the host's own headers.
find_path(GLM_INCLUDE_DIR glm/glm.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_truetype.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
foreach(library glm stb)
    string(TOUPPER ${library} upper)
    set(includes ${CMAKE_BINARY_DIR}/include/${library})
    kalvire_link(${${upper}_INCLUDE_DIR}/${library} ${includes}/${library})
    add_library(${library}_headers INTERFACE)
    target_include_directories(${library}_headers SYSTEM INTERFACE ${includes})
endforeach()

find_file(KALVIRE_TYPEFACE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(READ ${KALVIRE_TYPEFACE} typeface HEX)
string(REGEX REPLACE "(..)" "0x\\1," typeface "${typeface}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/typeface/typeface.inc CONTENT "${typeface}")
