/*
 * Drives bomb and heal cubes through whole games: rows of letters are laid out, fingers tap,
 * frames are stepped, and then the static counters of RestartClass are read. Those counters belong
 * to the process and not to one game, yet the expected numbers are those of a single game, so they
 * have to start from zero whenever a new one starts. Cubes that a blast takes count as hits if
 * they are bombs or plain cubes, and as missed if they are heal cubes.
 */
#include "playfield/bomb_and_heal.h"

#include <gtest/gtest.h>

#include "legacy/legacy_game.h"
#include "playfield/effects.h"
#include "progress/preference_keys.h"
#include "state/restart_class.h"

namespace kalvire {
namespace {

using Older = RestartClass;

// There must be a bomb in the field, as front() of an empty list is undefined. The reference is
// good only until that bomb is destroyed.
Object& firstBomb(const Rig& game) {
    return game.all<cubeController_Bomb>().front()->object();
}

TEST(BombAndHeal, AChainCountsEachCubeOnceAndScoresOnlyTheTappedBomb) {
    struct Case {
        std::vector<std::string> rows;
        int hits, missed, left;
    };
    // The leftmost bomb is tapped. In "B...B.H" the heal cube is six places from it, out of reach,
    // but two from the second bomb, which the first sets off: two hits, one missed. In "B..H..B"
    // the other bomb is six places away and stays.
    const Case cases[] = {
        {{"B.B.B.B"}, 4, 0, 0},
        {{"B..H..B"}, 1, 1, 1},
        {{"B...B.H"}, 2, 1, 0},
        {{"BBB....", "BHB....", "BBB...H"}, 8, 2, 0},
        {{"B1....."}, 2, 0, 0},
        // The edge of the blast: five places away are in, even two rows up, but not three.
        {{"B....HH", ".......", ".....H.", ".....H."}, 1, 2, 2},
    };
    // The coarse rate of 12 frames a second must give the same counts, so a chain may not depend
    // on the frame length.
    for (const float framesPerSecond : {60.0f, 12.0f}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.rows.front() + " at " + std::to_string(framesPerSecond));
            LegacyGame game;
            game.frameLength = 1.0f / framesPerSecond;
            game.startRows(each.rows);
            game.wait(1.0f);
            game.tap(firstBomb(game));

            EXPECT_EQ(Older::currentHits, each.hits);
            EXPECT_EQ(Older::currentMissed, each.missed);
            // Ten points in every case, even after eight hits: bombs set off by another add hits
            // but no points.
            EXPECT_EQ(Older::currentScore, 10);
            EXPECT_EQ(std::ssize(game.all<Cube>()), each.left);
        }
    }
}

TEST(BombAndHeal, TwoBombsTappedTogetherShareTheCubeBetweenThem) {
    LegacyGame game;
    game.startRows({".B.H.B."});
    int id = 0;
    for (const Cube* bomb : game.all<cubeController_Bomb>()) {
        // Each bomb gets a finger of its own, and both come down before the next step, so the two
        // taps fall in the same frame.
        game.finger(FingerEvent::Kind::Down, game.pointOf(bomb->object()), id++);
    }
    game.step();
    EXPECT_EQ(Older::currentScore, 20);
    EXPECT_EQ(Older::currentHits, 2);
    // The heal cube is two places from either bomb, so both blasts reach it, but it is counted
    // once.
    EXPECT_EQ(Older::currentMissed, 1);

    EXPECT_EQ(game.all<bombCubeSuicide>().size(), 2U);
    game.wait(1.0f);
    EXPECT_TRUE(game.all<bombCubeSuicide>().empty());
}

TEST(BombAndHeal, ABombOnTheFloorIsMissedAndDoesNotBlow) {
    LegacyGame game;
    game.startRows({"...B...", "...H..."});
    // Rows are listed from the bottom up, so the bomb is the first to reach the floor. The heal
    // cube directly above it would be within a blast, and its survival shows that there was none.
    game.waitUntil([] { return Older::currentMissed > 0; });
    EXPECT_EQ(Older::currentMissed, 1);
    EXPECT_EQ(game.all<cubeController_HP>().size(), 1U);
    EXPECT_EQ(game.flow().playerHealth, 2);
}

