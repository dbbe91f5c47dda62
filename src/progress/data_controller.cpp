/*
 * Keeps the scores, stars and unlocked levels in step with the preferences and derives the cloud
 * statistics from them. `onCreate` sizes the arrays, which the other methods index without
 * checking that they are filled. `LoadPlayerProgress` merges memory with the store and then
 * recomputes the statistics, and the end of a level goes through the same path.
 */
#include "progress/data_controller.h"

#include <cmath>

#include "engine/world.h"
#include "playfield/tap_router.h"
#include "progress/cloud_variables.h"
#include "progress/preference_keys.h"
#include "progress/stars.h"
#include "state/level_manager.h"

namespace kalvire {

namespace {

struct HitMissRatio {
    float fraction = 0.0f;
    float whole = 0.0f;
};

// Divides hits by missed cubes and missed taps together, or by 1 if there are none. With 7 hits, 1
// missed cube and 2 missed taps the ratio is 2.333, which gives 2.33 as `fraction` and 2 as
// `whole`. The two early returns leave `whole` at 0 and don't round.
HitMissRatio hitMissRatio(int hits, int missedCubes, int missedTaps) {
    // Summed in 64 bits, since two large counters could overflow an `int`.
    const std::int64_t misses = std::int64_t{missedCubes} + missedTaps;
    const float divisor = misses == 0 ? 1.0f : static_cast<float>(misses);
    const float ratio = static_cast<float>(hits) / divisor;

    if (missedCubes == 0) return {.fraction = hits > 0 ? ratio : 0.0f};
    if (hits == 0) return {.fraction = 1.0f / divisor};
    // To two decimals, halves to the even neighbour.
    return {static_cast<float>(std::nearbyint(ratio * 100.0) / 100.0), std::trunc(ratio)};
}

int blocksPerMinute(int blocks, int seconds) {
    if (seconds == 0) return blocks == 0 ? 0 : std::numeric_limits<int>::max();
    // 90 blocks in 120 seconds give 0.75 * 60 = 45; decimals are cut off, and the 64-bit step
    // holds rates beyond the range of `int` until they are limited.
    const float rate = static_cast<float>(blocks) / static_cast<float>(seconds) * 60.0f;
    return saturated(static_cast<std::int64_t>(rate));
}

}  // namespace

void DataController::onCreate() {
    // `lvlManager` has to be set before this component is created.
    lvlCount = static_cast<int>(lvlManager->Levels.size());
    buttonGameObject.resize(lvlCount);
    InstantiateArrays();
}

void DataController::onFrame() {
    routeTaps(world());
}

void DataController::InstantiateArrays() {
    lvlScores.assign(lvlCount, 0);
    maxLvlScores.assign(lvlCount, 0);
    starsCollected.assign(lvlCount, 0);
    levelUnlocked.assign(lvlCount, true);  // the first level has no key
    for (int level = 1; level < lvlCount; ++level) {
        levelUnlocked[level] = world().preferences.getOrCreate(keys::levelUnlocked(level), 0) == 1;
    }
}

void DataController::UnlockLevel(int levelNum) {
    if (levelNum >= lvlCount) return;
    world().preferences.set(keys::levelUnlocked(levelNum), 1);
    levelUnlocked[levelNum] = true;
}

void DataController::LoadPlayerProgress() {
    // Both merges come first, because the statistics count the merged arrays.
    merge(lvlScores, keys::bestScore);
    merge(starsCollected, keys::bestStars);
    PopulateAchievementScreen();
}

void DataController::merge(std::vector<int>& bests, std::string (*keyOf)(int)) {
    Preferences& preferences = world().preferences;
    for (int level = 0; level < lvlCount; ++level) {
        const std::string key = keyOf(level);
        // A missing key means that the progress was deleted, so what memory holds goes too.
        bests[level] = preferences.has(key) ? std::max(bests[level], preferences.get(key)) : 0;
        preferences.raise(key, bests[level]);
    }
}

void DataController::EndOfEachLevel(int currentLevel, int NEWscore) {
    if (lvlScores[currentLevel] < NEWscore) {
        // The new best goes to the preferences rather than the array: the merge reads it from
        // there, and would reset the entry to 0 if the key were missing.
        world().preferences.raise(keys::bestScore(currentLevel), NEWscore);
    }
    LoadPlayerProgress();
}

void DataController::PopulateAchievementScreen() {
    using Cloud = CloudVariables;
    const HitMissRatio ratio =
        hitMissRatio(Cloud::hitTaps(), Cloud::blocksMissedScore(), Cloud::missedTaps());
    // A level counts as completed once its best score isn't 0: with 10 levels and 7 zeros, 3 are
    // completed.
    const auto unplayed = std::count(lvlScores.begin(), lvlScores.end(), 0);

    Cloud::hitMissRatioScoreFloat(ratio.fraction);
    Cloud::levelsCompletedScore(lvlCount - static_cast<int>(unplayed));
    Cloud::starsEarnedScore(sumOf(starsCollected));
    Cloud::hitMissRatioScore(ratio.whole);
    Cloud::averageBpmScore(blocksPerMinute(Cloud::blocksDestroyedScore(), Cloud::timePlayed()));
    Cloud::endlessHighScore(world().preferences.get(keys::kEndlessHighScore));
}

void DataController::DeletePlayerPrefs() {
    world().preferences.deleteAll();
}

bool DataController::isPlayable(int level) const {
    // The test for level 0 has to precede the lookup, which would otherwise read index -1.
    return levelUnlocked[level] || (level != 0 && starsCollected[level - 1] != 0);
}

void DataController::noteAttempt(int level, int score, int maxScore) {
    maxLvlScores[level] = maxScore;
    world().preferences.set(keys::maxScore(level), maxScore);
    // May be lower than the best so far; with 800 stored, a noted 300 becomes 800 again at the
    // next merge.
    lvlScores[level] = score;
}

}  // namespace kalvire
