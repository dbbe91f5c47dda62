# A script that fills the folder SITE with the page, and with PROGRAM's .js and .wasm.

file(SHA256 ${PROGRAM}.js script)
file(SHA256 ${PROGRAM}.wasm code)
string(SHA256 stamp ${script}${code})
string(SUBSTRING ${stamp} 0 12 stamp)

configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${SITE}/index.html @ONLY)
foreach(extension js wasm)
    configure_file(${PROGRAM}.${extension} ${SITE} COPYONLY NO_SOURCE_PERMISSIONS)
endforeach()
