/*
 * Applies the stored settings at creation and then preloads the next scene. The play button
 * releases that preload, whereas a chosen level is loaded outright after a fade.
 */
#include "legacy/main_menu.h"

#include "engine/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "progress/preference_keys.h"
#include "state/restart_class.h"

namespace kalvire {

void MainMenu::onCreate() {
    DevModeUpdate();
    restoreMusic();
    start(preloadNextScene());
}

Routine MainMenu::preloadNextScene() {
    co_await NextFrame{};
    asyncOperationPlay = world().scenes.preload(world().scenes.activeIndex() + 1);
}

void MainMenu::LoadLevel(int level) {
    index = level;
    start("Fading", Fading());
}

Routine MainMenu::Fading() {
    anim->set("Fade", true);
    // Waits for the image instead of a fixed time, so the animation must bring the alpha to
    // exactly 1.
    co_await Until{[this] { return black->alpha() == 1.0f; }};
    world().scenes.load(index);
}

void MainMenu::DevModeSwitch() {
    Preferences& preferences = world().preferences;
    preferences.set(keys::kDeveloperMode, preferences.get(keys::kDeveloperMode) == 1 ? 0 : 1);
    DevModeUpdate();
}

void MainMenu::DevModeUpdate() {
    // The flag is shared, and the level buttons read it on every frame.
    RestartClass::devMode = world().preferences.getOrCreate(keys::kDeveloperMode, 0) == 1;
    devButton->setText(RestartClass::devMode ? "DEV mode ON" : "DEV mode OFF");
}

void MainMenu::resetPlayerPrefs() {
    world().preferences.deleteAll();
}

}  // namespace kalvire
