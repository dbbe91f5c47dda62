// The program of the older front end and the prototypes, and its scenes.
#pragma once

#include "engine/program.h"

namespace kalvire {

/// Build indices. The menu's play button and the prototype's two scenes rely on their order.
enum LegacyScene {
    kOlderMenuScene,
    kOlderLevelScene,
    kLiveGameScene,
    kPatternRunScene,
    kPrototypeScene,
    kPrototypeEndScene,
};

void buildOlderMenuScene(World& world);
void buildOlderLevelScene(World& world);
void buildPatternRunScene(World& world);
void buildPrototypeScene(World& world);
void buildPrototypeEndScene(World& world);

Program legacyProgram();

}  // namespace kalvire
