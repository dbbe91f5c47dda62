/*
 * Plays the endless mode with simulated taps and checks its stages, its single continue, the
 * scores it stores and what a retry does. The fixture starts a run before each test. The first
 * miss brings the offer to continue and the next one ends the run. VariableClass::finishedLevel is
 * set then, but the result comes about a second later, so a test can act in between.
 */
#include <map>
#include <set>

#include "endless/endless_mode.h"
#include "live_test.h"

namespace kalvire {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Endless : public LiveTest {
protected:
    Endless() { startEndless(); }

    void takeTheContinue() {
        waitUntil([this] { return showsOffer(); });
        press("Continue");
    }

    /// Plays to a score, then lets the run die. Stops at its end, a second before the result.
    int endAfterHits(int hits) {
        // Once the player stops tapping, cubes are missed: the first miss brings the offer that
        // takeTheContinue() waits for, the second ends the run.
        Player(*this, 20.0f).playUntil([&] { return VariableClass::currentHits == hits; });
        takeTheContinue();
        waitUntil([] { return VariableClass::finishedLevel; });
        return VariableClass::currentScore;
    }
};

TEST_F(Endless, StagesKeepComingAfterAContinueThroughTheTenthAndItsRepeats) {
    struct Expected {
        int cubes;
        std::size_t mostInARow;
    };
    // Indexed by the stage less 3 and capped at stage 7, so stages 7 to 12 share the last entry.
    constexpr std::array<Expected, 5> kFromStage3{{{25, 3}, {50, 4}, {100, 5}, {100, 6}, {100, 7}}};
    EXPECT_THAT(all<Cube>(), SizeIs(10));
    world().resize({.size = {200, 2000}});
    takeTheContinue();

    Player player(*this, 60.0f);
    player.playUntil([] { return VariableClass::currentLevelMaxHits > 10; });
    // The 10 cubes of the first stage plus 15 or 16 of the second. A stage may come out one cube
    // over its number.
    EXPECT_THAT(VariableClass::currentLevelMaxHits, testing::AnyOf(25, 26));
    for (int stage = 3; stage <= 12; ++stage) {
        const int before = VariableClass::currentLevelMaxHits;
        player.playUntil([&] { return VariableClass::currentLevelMaxHits > before; });
        // The stage number stops at 10, while the loop plays two repeats beyond it.
        EXPECT_EQ(all<EndlessMode>().front()->currentStage, std::min(stage, 10));

        const Expected& expected = kFromStage3[std::min(stage, 7) - 3];
        // The maximum grows by the cubes that a stage adds: from 25 to 50 means 25 new ones.
        const int created = VariableClass::currentLevelMaxHits - before;
        EXPECT_THAT(created, testing::AnyOf(expected.cubes, expected.cubes + 1));
        const std::vector<Cube*> cubes = all<Cube>();
        std::map<float, std::set<float>> rows;
        std::map<int, float> shares;  // by the hits that a cube takes
        // The new cubes are taken from the end of the list, which relies on all() giving them in
        // the order of creation.
        for (auto cube = cubes.end() - created; cube != cubes.end(); ++cube) {
            const Vec3 at = (*cube)->object().position;
            EXPECT_TRUE(rows[at.y].insert(at.x).second) << "two cubes in one cell";
            EXPECT_LE(rows[at.y].size(), expected.mostInARow);
            // Each cube adds its fraction of the whole, so 80 of 100 cubes that take three hits
            // give 0.8.
            shares[(*cube)->cubeHealth] += 1.0f / static_cast<float>(created);
        }
        if (stage >= 10) {
            EXPECT_NEAR(shares[1], 0.1f, 0.1f);
            EXPECT_NEAR(shares[2], 0.1f, 0.1f);
            EXPECT_NEAR(shares[3], 0.8f, 0.1f);
        }
        EXPECT_GE(rows.begin()->first, kLowestSpawn + 3);
    }
}

TEST_F(Endless, TheFirstMissOffersOneContinueWhichSweepsTheBoard) {
    waitUntil([this] { return showsOffer(); });
    const Object& button = *active("Continue");
    const double stopped = world().time.now;
    // Four taps over about half a second, as from a player who has not yet noticed the offer.
    for (int i = 0; i < 4; ++i) {
        tap(button);
        wait(0.13f);
    }
    EXPECT_TRUE(shows("One last chance")) << "a finger that is still tapping must not take it";
    EXPECT_FALSE(reaches(*active("Pause")));
    // Game time stands still during the offer, so the two values must be exactly equal.
    EXPECT_EQ(world().time.now, stopped);

    press("Continue");
    wait(0.3f);
    for (const Cube* cube : all<Cube>()) EXPECT_GT(cube->object().position.y, kViewTop - 0.5f);
    EXPECT_EQ(VariableClass::currentScore, 0);
    // Read after the continue, so that only the miss that ends the run is counted below.
    const int missed = CloudVariables::blocksMissedScore();
    waitForResult();
    EXPECT_EQ(CloudVariables::blocksMissedScore(), missed + 1) << "the next miss ends the run";
    EXPECT_EQ(CloudVariables::blocksDestroyedScore(), 0);
    EXPECT_THAT(all<Cube>(), IsEmpty());
    EXPECT_THAT(all<EndlessMode>(), IsEmpty());
}

TEST_F(Endless, TheResultKeepsTheBestAndItsRetryStartsAnotherRun) {
    const std::string best = std::to_string(endAfterHits(8));
    // Longer than the second between the run's end and its result.
    wait(3.5f);
    EXPECT_TRUE(shows("New High Score\n" + best));
    EXPECT_FALSE(gui().endMenuStar1->isActive());

    press("Retry");
    waitForCubes();
    // Fewer hits than the eight before, so the stored best must stay as it was.
    endAfterHits(3);
    wait(3.5f);
    EXPECT_TRUE(shows("Current High Score\n" + best));
    EXPECT_EQ(stored("endlessHighScore", "cloud"), std::stoi(best));
    EXPECT_EQ(stored("leaderboard LeaderboardCloud", "cloud"), std::stoi(best));
    // An endless run must leave the level scores alone.
    EXPECT_EQ(stored(keys::bestScore(0)), 0);
}

TEST_F(Endless, GoingToTheBackgroundBeforeTheResultKeepsTheRunAndItsResult) {
    const int score = endAfterHits(5);
    // The result isn't on the screen yet, so the score must be ready for saving before it appears.
    world().saveStores();
    EXPECT_EQ(stored("endlessHighScore", "cloud"), score);
    wait(3.5f);
    EXPECT_TRUE(shows("New High Score\n" + std::to_string(score)));
}

TEST_F(Endless, RetryBeforeTheResultRecordsTheRunAndRepeatsIt) {
    const int score = endAfterHits(5);
    press("Pause");
    press("Retry");
    // Well past the moment when the abandoned run would have shown its result.
    wait(3.0f);

    EXPECT_FALSE(showsResult());
    EXPECT_EQ(stored("endlessHighScore", "cloud"), score);
    EXPECT_THAT(all<EndlessMode>(), SizeIs(1));
    EXPECT_THAT(all<LevelScript>(), IsEmpty());
}

}  // namespace
}  // namespace kalvire
