# kalvire_composed_levels(<target> <folder>)
#
# Lets a target include each Level<N>.level of a folder as "composed/Level<N>.h".
function(kalvire_composed_levels target folder)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/level_to_header.cmake)
    set(includes ${CMAKE_BINARY_DIR}/generated/${target})
    file(GLOB levels CONFIGURE_DEPENDS ${folder}/*.level)
    foreach(level IN LISTS levels)
        get_filename_component(name ${level} NAME_WLE)
        set(header ${includes}/composed/${name}.h)
        add_custom_command(OUTPUT ${header}
                           COMMAND ${CMAKE_COMMAND} -DLEVEL=${level} -DHEADER=${header} -P ${script}
                           DEPENDS ${level} ${script}
                           VERBATIM)
        target_sources(${target} PRIVATE ${header})
    endforeach()
    target_include_directories(${target} PUBLIC ${includes})
endfunction()
