// Plays a sound template of the live game, unless the sound-effect switch is off.
#pragma once

#include "engine/world.h"
#include "state/variable_class.h"

namespace kalvire {

inline void playEffect(World& world, const Template& sound, Vec3 position = Vec3{0.0f}) {
    if (VariableClass::audioMute == 1) world.create(sound, position);
}

}  // namespace kalvire
