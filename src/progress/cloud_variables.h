// The player's lifetime statistics, kept by the games service. Each starts at 0, false or empty.
#pragma once

#include "engine/services/games_service.h"

namespace kalvire {

// Each value pairs the key it is stored under with the rule for merging two copies. The counters
// that play raises one by one use `Highest`, while ratios and rates, which can fall as well as
// rise, use `Latest`.
struct CloudVariables {
    CloudVariables() = delete;

    static constexpr CloudValue<int> testCloudInt{"testCloudInt", Merge::Latest};
    static constexpr CloudValue<int> timePlayed{"timePlayed", Merge::Highest};
    static constexpr CloudValue<int> blocksMissedScore{"blocksMissedScore", Merge::Highest};
    static constexpr CloudValue<int> blocksDestroyedScore{"blocksDestroyedScore", Merge::Highest};
    // Counts every tap that a live cube accepts, not only kills: a cube of three hits adds 3 here
    // and 1 to `blocksDestroyedScore`.
    static constexpr CloudValue<int> hitTaps{"hitTaps", Merge::Highest};
    static constexpr CloudValue<int> missedTaps{"missedTaps", Merge::Highest};
    static constexpr CloudValue<int> levelsCompletedScore{"levelsCompletedScore", Merge::Latest};
    static constexpr CloudValue<int> starsEarnedScore{"starsEarnedScore", Merge::Latest};
    static constexpr CloudValue<int> tapFrenzyHighScore{"tapFrenzyHighScore", Merge::Highest};
    // Receives the ratio cut to a whole number; `hitMissRatioScoreFloat` receives the one with
    // decimals.
    static constexpr CloudValue<float> hitMissRatioScore{"hitMissRatioScore", Merge::Latest};
    static constexpr CloudValue<int> averageBpmScore{"averageBpmScore", Merge::Latest};
    static constexpr CloudValue<int> endlessHighScore{"endlessHighScore", Merge::Highest};
    static constexpr CloudValue<std::string> cloudLevelsUnlocked{"cloudLevelsUnlocked",
                                                                 Merge::Latest};
    static constexpr CloudValue<float> hitMissRatioScoreFloat{"hitMissRatioScoreFloat",
                                                              Merge::Latest};
    // Set to true by each kill of a boss, so repeated kills change nothing.
    static constexpr CloudValue<bool> killedBoss{"killedBoss", Merge::Highest};
    static constexpr CloudValue<bool> killedMegaBoss{"killedMegaBoss", Merge::Highest};
};

}  // namespace kalvire
