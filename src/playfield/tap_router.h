// Turns touches into taps on cubes.
#pragma once

namespace kalvire {

class World;

/// Hands each touch that began in this frame to the cube, or the catcher, that it points at.
/// With three or more fingers on the play field nothing counts: a palm is not a tap.
void routeTaps(World& world);

}  // namespace kalvire
