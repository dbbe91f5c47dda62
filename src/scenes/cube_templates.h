// The templates of the cubes, and what each is worth.
#pragma once

#include "engine/model.h"
#include "engine/object.h"

namespace kalvire {

class GameFlow;

/// Gives a `GameFlow` its templates and kill scores.
void giveCubes(GameFlow& flow);

/// Makes an object a falling block, `width` lanes wide, that can be tapped.
void makeBlock(Object& block, std::string_view tag, const Material& material, float width = 1.0f);

Template previewBlockTemplate();

}  // namespace kalvire
