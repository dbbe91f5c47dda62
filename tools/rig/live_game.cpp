/*
 * Works the menu on top of the rig: both constructors launch the program and wait for the menu,
 * and the start functions press their way into a game and wait for its cubes. gui() dereferences
 * what the world finds, so it may be used only while a GuiManager exists, which is what
 * waitForMenu() waits for.
 */
#include "rig/live_game.h"

#include "progress/data_controller.h"
#include "progress/preference_keys.h"
#include "scenes/level_templates.h"
#include "scenes/live_scenes.h"
#include "state/variable_class.h"

namespace kalvire {

int levelCount() {
    static const int count = static_cast<int>(builtInLevels().size());
    return count;
}

MemoryStorage progressWith(int unlockedLevels) {
    MemoryStorage storage;
    MemoryStorage::Values& preferences = storage.stores["preferences"];
    preferences[std::string(keys::kFirstTime)] = storedValue(0);
    // Level 0 gets no key, so 3 levels store keys for 1 and 2.
    for (int level = 1; level < unlockedLevels; ++level) {
        preferences[keys::levelUnlocked(level)] = storedValue(1);
    }
    return storage;
}

LiveGame::LiveGame(MemoryStorage saved, std::uint32_t seed)
    : Rig(kalvireProgram(), std::move(saved), seed) {
    waitForMenu();
}

LiveGame::LiveGame(Storage& lasting) : Rig(kalvireProgram(), lasting) {
    if (active("Consent")) press("Accept");
    waitForMenu();
}

void LiveGame::waitForMenu() {
    waitUntil([this] { return world().find<GuiManager>() != nullptr; });
    wait(0.6f);
}

void LiveGame::pressLevel(int number) {
    press("Levels tab");
    wait(0.6f);
    const Object& button = *gui().dataCont->buttonGameObject[number - 1];
    // Time spent inside the condition does not count towards the limit. Each failed look adds one
    // frame, so a limit of one second allows about sixty drags.
    waitUntil(
        [&] {
            if (reaches(button)) return true;
            // Slowly enough that the list does not run past the button.
            const Vec2 reach{0.0f, pointOf(button).y > 0.0f ? 150.0f : -150.0f};
            drag(reach, -reach, 1.0f);
            wait(0.5f);
            return false;
        },
        /*mostSeconds=*/1.0f);
    tap(button);
}

void LiveGame::startLevel(int number) {
    pressLevel(number);
    waitForCubes();
}

void LiveGame::startEndless() {
    press("Play tab");
    press("Endless");
    waitForCubes();
}

void LiveGame::waitForCubes() {
    // This value is process-wide; each launch puts it back through resetProcessState().
    waitUntil([] { return VariableClass::currentLevelMaxHits > 0; }, 3.0f);
}

bool LiveGame::showsResult() const {
    return gui().winMenu->isActive() || gui().failMenu->isActive() ||
           gui().endlessEndMenu->isActive();
}

}  // namespace kalvire
