// The fixture for tests of the live game, which starts at the main menu.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/level_script.h"
#include "progress/cloud_variables.h"
#include "progress/preference_keys.h"
#include "rig/live_game.h"
#include "rig/player.h"
#include "scenes/field.h"
#include "state/level_manager.h"
#include "state/variable_class.h"

namespace kalvire {

class LiveTest : public testing::Test, public LiveGame {
protected:
    explicit LiveTest(MemoryStorage saved = progressWith(1)) : LiveGame(std::move(saved)) {}

    /// Starts a level with another layout in place of its own.
    void startLayout(std::string_view layout, int number = 1) {
        struct Custom : LevelScript {
            explicit Custom(std::string_view rows) : LevelScript(rows) {}
        };
        world().find<LevelManager>()->Levels[number - 1] = {
            "Custom", [layout](Object& level) { level.add<Custom>(layout); }};
        startLevel(number);
    }

    /// The oldest cube, once it is well in view.
    Object& nextCube() {
        Object& cube = all<Cube>().front()->object();
        waitUntil([&] { return cube.position.y < kViewTop - 1.0f; });
        return cube;
    }

    /// Destroys so many cubes of the level, lets the others fall, and stops at its end.
    void finishWithHits(int hits) {
        Player(*this, 20.0f).playUntil([&] { return VariableClass::currentHits == hits; });
        waitUntil([] { return VariableClass::finishedLevel; });
    }

    void waitForResult() {
        waitUntil([this] { return showsResult(); });
    }

    /// The sounds since it was last asked.
    std::vector<std::string_view> heard() { return std::exchange(audio.played, {}); }

    /// What lasting storage holds; -1 for a missing key.
    int stored(std::string_view key, const std::string& store = "preferences") {
        return valueAs<int>(storage.stores[store][std::string(key)]).value_or(-1);
    }
};

}  // namespace kalvire
