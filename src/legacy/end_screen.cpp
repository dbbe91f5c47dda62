/*
 * Settles the score against the stored record as the end scene opens, and reaches the neighbouring
 * scenes by build index.
 */
#include "legacy/end_screen.h"

#include "engine/ui/label.h"
#include "engine/world.h"
#include "legacy/ui_manager.h"
#include "progress/preference_keys.h"

namespace kalvire {

void EndScreen::onCreate() {
    UiMan = world().find<UiManager>();
    finalScore = 1;  // the prototype hands no score over
    GameOverScoreCount->setText(finalScore);

    Preferences& preferences = world().preferences;
    // Must be worked out before `raise` changes the stored value. A tie is no record: with 1
    // stored, 1 < 1 is false.
    const bool isRecord = preferences.get(keys::kPrototypeHighScore) < finalScore;
    if (isRecord) preferences.raise(keys::kPrototypeHighScore, finalScore);
    highScore->setText(preferences.get(keys::kPrototypeHighScore));
    highScoreText->setText(isRecord ? "New Highscore:" : "Highscore:");
}

void EndScreen::PlayGame() {
    world().scenes.load(world().scenes.activeIndex() - 1);
}

void EndScreen::QuitGame() {
    world().device.quit();
}

void EndgameScript::onContact(Object& /*other*/) {
    world().scenes.load(world().scenes.activeIndex() + 1);
}

}  // namespace kalvire
