// GuiManager: the statistics page, the achievements, play time and the periodic save.
#include "flow/gui_manager.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "progress/achievements.h"
#include "progress/cloud_variables.h"
#include "progress/data_controller.h"
#include "progress/preference_keys.h"
#include "progress/stars.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

using Cloud = CloudVariables;

// Shows the player's totals, unlocks achievements from them and keeps two endless routines, one
// for play time and one for saving. onFrame calls animateCircles and later LoadScoreScreen, which
// refreshes the texts and the three targets; a running circle reads its target by reference and so
// follows a change. AchievementsUnlocks is called from record, once the stars and scores of the
// attempt are stored.
constexpr float kCircleLength = 2.0f;  // seconds

void showShare(Label& label, int part, int whole) {
    label.setText(std::to_string(part) + "/" + std::to_string(whole));
}

/// Up to seven significant digits, with neither an exponent nor trailing zeros.
void showDecimal(Label& label, float value) {
    constexpr int kDigits = 7;
    // The power of ten of the first digit: 12.5 gives 1 and so five decimals, 0.25 gives -1 and
    // seven. Zero is set apart because it has no logarithm.
    const int exponent =
        value == 0.0f ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    std::array<char, 64> digits{};
    // The # keeps the point even with no decimals, which stops the trimming below from eating
    // zeros of the whole number: 1200000 prints as "1200000." and loses only the point. Even the
    // largest float, with 39 digits, fits the buffer.
    std::snprintf(digits.data(), digits.size(), "%#.*f", std::max(kDigits - 1 - exponent, 0),
                  value);
    std::string_view text = digits.data();
    text = text.substr(0, text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.remove_suffix(1);
    label.setText(text);
}

}  // namespace

void GuiManager::LoadScoreScreen() {
    dataCont->PopulateAchievementScreen();
    const int levels = dataCont->lvlCount;
    const int stars = levels * kStarsPerLevel;

    showShare(*levelsCompleted, Cloud::levelsCompletedScore(), levels);
    showShare(*starsEarned, Cloud::starsEarnedScore(), stars);
    showDecimal(*hitMissRatio, Cloud::hitMissRatioScoreFloat());
    tapFrenzy->setText(Cloud::tapFrenzyHighScore());
    averageBpm->setText(Cloud::averageBpmScore());
    blocksDestroyed->setText(Cloud::blocksDestroyedScore());
    endlessHighScore->setText(Cloud::endlessHighScore());

    levelsCompletedPic = scoreRatio(Cloud::levelsCompletedScore(), levels);
    starsEarnedPic = scoreRatio(Cloud::starsEarnedScore(), stars);
    // Capped for the circle, which is full at 1; the text above shows the value uncapped.
    ratioPic = std::min(Cloud::hitMissRatioScoreFloat(), 1.0f);
}

/// Every visit to the statistics page fills the circles anew.
void GuiManager::animateCircles() {
    const bool onPage = VariableClass::buttonSelection == kStatisticsPage;
    // The page flag of the frame before tells an arrival from a stay. Starting the routines in
    // every frame on the page would keep sending the circles back to empty.
    const bool wasOnPage = std::exchange(VariableClass::achievementPage, onPage);
    const auto animate = [&](std::string_view name, Image& circle, const float& target) {
        if (!onPage) {
            stop(name);
            circle.fill = 0.0f;
        } else if (!wasOnPage) {
            start(name, AchievementsCircle(circle, target));
        }
    };
    animate("AchievementsCircleLevels", *levelsCompletedCircle, levelsCompletedPic);
    animate("AchievementsCircleStars", *starsEarnedCircle, starsEarnedPic);
    animate("AchievementsCircleRatio", *hitMissRatioCircle, ratioPic);
}

// The reference is held across frames, so the target has to outlive the routine. The callers pass
// members of GuiManager; a temporary would be gone after the first wait.
Routine GuiManager::AchievementsCircle(Ref<Image> circle, const float& target) {
    for (float t = 0.0f; t < kCircleLength; t += world().time.delta) {
        // With a target of 0.6, half a second of the two gives 0.15.
        circle->fill = target * (t / kCircleLength);
        co_await NextFrame{};
    }
}

void GuiManager::AchievementsUnlocks() {
    const int stars = Cloud::starsEarnedScore();
    const int frenzy = Cloud::tapFrenzyHighScore();
    const int endless = Cloud::endlessHighScore();
    const auto beaten = [this](int number) {
        // Levels are numbered from 1 here and from 0 in the keys, so beaten(1) reads the stars of
        // level 0. One star is enough.
        return world().preferences.get(keys::bestStars(number - 1)) >= 1;
    };
    // The top step stands for the lower ones where they share a count: 300 stars also satisfy 30,
    // 90 and 150.
    const bool everything = endless >= 10000 && frenzy >= 200 && beaten(100) &&
                            Cloud::killedMegaBoss() && Cloud::killedBoss() && stars >= 300;

    struct Check {
        const ServiceHandle& achievement;
        bool holds;
    };
    // The size is tied to Achievements::All, so a row too many or too few does not compile.
    const std::array<Check, Achievements::All.size()> checks{{
        {Achievements::Collect3Stars, VariableClass::finishedStarCount == 3},
        {Achievements::Collected30Stars, stars >= 30},
        {Achievements::Collected90Stars, stars >= 90},
        {Achievements::Collected150Stars, stars >= 150},
        {Achievements::Collected300Stars, stars >= 300},
        {Achievements::DefeatBoss, Cloud::killedBoss()},
        {Achievements::DefeatMegaBoss, Cloud::killedMegaBoss()},
        {Achievements::BeatLevel1, beaten(1)},
        {Achievements::BeatLevel10, beaten(10)},
        {Achievements::BeatLevel25, beaten(25)},
        {Achievements::BeatLevel50, beaten(50)},
        {Achievements::BeatLevel100, beaten(100)},
        {Achievements::Level20ClickFrenzy, frenzy >= 20},
        {Achievements::Level50ClickFrenzy, frenzy >= 250},  // 250, whatever its name says
        {Achievements::Level100ClickFrenzy, frenzy >= 100},
        {Achievements::Level200ClickFrenzy, frenzy >= 200},
        {Achievements::Endlessmode1000, endless >= 1000},
        {Achievements::Endlessmode2500, endless >= 2500},
        {Achievements::Endlessmode5000, endless >= 5000},
        {Achievements::Endlessmode10000, endless >= 10000},
        {Achievements::UnlockAllOtherAchievements, everything},
    }};

    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Nothing here remembers earlier unlocks: an achievement that holds is sent again after
        // each recorded attempt.
        if (!checks[i].holds) continue;
        world().device.log("Achievement " + std::to_string(i + 1) + " Completed");
        world().gamesService->unlock(checks[i].achievement);
    }
}

Routine GuiManager::PlayTimer() {
    for (;;) {
        co_await Seconds{1.0f};
        // A second counts in full if play is on when it ends, and not at all otherwise.
        if (VariableClass::currentlyPlaying) Cloud::timePlayed.increment();
    }
}

Routine GuiManager::TestCloud() {
    for (;;) {
        co_await Seconds{3.0f};
        // Saves the games service only; the preferences are saved in record.
        world().gamesService->save();
    }
}

}  // namespace kalvire
