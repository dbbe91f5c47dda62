/*
 * Moves the older level scene from one screen to the next. `Start2` fills the list, a chosen level
 * leads to tap to play, and `ClickToPlay` clears the counters and creates the level. `onFrame`
 * then polls the counters of `RestartClass` until every cube has ended, and two chained fades
 * bring up the end screen, where the result is recorded. A retry reloads the scene, and
 * `restartLevel` with `currentLevel` tells the next `Start2` which level to prepare.
 */
#include "legacy/ui_manager.h"

#include <array>

#include "engine/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "legacy/level_select_button.h"
#include "progress/data_controller.h"
#include "progress/stars.h"
#include "state/level_manager.h"
#include "state/restart_class.h"

namespace kalvire {

namespace {

constexpr float kStarInterval = 0.5f;  // seconds

std::string levelName(int level) {
    return "LEVEL " + std::to_string(level + 1);
}

bool everyCubeHasEnded() {
    // A blast also counts the ordinary cubes that it takes, and can so step over the total.
    const int ended = RestartClass::currentHits + RestartClass::currentMissed;
    // After `ResetLevels` every counter is 0, and without the first test 0 >= 0 would count as an
    // ended level. With a total of 10, 9 ended and a blast of 3, the sum of 12 still ends it.
    return RestartClass::currentLevelMaxScore != 0 && ended >= RestartClass::currentLevelMaxHits;
}

}  // namespace

// ---- Setting up ----

void UiManager::onCreate() {
    DevDragUpdateText();
    restoreMusic();
}

void UiManager::Start2() {
    levelManScript = world().find<LevelManager>();
    tapToPlayTextInput = tapToPlayText->get<Label>();
    tapToPlayTextInput->setText(levelName(levelManScript->ActiveLevelNumber));
    FillList();
    dataCont->LoadPlayerProgress();

    canvasTapToPlay->hide();
    pausedMenuBacking->hide();
    canvasEndGame->hide();
    levelSelect->show();
    // Lifts the block that `ReloadLevel` or `LoadMainMenu` set on leaving, since the flag outlives
    // the scene.
    RestartClass::changingLevel = false;

    // Reading the request also clears it, so the next ordinary visit starts at the list.
    if (std::exchange(RestartClass::restartLevel, false)) {
        levelManScript->ActiveLevelNumber = RestartClass::currentLevel;
        levelManScript->ActivateLevel();
        PrepareForGame();
    }
}

void UiManager::FillList() {
    for (int level = 0; level < dataCont->lvlCount; ++level) {
        auto& button = *world().createIn(*Spacer, levelButton).get<LevelSelectButton>();
        button.LevelNumber = level;
        button.LevelText->setText(levelName(level));
        button.Lock();
        dataCont->buttonGameObject[level] = button.object();
    }
}

void UiManager::onFrame() {
    scoreDisplay->setText(RestartClass::currentScore);
    if (levelManScript->activateLevel) PrepareForGame();
    if (!RestartClass::finishedLevel && everyCubeHasEnded()) {
        // Set before the call so that the end sequence starts once. `ClickToPlay` clears it for
        // the next level.
        RestartClass::finishedLevel = true;
        FinishedLevel();
    }
    runningStarCount->setText(SumArray(dataCont->starsCollected));
    UpdateDevMenu();
}

int UiManager::SumArray(std::span<const int> array) {
    return sumOf(array);
}

// ---- Playing ----

void UiManager::PrepareForGame() {
    setPaused(false);
    uiMenu->hide();
    levelSelect->hide();
    canvasEndGame->hide();
    canvasTapToPlay->show();
    tapToPlayTextInput->setText(levelName(levelManScript->ActiveLevelNumber));
}

void UiManager::ClickToPlay() {
    ResetLevels();
    InstantiateLevel();
    uiMenu->show();
    // While this flag is set, `onFrame` calls `PrepareForGame` on every frame, which would hide
    // the play screen again.
    levelManScript->activateLevel = false;
    canvasTapToPlay->hide();
    RestartClass::finishedLevel = false;
    EndGameStarsOff();
    RestartClass::currentLevel = levelManScript->ActiveLevelNumber;
}

void UiManager::ResetLevels() {
    RestartClass::currentHits = 0;
    RestartClass::currentMissed = 0;
    RestartClass::currentLevelMaxHits = 0;
    RestartClass::currentLevelMaxScore = 0;
    RestartClass::currentScore = 0;
    RestartClass::finishedStarCount = 0;
}

void UiManager::InstantiateLevel() {
    levelPrefab = world().create(levelManScript->Levels[levelManScript->ActiveLevelNumber]);
    levelPrefab->show();
}

void UiManager::PauseGameMethod() {
    setPaused(!pauseGame);
}

void UiManager::setPaused(bool paused) {
    pauseGame = paused;
    pausedMenuBacking->setShown(paused);
    world().time.scale = paused ? 0.0f : 1.0f;
}

// ---- The end of a level ----

void UiManager::FinishedLevel() {
    // A blast is counted a frame before it is noticed. A pause in between would freeze the stars.
    setPaused(false);
    anim->set("Fade", false);
    anim2->set("Fade", false);
    start("FadingEndGame1", FadingEndGame1());
}

Routine UiManager::FadingEndGame1() {
    black->object().show();
    world().device.log("Fading out of the level");
    anim->set("Fade", true);
    // Needs the alpha to arrive at exactly 1; until then the end screen is not built.
    co_await Until{[this] { return black->alpha() == 1.0f; }};
    start("FadingEndGame2", FadingEndGame2());
}

Routine UiManager::FadingEndGame2() {
    // Done while `black` is still opaque, so the change of screens stays hidden.
    FinishedLevel2();
    black->object().hide();
    world().device.log("Fading into the end screen");
    anim2->set("Fade", false);
    co_await Until{[this] { return black2->alpha() == 0.0f; }};
}

void UiManager::FinishedLevel2() {
    const int level = RestartClass::currentLevel;
    const int score = RestartClass::currentScore;
    dataCont->noteAttempt(level, score, RestartClass::currentLevelMaxScore);

    canvasTapToPlay->hide();
    pausedMenuBacking->hide();
    levelSelect->hide();
    canvasEndGame->show();

    const float ratio = scoreRatio(score, RestartClass::currentLevelMaxScore);
    const bool completed = isWon(ratio);
    finishedLevelText->setText("SCORE " + std::to_string(score));
    finishedLevelNumber->setText(levelName(level));
    completedText->setText(completed ? "COMPLETED" : "FAILED");
    endScreenNextButton->setShown(canGoOn() && completed);
    skipButton->setShown(canGoOn() && !completed);

    // Without stars `finishedStarCount` keeps the 0 from `ResetLevels`, and no star lights up
    // below.
    if (const int stars = starsFor(ratio); stars > 0) {
        RestartClass::finishedStarCount = stars;
        dataCont->starsCollected[level] = stars;
    }
    EndGameStarsActivate(RestartClass::finishedStarCount);
    dataCont->EndOfEachLevel(level, score);
}

void UiManager::EndGameStarsOff() {
    for (int star = 1; star <= kStarsPerLevel; ++star) showStar(star, false);
}

void UiManager::EndGameStarsActivate(int amountStars) {
    // A count above the maximum is ignored altogether, not cut down to it.
    if (amountStars <= kStarsPerLevel) start(lightStars(amountStars));
}

Routine UiManager::lightStars(int count) {
    for (int star = 1; star <= count; ++star) {
        // The wait precedes each star, so three stars light about 0.5, 1 and 1.5 seconds after the
        // start.
        co_await Seconds{kStarInterval};
        showStar(star, true);
    }
}

void UiManager::showStar(int number, bool lit) {
    // Stars are numbered from 1 and the arrays from 0. `number` must lie between 1 and 3, as
    // nothing here checks it.
    const std::array unlitStars{endGameStar1, endGameStar2, endGameStar3};
    const std::array litStars{endGameStar1Active, endGameStar2Active, endGameStar3Active};
    unlitStars[number - 1]->setShown(!lit);
    litStars[number - 1]->setShown(lit);
}

// ---- Leaving the scene ----

bool UiManager::canGoOn() const {
    // Levels count from 0: with 20 of them, level 19 is the last, since 19 + 1 >= 20.
    const bool isLast = levelManScript->ActiveLevelNumber + 1 >= dataCont->lvlCount;
    return !isLast && !RestartClass::changingLevel;
}

void UiManager::ReloadLevel() {
    // The first call finds false and goes on. A later one finds true and returns, so a second
    // press cannot request another load.
    if (std::exchange(RestartClass::changingLevel, true)) return;
    RestartClass::restartLevel = true;
    // `Start2` copies this number back into the `LevelManager` after the reload.
    RestartClass::currentLevel = levelManScript->ActiveLevelNumber;
    world().scenes.load(world().scenes.activeName());
}

void UiManager::LoadNextLevel() {
    // Also guards the increment below, which would otherwise still happen when `ReloadLevel` turns
    // a second press away.
    if (!canGoOn()) return;
    levelManScript->ActiveLevelNumber += 1;
    ReloadLevel();
}

void UiManager::SkipNextLevel() {
    if (!canGoOn()) return;
    dataCont->UnlockLevel(RestartClass::currentLevel + 1);
    LoadNextLevel();
}

void UiManager::LoadMainMenu(int level) {
    if (std::exchange(RestartClass::changingLevel, true)) return;
    world().scenes.load(level);
}

void UiManager::UnpauseLoad(int level) {
    // Puts the time scale back to 1 first, or the pause's 0 would still be set when the load is
    // requested.
    setPaused(false);
    LoadMainMenu(level);
}

// ---- The developer's controls ----

void UiManager::DevDragIncrease() {
    devDragRate += 1;
    DevDragUpdateText();
}

void UiManager::DevDragReduce() {
    devDragRate -= 1;
    DevDragUpdateText();
}

void UiManager::DevDragUpdateText() {
    // Runs at creation too, so the component's own rate replaces whatever the shared one held.
    RestartClass::dragRate = devDragRate;
    devDragRateText->setText(devDragRate);
}

void UiManager::UpdateDevMenu() {
    devSpeedMenu->setShown(RestartClass::devMode);
}

}  // namespace kalvire
