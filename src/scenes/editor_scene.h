// The level editor, as a program of one scene.
#pragma once

#include "engine/program.h"

namespace kalvire {

Program editorProgram();

}  // namespace kalvire
