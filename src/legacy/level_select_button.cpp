/*
 * Picks the star sprite from the stored progress on every frame, and on a press passes the level
 * number to the `LevelManager` and activates it.
 */
#include "legacy/level_select_button.h"

#include <array>

#include "engine/ui/image.h"
#include "engine/world.h"
#include "progress/data_controller.h"
#include "state/level_manager.h"
#include "state/restart_class.h"

namespace kalvire {

void LevelSelectButton::onCreate() {
    dataCont = world().find<DataController>();
    LevelMAN = world().find<LevelManager>();
}

void LevelSelectButton::onFrame() {
    if (RestartClass::devMode) return Unlock();
    // Runs before `Unlock`, so a newly opened level keeps its locked sprite for one more frame.
    ChangeStarCount();
    if (dataCont->isPlayable(LevelNumber)) Unlock();
}

void LevelSelectButton::ChangeStarCount() {
    const std::array byStars{stars0, stars1, stars2, stars3};
    const int stars = dataCont->starsCollected[LevelNumber];
    // A reference, so assigning to it changes the image itself.
    Sprite& shown = StarCount->get<Image>()->look.sprite;
    if (unlocked == 0) {
        shown = starsLocked;
    } else if (stars >= 0 && stars < std::ssize(byStars)) {
        shown = byStars[stars];
    }
}

void LevelSelectButton::loadLevel() {
    if (unlocked != 1) return;
    LevelMAN->ActiveLevelNumber = LevelNumber;
    LevelMAN->ActivateLevel();
}

}  // namespace kalvire
