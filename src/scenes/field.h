// The play field that every scene with falling cubes shares: its measures, its look and its
// fixtures.
#pragma once

#include "engine/object.h"

namespace kalvire {

class Animator;
class GameFlow;

// Heights in world units, over the floor.
constexpr float kViewTop = 12.0f;  ///< twelve rows show, at every window shape
/// The sweeper takes all that can be seen, and nothing that the sensor has yet to count.
constexpr float kSweeperTop = 12.2f;
/// Above the view: a cube tapped before it passes the sensor would stall an endless run.
constexpr float kSensorHeight = 12.4f;
/// The centre of a level's first row: just out of sight, so that it soon slides in.
constexpr int kLowestSpawn = 13;
static_assert(kViewTop < kSweeperTop && kSweeperTop < kSensorHeight &&
              kSensorHeight < kLowestSpawn - 0.5f);

/// Frames the field and puts the night behind it. Every scene starts with this.
void addNight(World& world);

/// The faint lanes and the floor. It is only a look.
Object& addLanes(World& world);

/// The floor's collider with its `deathCube`. Its animator lights the floor up while "alive".
Animator& addDeathZone(World& world, bool alive);

/// Keeps taps from the cubes that are not yet in view.
void addHood(World& world);

/// A `GameFlow` with the game's cubes and scores, and the hood.
GameFlow& addGameFlow(World& world);

Object& addPassSensor(World& world);
Object& addMissedTapCatcher(World& world);
Object& addSweeper(World& world);
Object& addLight(World& world);

/// The rain behind a menu. It falls through the whole screen, so it lifts the field's ceiling.
Object& addRain(World& world);

}  // namespace kalvire
