/*
 * Polls the stored progress on every frame, so a button opens by itself once its level becomes
 * playable. A press records the chosen level in a static variable before handing over to the
 * `GuiManager`; a locked button only plays a sound.
 */
#include "flow/level_select_button_new.h"

#include "engine/ui/label.h"
#include "flow/gui_manager.h"
#include "progress/data_controller.h"
#include "progress/stars.h"
#include "state/restart_class.h"
#include "state/sound_effects.h"

namespace kalvire {

void LevelSelectButtonNew::onCreate() {
    dataCont = world().find<DataController>();
    guiMan = world().find<GuiManager>();
    stars_ = object().get<Animator>();
    LevelText->setText(LevelNumber + 1);
}

void LevelSelectButtonNew::onFrame() {
    if (RestartClass::devMode) return Unlock();
    ChangeStarCount();
    if (dataCont->isPlayable(LevelNumber)) Unlock();
}

void LevelSelectButtonNew::ChangeStarCount() {
    // Written back through the setter so that text and lock follow `unlocked` even if the field
    // was changed directly.
    setUnlocked(unlocked == 1);
    const int stars = dataCont->starsCollected[LevelNumber];
    // Any other count leaves the animator's last value standing.
    if (unlocked == 1 && stars >= 0 && stars <= kStarsPerLevel)
        stars_->set("LevelButtonInt", stars);
}

void LevelSelectButtonNew::loadLevel() {
    if (unlocked != 1) return playEffect(world(), lockSound);
    guiMan->buttonNoise();
    VariableClass::currentLevel = LevelNumber;
    guiMan->LevelSelectButton();
}

void LevelSelectButtonNew::setUnlocked(bool open) {
    unlocked = open ? 1 : 0;
    textGameObject->setShown(open);
    lockGameObject->setShown(!open);
}

}  // namespace kalvire
