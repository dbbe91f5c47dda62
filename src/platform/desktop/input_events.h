// Turns SDL's fingers, mouse and keyboard into the engine's input.
#pragma once

#include "engine/input.h"
#include "platform/desktop/window.h"

namespace kalvire {

/// Passes over events of any other kind.
void pushInput(const SDL_Event& event, const Window& window, Input& input);

}  // namespace kalvire
