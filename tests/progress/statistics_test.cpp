/*
 * Checks the figures derived from stored counters: ratio, rate, achievements and stars. Counters
 * are either written straight to the games service, which replaces hours of play, or earned by
 * finishing a level. Labels follow on a later frame, so the tests step between writing a value and
 * reading its text.
 */
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live_test.h"
#include "progress/achievements.h"
#include "progress/data_controller.h"

namespace kalvire {
namespace {

using testing::ElementsAre;

class Statistics : public LiveTest {
protected:
    // The new value has to replace the old one even when it is smaller, as later rows of the
    // tables below go back down, for instance from 10 hits to 1.
    void give(std::string_view key, std::int64_t value) {
        world().gamesService->write(key, value, Merge::Latest);
    }

    /// The numbers of the achievements whose conditions hold.
    std::vector<int> achieved() {
        // Loaded first, so that stars set directly in the preferences are seen. The log is emptied
        // only after that, which leaves just the lines of the unlocking call.
        gui().dataCont->LoadPlayerProgress();
        device.logged.clear();
        gui().AchievementsUnlocks();
        std::vector<int> numbers;
        for (const std::string& line : device.logged) {
            // From the first space on: " 13 Completed" gives 13, as stoi skips the space and stops
            // at the next. The comparison below rebuilds the full line, so no other wording slips
            // by.
            numbers.push_back(std::stoi(line.substr(line.find(' '))));
            EXPECT_EQ(line, "Achievement " + std::to_string(numbers.back()) + " Completed");
        }
        return numbers;
    }
};

TEST_F(Statistics, TheRatioAndTheRateFollowTheirFormulas) {
    // With lost blocks the text is hits / (lost + strayed), to two places: 10 / (3 + 1) = 2.5, and
    // 3 / 8 = 0.375 becomes 0.38. No hits then count as one: 1 / (4 + 1) = 0.2. Without lost
    // blocks stray taps alone divide, unrounded, and the whole number stays 0.
    for (const auto& [hits, lost, strayed, text, whole] : {std::tuple{0, 0, 5, "0", 0},
                                                           {10, 0, 0, "10", 0},
                                                           {10, 0, 3, "3.333333", 0},
                                                           {10, 3, 1, "2.5", 2},
                                                           {10, 3, 0, "3.33", 3},
                                                           {1, 8, 0, "0.12", 0},
                                                           {3, 8, 0, "0.38", 0},
                                                           {0, 4, 1, "0.2", 0},
                                                           {0, 100000, 0, "0.00001", 0}}) {
        give("hitTaps", hits);
        give("blocksMissedScore", lost);
        give("missedTaps", strayed);
        step();
        EXPECT_EQ(gui().hitMissRatio->text(), text);
        EXPECT_EQ(CloudVariables::hitMissRatioScore(), whole) << text;
    }
    // Cubes a minute, rounded down: 10 cubes in 7 seconds are 85.7, shown as 85. With no time
    // played, any cubes give the largest int and none give 0.
    for (const auto& [cubes, seconds, text] :
         {std::tuple{0, 0, "0"}, {30, 60, "30"}, {10, 7, "85"}, {1, 0, "2147483647"}}) {
        give("blocksDestroyedScore", cubes);
        give("timePlayed", seconds);
        step();
        EXPECT_EQ(gui().averageBpm->text(), text);
    }
}

TEST_F(Statistics, CirclesFillAnewOnEveryVisit) {
    give("hitTaps", 9);
    give("blocksMissedScore", 5);
    // Held by reference, so each check reads the present value. The circle is half full after one
    // second, full after three, and empty again on leaving, which lets the second visit start
    // anew.
    const float& fill = gui().hitMissRatioCircle->fill;
    for (int visit = 0; visit < 2; ++visit) {
        press("Stats tab");
        wait(1.0f);
        EXPECT_NEAR(fill, 0.5f, 0.03f);
        wait(2.0f);
        EXPECT_NEAR(fill, 1.0f, 0.02f);
        press("Links tab");
        EXPECT_EQ(fill, 0.0f);
    }
}

TEST_F(Statistics, AchievementsUnlockAtTheirThresholds) {
    give("tapFrenzyHighScore", 99);
    give("endlessHighScore", 2500);
    for (int level = 0; level < 10; ++level) world().preferences.set(keys::bestStars(level), 3);
    EXPECT_THAT(achieved(), ElementsAre(2, 8, 9, 13, 17, 18));

    give("tapFrenzyHighScore", 249);
    give("endlessHighScore", 10000);
    give("killedBoss", 1);
    give("killedMegaBoss", 1);
    for (int level = 0; level < 100; ++level) world().preferences.set(keys::bestStars(level), 3);
    // The list has all conditions that hold, not just the new ones, so the six from above appear
    // again.
    EXPECT_THAT(achieved(),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21));

    EXPECT_EQ(Achievements::GetPlatformID("DefeatBoss"), settings::service_id::DefeatBoss);
    // An achievement's name is unknown to the leaderboards, and an unknown name gives an empty
    // string.
    EXPECT_EQ(Leaderboards::GetPlatformID("DefeatBoss"), "");
}

TEST_F(Statistics, NewAchievementsAreAnnouncedOneAfterAnotherAndOnlyOnce) {
    // Both rounds meet the same conditions, but only the first may show the two messages, the
    // second of them about two seconds after the first.
    for (const bool firstTime : {true, false}) {
        startLevel(1);
        finishWithHits(14);
        wait(2.0f);
        EXPECT_EQ(shows("Three stars in one level"), firstTime);
        wait(2.0f);
        EXPECT_EQ(shows("Level 1 beaten"), firstTime);
        wait(5.0f);
        press("Menu");
    }
}

TEST_F(Statistics, DeletedPreferencesTakeTheBestsInMemoryAlong) {
    startLevel(1);
    finishWithHits(14);
    waitForResult();
    gui().dataCont->DeletePlayerPrefs();
    // Loading again must bring the bests in memory down to nothing, not keep the higher ones.
    gui().dataCont->LoadPlayerProgress();
    step();
    EXPECT_EQ(gui().starsEarned->text(), "0/" + std::to_string(3 * levelCount()));
    // Still level 2: the next level to play is not forgotten along with the stars.
    EXPECT_EQ(gui().playButtonText->text(), "LEVEL 2");
}

// What this catches, the sanitizers report.
TEST_F(Statistics, StoredIntegersOfAnySizeDoNotBreakALevel) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (const std::int64_t extreme : {Limits::min(), Limits::max()}) {
        startLevel(1);
        finishWithHits(13);
        waitForResult();
        // Overwrites every value in every store, whatever its key, and relaunches so that the
        // program has to start from them.
        for (auto& [store, values] : storage.stores) {
            for (auto& [key, value] : values) value = extreme;
        }
        relaunch();
        waitForMenu();
        press("Stats tab");
        wait(2.0f);
    }
    startLevel(1);
    finishWithHits(13);
    waitForResult();
    // The last round left the largest 64-bit value behind, so the hits of one more level have to
    // stop at the largest int and not wrap round.
    EXPECT_EQ(CloudVariables::hitTaps(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace kalvire
