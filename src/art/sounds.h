// Every sound of the game. Their loudness is baked in: play them at full volume, and several at
// once still fit in the mix without a limiter.
#pragma once

#include <span>

#include "engine/audio.h"

namespace kalvire::sounds {

extern const Clip kClick;   ///< A button is pressed.
extern const Clip kLocked;  ///< A locked level is pressed.

// The three taps on a cube climb the home chord of the game's music.
extern const Clip kHitTwoLeft;
extern const Clip kHitOneLeft;
extern const Clip kCubeKill;
extern const Clip kCubeLost;  ///< A cube hits the floor.

extern const Clip kBossHit;
extern const Clip kBossKill;
extern const Clip kBossLost;

extern const Clip kMegaBossHit;
extern const Clip kMegaBossKill;
extern const Clip kMegaBossLost;

// The stars of a result, each higher than the last.
extern const Clip kStar1;
extern const Clip kStar2;
extern const Clip kStar3;

// Loops.
extern const Clip kCount;  ///< Ticks while the score counts up.
extern const Clip kMenuMusic;
extern const Clip kGameMusic;

/// Every clip above, for a platform that makes them all at launch.
std::span<const Clip* const> all();

}  // namespace kalvire::sounds
