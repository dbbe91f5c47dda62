// The atlas of the game: Quicksand Bold and the icons.
#pragma once

#include "engine/atlas.h"

namespace kalvire {

const Atlas& gameAtlas();

}  // namespace kalvire
