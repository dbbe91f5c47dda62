/*
 * Tests two older ways of making cubes, both run in LegacyGame. A pattern run lays its rows at
 * once, so its cubes are read back into strings, one for each row, and compared with known rows,
 * chances and a played ending. The timer prototype sends cubes one after another, so they are
 * caught as they appear, noted with name, lane and time, and removed so that more can come.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "endless/timer_prototype.h"
#include "legacy/legacy_game.h"
#include "playfield/cube.h"
#include "progress/cloud_variables.h"
#include "rig/player.h"
#include "scenes/field.h"
#include "state/variable_class.h"

namespace kalvire {
namespace {

/// The rows of a pattern run that has just been laid, lowest first.
std::vector<std::string> laidRows(const Rig& game) {
    std::vector<std::string> rows;
    for (const Cube* cube : game.all<Cube>()) {
        const Vec3 place = cube->object().position;
        // Row 0 is at kLowestSpawn. A cube below that would turn into a huge index, so none may
        // lie lower.
        const auto row = static_cast<std::size_t>(std::lround(place.y) - kLowestSpawn);
        // Grows only when a cube lies higher than those so far. Rows without cubes in between stay
        // as seven dots, but empty rows above the top cube don't appear.
        rows.resize(std::max(rows.size(), row + 1), ".......");
        // at() throws for a place outside the lanes instead of writing past the row.
        char& cell = rows[row].at(std::lround(place.x) - kFirstLane);
        EXPECT_EQ(cell, '.') << "two cubes in one place";
        // The hits that a cube takes, as one digit: 2 becomes '2'. This holds up to 9.
        cell = static_cast<char>('0' + cube->cubeHealth);
    }
    return rows;
}

TEST(PatternRun, EachPatternBeginsWhereTheLastOneEnded) {
    LegacyGame game;
    game.go("Pattern run", kPatternRunScene);
    const auto rows = laidRows(game);
    ASSERT_EQ(rows.size(), 111U);
    // Picks single rows by index. If one pattern grew by a row, the landmarks after it would move
    // and fail.
    const std::map<int, std::string_view> landmarks{
        {0, "1.....1"},  {7, "...1..."},  {14, ".1.1.1."},  {20, "1.1.1.1"},  {29, "1.1...."},
        {40, ".11...."}, {47, ".1....."}, {58, ".1...2."},  {68, "...1111"},  {83, "1111111"},
        {88, "2211122"}, {93, "1213121"}, {106, "...1..."}, {108, "...1..."}, {110, "...1..."},
    };
    for (const auto& [row, cubes] : landmarks) EXPECT_EQ(rows[row], cubes) << "row " << row;
}

TEST(PatternRun, RandomRowsHaveTheLoggedSizeAndTheirChances) {
    constexpr int kRuns = 175;  // fifty rows for each of the 35 draws
    // For sizes 0 to 7, adding up to 175 runs of 10 rows, 1750. Size 0 is due in 7 draws of 35, so
    // 350 times; size 7 in one of 35, so 50 times.
    constexpr std::array kExpected{350, 350, 300, 250, 200, 150, 100, 50};
    std::array<int, kLanes + 1> seen{};
    LegacyGame game;
    for (int run = 0; run < kRuns; ++run) {
        // Cleared before the load, so that the ten lines belong to this run alone.
        game.device.logged.clear();
        game.world().scenes.load(kPatternRunScene);
        game.step();
        const auto rows = laidRows(game);
        ASSERT_EQ(game.device.logged.size(), 10U);
        for (int i = 0; i < 10; ++i) {
            // The random rows are 96 to 105. They can be empty, but the fixed cube in row 106
            // keeps the vector long enough to index them.
            const auto size = kLanes - std::count(rows[96 + i].begin(), rows[96 + i].end(), '.');
            ASSERT_EQ(game.device.logged[i], std::to_string(size));
            ++seen[size];
        }
    }
    for (int size = 0; size <= kLanes; ++size) {
        // Allows three times the root of the expected count: about 21 either way for 50, and 56
        // for 350.
        EXPECT_NEAR(seen[size], kExpected[size], 3.0 * std::sqrt(kExpected[size])) << size;
    }
}

TEST(PatternRun, EndsWithItsScoreAndCanBeRunAgain) {
    LegacyGame game;
    game.go("Pattern run", kPatternRunScene);
    // At eight taps a second nothing is missed; at one a second something is. The second round
    // also shows that "Retry" has set the score back to 0.
    for (const float tapsPerSecond : {8.0f, 1.0f}) {
        EXPECT_EQ(VariableClass::currentScore, 0);
        Player(game, tapsPerSecond).playUntil([&] { return game.active("PatternRunResult"); });
        EXPECT_TRUE(game.all<Cube>().empty());
        EXPECT_EQ(VariableClass::currentMissed == 0, tapsPerSecond == 8.0f);
        EXPECT_TRUE(game.shows(std::to_string(VariableClass::currentScore)));
        game.press("Retry");
    }
    // Without it, the live game's cubes per minute would run away.
    EXPECT_GT(CloudVariables::timePlayed(), 120);
}

class TimerPrototype : public testing::Test {
protected:
    struct Drop {
        std::string name;
        float lane;
        double time;
    };

    TimerPrototype() { game.go("Prototype", kPrototypeScene); }

    /// The next cubes to come. They are taken away at once, so that the game goes on.
    std::vector<Drop> nextDrops(std::size_t count) {
        std::vector<Drop> drops;
        // Cubes that are already there would otherwise count as the first drops.
        for (auto* cube : game.all<cubeController_Endless>()) cube->object().destroy();
        game.waitUntil([&] {
            for (auto* cube : game.all<cubeController_Endless>()) {
                Object& object = cube->object();
                // A destroyed object stays listed until its frame ends, so it could be noted
                // twice.
                if (object.isDoomed()) continue;
                drops.push_back({object.name(), object.position.x, game.world().time.now});
                object.destroy();
            }
            return drops.size() >= count;
        });
        return drops;
    }

    void scoreFrom(int score, std::string_view button) {
        // Sets the score just short of the wanted value, so that the button's own step takes it
        // there.
        UiManager_Endless::scoreCount = score;
        game.press(button);
    }

    // Read when a test compares, so it is the current interval and not the one at the start.
    float interval() const { return game.world().find<GameFlow_endless>()->timerInput; }

    LegacyGame game;
};

TEST_F(TimerPrototype, CubesComeOnTheTimerAndNeverTwiceInALane) {
    const auto drops = nextDrops(80);
    for (std::size_t i = 1; i < drops.size(); ++i) {
        EXPECT_NE(drops[i].lane, drops[i - 1].lane);
        EXPECT_NEAR(drops[i].time - drops[i - 1].time, interval(), 0.1);
    }
}

TEST_F(TimerPrototype, AnExactHundredCallsOneBoss) {
    // 90 + 20 = 110 passes 100 without landing on it, so no boss comes. 199 + 1 = 200 lands on a
    // hundred exactly.
    scoreFrom(90, "+20");
    EXPECT_EQ(nextDrops(1)[0].name, "prototypeCube(Clone)");

    scoreFrom(199, "+1");
    const auto drops = nextDrops(2);
    EXPECT_EQ(drops[0].name, "prototypeBoss(Clone)");
    EXPECT_EQ(drops[1].name, "prototypeCube(Clone)");
    // The cube after a boss comes two seconds later than usual.
    EXPECT_NEAR(drops[1].time - drops[0].time, interval() + 2, 0.1);
}

TEST_F(TimerPrototype, AThousandLeavesOnlyMegaBossesEvenWithABossStillDue) {
    // 900 makes a boss due, and 1000 is reached before it has come. It still comes first, and then
    // only mega bosses follow.
    scoreFrom(880, "+20");
    scoreFrom(980, "+20");
    const auto drops = nextDrops(4);
    EXPECT_EQ(drops[0].name, "prototypeBoss(Clone)");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(drops[i].name, "prototypeMegaBoss(Clone)");
    EXPECT_NEAR(drops[3].time - drops[2].time, interval() + 1, 0.1);
}

TEST_F(TimerPrototype, APressTakesACubeThatIsInViewAndScores) {
    // So early the cube is still out of view, and a press near it must not take it. After another
    // 1.5 seconds the same cube can be tapped.
    game.wait(0.4f);
    const Ref<Object> cube = game.all<cubeController_Endless>().front()->object();
    game.tap(game.pointOf(*cube) - Vec2{0.0f, 10.0f});
    ASSERT_TRUE(cube);

    game.wait(1.5f);
    game.tap(*cube);
    EXPECT_FALSE(cube);
    EXPECT_TRUE(game.shows("Score: 1"));
}

}  // namespace
}  // namespace kalvire
