// GuiManager: noticing the end of a level or run, recording it, and showing the result.
#include "flow/gui_manager.h"

#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "progress/achievements.h"
#include "progress/cloud_variables.h"
#include "progress/data_controller.h"
#include "progress/stars.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

// Notices the end of play, records it once and shows the result. testForEnd leads to FinishedLevel
// or FinishedLevelEndless, both of which go through stopPlay to a wait of one second in
// FadingEndGame; after it the second half records the outcome, shows the matching screen and
// starts the count-up. pendingResult_ marks that second, so that leaving or suspending can record
// early, and resultRecorded_ keeps the same attempt from being recorded again.
constexpr std::string_view kLevelResult = "FadingEndGame2";
constexpr std::string_view kEndlessResult = "FadingEndGameEndless2";
constexpr std::string_view kCountUp = "EndScreenScoreCalculate";

constexpr float kCountUpLength = 2.0f;  // seconds

float currentRatio() {
    return scoreRatio(VariableClass::currentScore, VariableClass::currentLevelMaxScore);
}

}  // namespace

void GuiManager::testForEnd() {
    if (VariableClass::currentLevelMaxScore == 0) return;  // the cubes have yet to come

    if (!VariableClass::endlessModeActive) {
        // A level is over once hits and misses together make up currentLevelMaxHits: of 20, for
        // instance, 18 hits and 2 misses.
        const int ended = VariableClass::currentHits + VariableClass::currentMissed;
        if (ended != VariableClass::currentLevelMaxHits) return;
        VariableClass::finishedLevel = true;
        FinishedLevel();
    } else if (VariableClass::currentMissed >= 1) {
        // finishedLevel stays false here, so the run can go on. The offer is repeated each frame
        // until ContinueAdSuccessWatch takes currentMissed below 1.
        if (!VariableClass::continueUsed) return offerContinue();
        VariableClass::finishedLevel = true;
        FinishedLevelEndless();
    }
}

void GuiManager::offerContinue() {
    VariableClass::paused = true;
    continueTextHeader->setText("One last chance");
    continueTextBody->setText("Press play to continue");
    continueMenuFinished->show();
    continueButtonSuccess->show();
    world().time.scale = 0.0f;
}

void GuiManager::FinishedLevel() {
    stopPlay(Mode::Level);
}

// An endless run ends on a miss, when other cubes may still be on the field, so the level object
// and the cubes go before the wait begins.
void GuiManager::FinishedLevelEndless() {
    destroyLevelObject();
    clearGameBlocks();
    VariableClass::endlessModeActive = false;
    stopPlay(Mode::Endless);
}

void GuiManager::stopPlay(Mode mode) {
    VariableClass::currentlyPlaying = false;
    missedTapBlock->hide();
    tapFrenzyOverlay->hide();
    levelDisplayText->object().hide();
    DeathBlockAnim->object().hide();
    dataCont->LoadPlayerProgress();
    start(mode == Mode::Endless ? kEndlessResult : kLevelResult, FadingEndGame(mode));
}

Routine GuiManager::FadingEndGame(Mode mode) {
    pendingResult_ = mode;
    co_await Seconds{1.0f};
    // Cleared before the result is shown, so that a player who leaves from the result screen has
    // nothing left to settle.
    pendingResult_.reset();
    VariableClass::currentlyPlaying = false;  // a pause in that second has set it again
    if (mode == Mode::Endless) {
        FinishedLevelEndless2();
    } else {
        FinishedLevel2();
    }
}

/// For a player who leaves before the result is due: what they earned is recorded now, while the
/// counters still hold it, and no result screen follows them.
void GuiManager::settlePendingResult() {
    if (!pendingResult_) return;
    stop(kLevelResult);
    stop(kEndlessResult);
    record(*pendingResult_);
    pendingResult_.reset();
}

/// The player may never come back for a result that is still to be shown.
void GuiManager::onSuspend() {
    // pendingResult_ stays set: if the player does come back, the wait runs on and the result
    // appears as usual, without a second recording.
    if (pendingResult_) record(*pendingResult_);
}

void GuiManager::FinishedLevel2() {
    record(Mode::Level);

    const bool won = isWon(currentRatio());
    inGameMenu->hide();
    (won ? winMenuNextButton : failMenuSkipButton)->setShown(!isLastLevel());
    (won ? winMenu : failMenu)->show();
    (won ? winFinishedLevelText : failedFinishedLevelText)
        ->setText("Level " + std::to_string(VariableClass::currentLevel + 1));
    start(kCountUp, EndScreenScoreCalculate());
}

