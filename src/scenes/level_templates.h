// The level templates of the game scene.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

/// `LevelN` at index N - 1.
std::vector<Template> builtInLevels();

Template endlessTemplate();

}  // namespace kalvire
