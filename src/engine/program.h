// What a platform is given to run.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/audio.h"
#include "engine/scene_loader.h"

namespace kalvire {

struct Program {
    std::string_view title;
    /// In build order; the program starts in the first.
    std::vector<Scene> scenes;
    const Atlas& atlas;
    /// Every clip that the scenes play, for the platform to make ahead of time.
    std::span<const Clip* const> clips;
    /// The name of the folder in which a desktop keeps the program's progress.
    std::string_view progressFolder = "kalvire";
};

}  // namespace kalvire
