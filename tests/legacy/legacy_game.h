// A rig for the older front end, which knows its way between the scenes.
#pragma once

#include "legacy/ui_manager.h"
#include "playfield/game_flow.h"
#include "playfield/lanes.h"
#include "progress/data_controller.h"
#include "rig/rig.h"
#include "scenes/legacy/legacy_program.h"
#include "state/level_manager.h"

namespace kalvire {

/// Starts at the older menu.
class LegacyGame : public Rig {
public:
    explicit LegacyGame(MemoryStorage saved = {}, std::uint32_t seed = 1)
        : Rig(legacyProgram(), std::move(saved), seed) {}

    int scene() const { return world().scenes.activeIndex(); }
    int stored(std::string_view key) const { return world().preferences.get(key, -1); }
    UiManager& ui() const { return *world().find<UiManager>(); }
    GameFlow& flow() const { return *world().find<GameFlow>(); }

    /// Presses a button, and returns in the frame in which the scene has taken over.
    void go(std::string_view button, LegacyScene to) {
        press(button);
        waitUntil([&] { return scene() == to; }, 1.0f);
    }

    /// In the level list. Counted from 1.
    void pressLevel(int number) {
        const Object& button = *ui().dataCont->buttonGameObject[number - 1];
        step();
        waitUntil([&] { return reaches(button); }, 1.0f);
        tap(button);
    }

    /// From the menu into a level that is only these rows, lowest first and already in view.
    /// B is a bomb, H a heal cube and 1 an ordinary cube.
    void startRows(const std::vector<std::string>& rows, int number = 1) {
        go("Play", kOlderLevelScene);
        ui().levelManScript->Levels[number - 1] = {"Rows", [this, rows](Object&) { lay(rows); }};
        pressLevel(number);
        press("Start");
    }

    void waitForEndScreen() {
        waitUntil([this] { return active("OlderEndScreen") != nullptr; });
    }

private:
    void lay(const std::vector<std::string>& rows) const {
        GameFlow& cubes = flow();
        int height = 3;
        for (const std::string& row : rows) {
            for (int i = 0; i < kLanes; ++i) {
                if (row[i] == '.') continue;
                const Template& kind = row[i] == 'B'   ? cubes.cubeSpawnBomb
                                       : row[i] == 'H' ? cubes.cubeSpawnHP
                                                       : cubes.cubeSpawn1;
                cubes.spawnMethod1(kFirstLane + i, kind, height);
            }
            ++height;
        }
    }
};

inline MemoryStorage preferencesWith(std::string_view key, int value) {
    MemoryStorage storage;
    storage.stores["preferences"][std::string(key)] = storedValue(value);
    return storage;
}

}  // namespace kalvire
