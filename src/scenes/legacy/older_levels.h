// The levels of the older level scene, composed with the editor from bomb and heal cubes.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

/// In play order.
std::vector<Template> olderLevels();

}  // namespace kalvire
