/*
 * Plays the older level scene from menu to end screen and checks both what the player sees and
 * what is stored. The helpers lay rows of cubes, tap some of them and wait for the end, after
 * which litStars reads the stars from the UI. Saved progress survives a relaunch, while
 * RestartClass holds the state of the running level in static members. Two long tests go through
 * the scene's own levels in one game, using the end screen's buttons to get from each to the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "legacy/legacy_game.h"
#include "legacy/level_select_button.h"
#include "playfield/bomb_and_heal.h"
#include "progress/preference_keys.h"
#include "scenes/field.h"
#include "state/restart_class.h"

namespace kalvire {
namespace {

// Each flag adds 0 or 1, so the sum runs from 0 to 3.
int litStars(const UiManager& ui) {
    return ui.endGameStar1Active->isActive() + ui.endGameStar2Active->isActive() +
           ui.endGameStar3Active->isActive();
}

/// From the menu, collects some of a level's twenty heal cubes and lets the others land.
void collect(LegacyGame& game, int cubes, int level = 1) {
    // Rows of 7, 7 and 6 make the twenty, so each cube is worth 5% of the level.
    game.startRows({"HHHHHHH", "HHHHHHH", "HHHHHH."}, level);
    while (cubes-- > 0) game.tap(game.all<Cube>().back()->object());
    game.waitForEndScreen();
}

// At 100 points a cube, 12 of 20 (60%) earns a star yet still fails, 13 (65%) completes the level,
// 16 (80%) gives two stars and 19 (95%) three.
TEST(OlderLevelScene, JudgesAScoreByItsShare) {
    struct Case {
        int collected;
        bool completed;
        int stars;
    };
    for (const Case& each : {Case{11, false, 0}, Case{12, false, 1}, Case{13, true, 1},
                             Case{16, true, 2}, Case{19, true, 3}}) {
        SCOPED_TRACE(each.collected);
        LegacyGame game;
        collect(game, each.collected);
        EXPECT_TRUE(game.shows(each.completed ? "COMPLETED" : "FAILED"));
        EXPECT_TRUE(game.shows("SCORE " + std::to_string(each.collected * 100)));
        EXPECT_EQ(game.active("Next") != nullptr, each.completed);
        EXPECT_EQ(game.active("Skip") != nullptr, !each.completed);

        // The quarter second puts each look midway between two half-second steps. Three stars then
        // read 0, 1, 2, 3, 3, and the last look shows that nothing more lights up.
        game.wait(0.25f);
        for (int halfSeconds = 0; halfSeconds <= 4; ++halfSeconds, game.wait(0.5f)) {
            EXPECT_EQ(litStars(game.ui()), std::min(halfSeconds, each.stars));
        }
        EXPECT_EQ(game.stored(keys::bestStars(0)), each.stars);
        EXPECT_EQ(game.stored(keys::maxScore(0)), 2000);

        game.go("Menu", kOlderMenuScene);
        game.go("Play", kOlderLevelScene);
        game.pressLevel(2);
        // A single star opens level 2 even if the attempt counts as failed, as with 12 cubes.
        EXPECT_EQ(game.active("TapToPlay") != nullptr, each.stars > 0);
    }
}

TEST(OlderLevelScene, AWorseAttemptKeepsTheBestAndTheListShowsIt) {
    LegacyGame game;
    collect(game, 20);
    game.go("Menu", kOlderMenuScene);
    // This attempt alone would be 1300 points and one star, which must not replace 2000 and three.
    collect(game, 13);

    game.relaunch();
    game.go("Play", kOlderLevelScene);
    game.step(2);
    EXPECT_EQ(game.stored(keys::bestScore(0)), 2000);
    EXPECT_TRUE(game.shows("3"));
    const auto imageOf = [&](int level) {
        const Object& entry = *game.ui().dataCont->buttonGameObject[level];
        return entry.get<LevelSelectButton>()->StarCount->get<Image>()->look.sprite;
    };
    const auto& sprites = *game.world().find<LevelSelectButton>();
    // Level 1 shows its three stars, level 2 is open but unplayed, and level 3 is still locked.
    EXPECT_EQ(imageOf(0), sprites.stars3);
    EXPECT_EQ(imageOf(1), sprites.stars0);
    EXPECT_EQ(imageOf(2), sprites.starsLocked);
}

TEST(OlderLevelScene, TheEndScreenComesOutOfTheDarkAndOnlyThenTakesPresses) {
    LegacyGame game;
    game.startRows({"...H..."});
    game.tap(game.all<Cube>().front()->object());
    EXPECT_FALSE(game.reaches(*game.active("Pause")));
    game.waitForEndScreen();
    EXPECT_GT(game.ui().black2->alpha(), 0.9f);
    // Retry is already active but can't be reached until the cover has faded to exactly zero.
    EXPECT_FALSE(game.reaches(*game.active("Retry")));
    game.wait(0.4f);
    EXPECT_EQ(game.ui().black2->alpha(), 0.0f);
    EXPECT_TRUE(game.reaches(*game.active("Retry")));
}

TEST(OlderLevelScene, APauseJustAfterTheLastBlastDoesNotFreezeTheStars) {
    LegacyGame game;
    game.startRows({"H....BB"});
    game.tap(game.all<Cube>().front()->object());
    // The list is fetched again, so with the heal cube gone this tap goes to a bomb.
    game.tap(game.all<Cube>().front()->object());
    game.press("Pause");
    game.wait(3.0f);
    EXPECT_EQ(litStars(game.ui()), 2);
}

TEST(OlderLevelScene, ARetryFromThePauseComesBackToTapToPlayWithTimeRunning) {
    // The keys count levels from zero, so index 2 is level 3.
    LegacyGame game(preferencesWith(keys::levelUnlocked(2), 1));
    game.startRows({"BB...HH"}, 3);
    // This reference is good until Retry, which removes the cubes.
    const Object& cube = game.all<Cube>().back()->object();
    game.press("Pause");
    const float height = cube.position.y;
    game.wait(1.0f);
    EXPECT_EQ(cube.position.y, height);

    game.press("Retry");
    EXPECT_TRUE(game.active("TapToPlay") && game.shows("LEVEL 3"));
    EXPECT_TRUE(game.all<Cube>().empty());
    game.wait(2.0f);
    game.press("Start");
    // A cube is missed only after falling, so a count above zero shows that time runs again.
    game.waitUntil([] { return RestartClass::currentMissed > 0; }, 20.0f);

    game.press("Pause");
    game.press("Levels");
    EXPECT_TRUE(game.active("OlderLevelList"));
}

TEST(OlderLevelScene, OfSeveralWaysOutInOneFrameTheFirstCounts) {
    LegacyGame game(preferencesWith(keys::levelUnlocked(3), 1));
    collect(game, 20, 4);
    game.wait(1.0f);
    // The six finger events are queued without a frame between them, so the one step below handles
    // them together. Obeying the second Next too would lead to level 6, and obeying Menu would
    // leave the scene.
    for (const char* button : {"Next", "Next", "Menu"}) {
        game.finger(FingerEvent::Kind::Down, game.pointOf(*game.active(button)));
        game.finger(FingerEvent::Kind::Up, game.pointOf(*game.active(button)));
    }
    game.step();
    EXPECT_TRUE(game.active("TapToPlay") && game.shows("LEVEL 5"));
}

/// Whether tapping this bomb would cost a heal cube, in its own blast or further down the chain.
bool endangersAHealCube(const LegacyGame& game, cubeController_Bomb* tapped) {
    // The list is both the queue and the record of bombs seen. It grows while it is walked, hence
    // the index: push_back could invalidate iterators.
    std::vector chain{tapped};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Vec3 centre = chain[i]->rb->position();
        for (Object* other : game.world().physics.overlapSphere(centre, chain[i]->radius)) {
            if (other->get<cubeController_HP>()) return true;
            auto* bomb = other->get<cubeController_Bomb>();
            // Without this check, two bombs within each other's radius would add each other
            // without end.
            if (bomb && std::find(chain.begin(), chain.end(), bomb) == chain.end()) {
                chain.push_back(bomb);
            }
        }
    }
    return false;
}

/// Takes the lowest cube if it is a bomb that does no harm, or else the lowest heal cube.
void tapWithCare(LegacyGame& game) {
    const auto cubes = game.all<Cube>();
    if (cubes.empty()) return;
    auto* bomb = cubes.front()->object().get<cubeController_Bomb>();
    const bool waits = bomb && endangersAHealCube(game, bomb);
    // A bomb has to wait only if its chain met a heal cube, so there is one to take instead.
    const Object& target =
        waits ? game.all<cubeController_HP>().front()->object() : cubes.front()->object();
    // A cube that is not yet a full unit below the top of the view is left for a later turn.
    if (target.position.y + 1.0f < kViewTop) game.tap(target);
}

TEST(OlderLevelScene, EveryLevelCanBeWonWithThreeStarsAtFourTapsASecond) {
    LegacyGame game;
    game.go("Play", kOlderLevelScene);
    game.pressLevel(1);
    for (int level = 1; level <= game.ui().dataCont->lvlCount; ++level) {
        SCOPED_TRACE(level);
        if (level > 1) game.press("Next");
        ASSERT_TRUE(game.shows("LEVEL " + std::to_string(level)));
        game.press("Start");
        // The condition itself plays: each time it is asked, it makes at most one tap and lets
        // 0.22 seconds pass.
        game.waitUntil(
            [&] {
                tapWithCare(game);
                game.wait(0.22f);
                return RestartClass::finishedLevel;
            },
            10.0f);
        game.waitForEndScreen();
        EXPECT_EQ(game.stored(keys::bestStars(level - 1)), 3);
    }
    EXPECT_FALSE(game.active("Next") || game.active("Skip"));
}

TEST(OlderLevelScene, EveryLevelCanBeFailedAndASkipStaysUnlocked) {
    LegacyGame game;
    game.go("Play", kOlderLevelScene);
    game.pressLevel(1);
    for (int level = 1; level <= game.ui().dataCont->lvlCount; ++level) {
        if (level > 1) game.press("Skip");
        game.press("Start");
        // Nothing is tapped, so the cubes land and the level fails.
        game.waitForEndScreen();
        EXPECT_TRUE(game.shows("FAILED") && game.shows("LEVEL " + std::to_string(level)));
    }
    EXPECT_FALSE(game.active("Next") || game.active("Skip"));

    game.relaunch();
    game.go("Play", kOlderLevelScene);
    game.pressLevel(5);
    EXPECT_TRUE(game.active("TapToPlay"));
}

}  // namespace
}  // namespace kalvire
