// The screens of the game scene. Each function adds its objects and wires them to the controller.
#pragma once

#include "flow/gui_manager.h"

namespace kalvire {

void addMainMenu(Object& screens, GuiManager& gui);
/// The score, the level's name, the frenzy glow, the pause menu and the continue offer.
void addPlayScreens(Object& screens, GuiManager& gui);
/// Win, fail and endless results, their stars, and the skip popup.
void addResultScreens(Object& screens, GuiManager& gui);
/// A short notice at the top of the screen for each new achievement.
void addAchievementNotice(Object& screens, const GuiManager& gui);

}  // namespace kalvire
