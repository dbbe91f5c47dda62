// The scenes of the live game, and the program that they make up.
#pragma once

#include "engine/program.h"

namespace kalvire {

class GuiManager;

void buildLaunchScene(World& world);

/// Returns its controller, for a scene that adds to it.
GuiManager& buildGameScene(World& world);

/// Adds a button to the main menu that opens the developer's controls. One of them leaves for the
/// first scene of the program.
void addDeveloperPanel(GuiManager& gui);

Program kalvireProgram();

}  // namespace kalvire
