// The level templates of the game scene.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

/// `LevelN` at index N - 1.
std::vector<Template> builtInLevels();

/// One of those, counted from 1, with another fall drag than its own.
Template levelWithDrag(int number, int fallDrag);

Template endlessTemplate();

}  // namespace kalvire
