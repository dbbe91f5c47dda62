# cmake -DLEVEL=<Level7.level> -DHEADER=<Level7.h> -P level_to_header.cmake
#
# Turns a file that the level editor wrote into the class kalvire::composed::Level7, line for line.

get_filename_component(name "${LEVEL}" NAME_WLE)
file(READ "${LEVEL}" text)

if(NOT text MATCHES "^using namespace kalvire;\n\npublic class ${name} : ")
    message(FATAL_ERROR "${LEVEL} does not begin the class ${name}. Start a level with the "
                        "editor's Create, and keep its number and its file's name.")
endif()
if(NOT text MATCHES "\nvoid StartLevel\\(\\)\n{\n[^{}]*}\n}\n$")
    message(FATAL_ERROR "${LEVEL} is not finished. End a level with the editor's Finish, once, "
                        "and add no rows after that.")
endif()

function(rewrite pattern replacement)
    string(REGEX REPLACE "${pattern}" "${replacement}" text "${text}")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# A namespace of their own keeps these classes apart from the built-in levels of the same number.
rewrite("^using namespace kalvire;" "namespace kalvire::composed {")
rewrite("\npublic class ${name} : " "\nclass ${name} : public ")
rewrite("\npublic int ([A-Za-z]+);" "\npublic: int \\1 = 0;")
rewrite("\npublic int " "\npublic: int ")
# Nothing reads the lane numbers, and compilers warn of unused fields but not of unused constants.
rewrite("\nprivate int " "\nprivate: static constexpr int ")
rewrite("\nprivate ([A-Za-z]+) " "\nprivate: Ref<\\1> ")
rewrite("GameF\\." "GameF->")
rewrite("\nvoid StartLevel" "\nprivate: void StartLevel")
rewrite("}\n$" "};\n}\n")

file(WRITE "${HEADER}" "// Generated from ${name}.level.
#pragma once

#include \"engine/world.h\"
#include \"legacy/ui_manager.h\"
#include \"playfield/game_flow.h\"
#include \"state/level_manager.h\"

#line 1 \"${LEVEL}\"
${text}")
