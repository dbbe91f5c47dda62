// Advertising in the scenes: its components, and the house banner in its two sizes.
#pragma once

#include <functional>

#include "engine/object.h"

namespace kalvire {

void addAdComponents(World& world);

/// A strip at the top of a column while the service shows its banner. `makeRoom` is told how many
/// points the strip takes, so that it covers nothing.
void addHouseBanner(Object& column, const std::function<void(float)>& makeRoom);

/// The popup for the content of a placement, to be shown when the service has some. It hides
/// itself when that is over.
Object& addHousePlacement(Object& screens);

}  // namespace kalvire