void GuiManager::FinishedLevelEndless2() {
    // Has to come before the count-up, which compares the score with the oldEndlessHighScore that
    // recording sets.
    record(Mode::Endless);

    inGameMenu->hide();
    endlessEndMenu->show();
    start(kCountUp, EndScreenScoreCalculate());
}

void GuiManager::record(Mode mode) {
    // exchange hands back the old value, so the first call records and later ones return until
    // ResetLevels clears the flag. A second pass over an endless run could take the score just
    // stored for the old high score.
    if (std::exchange(resultRecorded_, true)) return;
    if (mode == Mode::Endless) {
        recordEndlessRun();
    } else {
        recordLevel();
    }
    // Comes after the recording, because the checks read the stars and scores it has just stored,
    // and before the save, so that the save follows the unlocks.
    AchievementsUnlocks();
    world().gamesService->save();
    world().preferences.save();
}

void GuiManager::recordLevel() {
    const int level = VariableClass::currentLevel;
    const int stars = starsFor(currentRatio());
    // This attempt goes into memory as it is; the merge brings back a better stored best.
    dataCont->noteAttempt(level, VariableClass::currentScore, VariableClass::currentLevelMaxScore);
    VariableClass::finishedStarCount = stars;
    dataCont->starsCollected[level] = stars;
    // One star opens the next level; an attempt without any leaves it as it was.
    if (stars >= 1) dataCont->UnlockLevel(level + 1);
    dataCont->EndOfEachLevel(level, VariableClass::currentScore);
}

void GuiManager::recordEndlessRun() {
    // Read before the next line writes, while it is still the best from before this run.
    VariableClass::oldEndlessHighScore = CloudVariables::endlessHighScore();
    CloudVariables::endlessHighScore(VariableClass::currentScore);
    world().gamesService->submit(Leaderboards::LeaderboardCloud, VariableClass::currentScore);
}

void GuiManager::hideResults() {
    failMenu->hide();
    winMenu->hide();
    endlessEndMenu->hide();
}

Routine GuiManager::EndScreenScoreCalculate() {
    endScreenHighScore->setText("Current High Score\n" +
                                std::to_string(VariableClass::oldEndlessHighScore));
    audioCountSource->setVolume(1.0f);
    if (VariableClass::audioMute == 1) audioCountSource->object().show();

    for (float t = 0.0f; t < kCountUpLength; t += world().time.delta) {
        const auto score = static_cast<float>(VariableClass::currentScore);
        // Grows evenly with time and drops the fraction: a score of 300 shows 75 after half a
        // second of the two.
        showCountedScore(static_cast<int>(score * (t / kCountUpLength)));
        co_await NextFrame{};
    }

    // The loop ends without a step at the full two seconds, so the exact score is set here.
    showCountedScore(VariableClass::currentScore);
    if (VariableClass::currentScore > VariableClass::oldEndlessHighScore) {
        endScreenHighScore->setText("New High Score\n" +
                                    std::to_string(VariableClass::currentScore));
    }
    start(LerpVolumeDown(audioCountSource->object()));
}

void GuiManager::showCountedScore(int score) {
    VariableClass::currentLerpScore = score;
    endScreenWinScore->setText(score);
    endScreenLoseScore->setText(score);
    endScreenEndless->setText(score);

    const float ratio = scoreRatio(score, VariableClass::currentLevelMaxScore);
    endScreenWinBar->fill = ratio;
    endScreenLoseBar->fill = ratio;

    // Called with a growing score, this lights the stars one after another as the ratio rises. It
    // never hides one; ResetLevels does that before the next attempt.
    const auto light = [stars = starsFor(ratio)](int number, Object& star, Object& particle) {
        if (stars < number) return;
        star.show();
        particle.show();
    };
    light(1, *endMenuStar1, *endMenuStar1Particle);
    light(2, *endMenuStar2, *endMenuStar2Particle);
    light(3, *endMenuStar3, *endMenuStar3Particle);
}

// Waits one frame and then hides the object; the volume itself is not changed.
Routine GuiManager::LerpVolumeDown(Ref<Object> gameObj) {
    co_await NextFrame{};
    gameObj->hide();
}

int GuiManager::SumArray(std::span<const int> toBeSummed) {
    return sumOf(toBeSummed);
}

}  // namespace kalvire