TEST(BombAndHeal, ABombThatGoesWhileTheLevelIsBeingLeftDoesNotBlow) {
    LegacyGame game;
    game.startRows({"..B.H.."});
    // Set before the bomb is destroyed, since this flag is what tells a level being left from a
    // bomb going off. The heal cube two places away must remain.
    Older::changingLevel = true;
    firstBomb(game).destroy();
    game.step();
    EXPECT_TRUE(game.all<bombCubeSuicide>().empty());
    EXPECT_EQ(game.all<cubeController_HP>().size(), 1U);
}

TEST(BombAndHeal, AContactDefusesABombUntilItIsTapped) {
    for (const bool tapsTheDefused : {false, true}) {
        LegacyGame game;
        game.startRows({"...B...", "B..B..H"});
        const auto bombs = game.all<cubeController_Bomb>();
        bombs[0]->rb->setKinematic(true);  // for the one above it to land on
        bombs[1]->rb->setKinematic(true);
        game.all<cubeController_HP>().front()->rb->setKinematic(true);
        // Time for bombs[2], the only cube not held in place, to drop onto bombs[0]. The contact
        // defuses both.
        game.wait(0.5f);

        // Tapping bombs[1] reaches the two defused bombs three places away, which are hit but pass
        // nothing on, so the heal cube six places away is not missed. Tapping bombs[2] makes it
        // blow all the same, and the heal cube is then only three places away.
        game.tap(bombs[tapsTheDefused ? 2 : 1]->object());
        EXPECT_EQ(Older::currentHits, 3);
        EXPECT_EQ(Older::currentMissed, tapsTheDefused ? 1 : 0);
    }
}

TEST(BombAndHeal, AHealCubeGivesALifeOnItsLastTapAndNoneWhilePaused) {
    LegacyGame game;
    game.startRows({"H.....H"});
    Cube& heal = *game.all<Cube>().front();
    heal.cubeHealth = 2;
    game.tap(heal.object());
    EXPECT_EQ(Older::currentScore, 0);

    // A finger that came down in the frame of the pause is not stopped by the pause menu.
    game.finger(FingerEvent::Kind::Down, game.pointOf(heal.object()), 1);
    // The heal cube has one tap left here, so if this finger counted, the score would already be
    // 100 after the pause.
    game.press("Pause");
    game.finger(FingerEvent::Kind::Up, {}, 1);
    game.press("Resume");
    EXPECT_EQ(Older::currentScore, 0);

    game.tap(heal.object());
    EXPECT_EQ(Older::currentScore, 100);
    EXPECT_EQ(Older::currentHits, 1);
    EXPECT_EQ(game.flow().playerHealth, 4);
}

TEST(BombAndHeal, DeveloperModeSetsTheirDrag) {
    LegacyGame game(preferencesWith(keys::kDeveloperMode, 1));
    game.go("Play", kOlderLevelScene);
    game.pressLevel(1);
    // Three steps up and one down leave the drag two steps higher. It is set before Start, and
    // both kinds of cube must carry it.
    for (const char* button : {"More drag", "More drag", "Less drag", "More drag", "Start"}) {
        game.press(button);
    }
    EXPECT_EQ(game.all<cubeController_Bomb>().front()->rb->drag(), 7.0f);
    EXPECT_EQ(game.all<cubeController_HP>().front()->rb->drag(), 7.0f);
}

TEST(BombAndHeal, TakeNoTapsInASceneWithoutTheOlderManager) {
    LegacyGame game;
    game.go("Pattern run", kPatternRunScene);
    game.wait(0.5f);
    // Spawned directly, so that firstBomb is sure to find a bomb in this scene.
    game.flow().spawnMethod1(0, game.flow().cubeSpawnBomb, 0);
    game.step();
    game.tap(firstBomb(game));
    EXPECT_EQ(Older::currentHits, 0);
}

}  // namespace
}  // namespace kalvire
