/*
 * Describes the game as two scenes, the launch scene listed first, with the atlas and clips they
 * share.
 */
#include "art/game_atlas.h"
#include "art/sounds.h"
#include "scenes/live_scenes.h"

namespace kalvire {

Program kalvireProgram() {
    return {
        .title = "Kalvire",
        .scenes = {{"Launch", buildLaunchScene},
                   {"Game", [](World& world) { buildGameScene(world); }}},
        .atlas = gameAtlas(),
        .clips = sounds::all(),
    };
}

}  // namespace kalvire
