// A ring of light that spreads from where a bomb blew or a heal cube was collected.
#pragma once

#include "engine/audio.h"
#include "engine/object.h"

namespace kalvire {

/// Spreads to `reach` world units, sounds the clip if effects are on, and removes itself.
Template shockWaveTemplate(std::string_view name, Colour colour, float reach, const Clip& clip);

}  // namespace kalvire
