// GuiManager: into play, the pause, and out again.
#include "flow/gui_manager.h"

#include "engine/animation.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "playfield/tags.h"
#include "progress/data_controller.h"
#include "state/level_manager.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

// Takes the player into a level or an endless run, through the pause and out again. beginPlay
// clears the screens and counters and starts DelayStartGameplay, which creates the level object
// after two waits of a second each. leavePlay is the way out: it settles a pending result, stops
// the routines still waiting and empties the field. When play is restarted it has to run before
// beginPlay, whose ResetLevels wipes the counters that a pending result is recorded from.
constexpr std::string_view kLevelStart = "DelayStartGameplay";
constexpr std::string_view kEndlessStart = "DelayStartGameplayEndless";
constexpr std::string_view kHidePlow = "HidePlow";

/// While the sweeper is out, a whole row may still reach the floor without ending the run.
constexpr int kMissesForgiven = 7;

}  // namespace

void GuiManager::PlayButton() {
    // Chosen before the start, since the start sequence reads currentLevel for the title and for
    // the level object. LevelSelectButton expects it to be set already.
    VariableClass::currentLevel = VariableClass::currentUnlockedLevel;
    beginPlay(Mode::Level);
    buttonNoise();
}

void GuiManager::PlayButtonEndless() {
    beginPlay(Mode::Endless);
    buttonNoise();
}

void GuiManager::LevelSelectButton() {
    beginPlay(Mode::Level);
}

void GuiManager::beginPlay(Mode mode) {
    PrepareForGameplay();
    start(mode == Mode::Endless ? kEndlessStart : kLevelStart, DelayStartGameplay(mode));
}

void GuiManager::PrepareForGameplay() {
    mainMenu->hide();
    // A restart from the pause menu arrives with the time scale at 0; this puts it back to 1 and
    // closes the menu.
    PauseGameMethodOff();
    hideResults();
    backgroundBlockGenerator->hide();
    inGameMenu->show();
    ResetLevels();
}

void GuiManager::ResetLevels() {
    VariableClass::currentHits = 0;
    VariableClass::currentMissed = 0;
    VariableClass::currentLevelMaxHits = 0;
    // At 0 this keeps testForEnd waiting. Without that guard the cleared counters would end a
    // level at once, as 0 hits and 0 misses equal a maximum of 0.
    VariableClass::currentLevelMaxScore = 0;
    VariableClass::currentScore = 0;
    VariableClass::finishedStarCount = 0;
    VariableClass::finishedLevel = false;
    VariableClass::endlessSensor = 0;
    // Lets the next attempt be recorded.
    resultRecorded_ = false;
    for (const auto& star : {endMenuStar1, endMenuStar2, endMenuStar3, endMenuStar1Particle,
                             endMenuStar2Particle, endMenuStar3Particle}) {
        star->hide();
    }
}

Routine GuiManager::DelayStartGameplay(Mode mode) {
    const bool endless = mode == Mode::Endless;
    tapFrenzyOverlay->show();
    VariableClass::endlessModeActive = endless;
    activeLevel = true;
    switchMusic(*menuMusic, *gameMusic);
    levelDisplayText->setText(endless ? "Endless"
                                      : "Level " + std::to_string(VariableClass::currentLevel + 1));
    levelDisplayText->object().show();
    co_await Seconds{1.0f};

    if (activeLevel) directionalLight->show();
    co_await Seconds{1.0f};

    // MainMenuButton clears activeLevel, and a start sequence that finds it cleared ends without
    // creating a level.
    if (!activeLevel) co_return;
    missedTapBlock->show();
    deathCube->show();
    DeathBlockAnim->set("alive", true);
    if (endless) {
        InstantiateLevelEndless();
    } else {
        InstantiateLevel();
    }
}

void GuiManager::switchMusic(Animator& from, Animator& to) {
    from.set("AudioOn", 0);
    // The switch decides here only whether the object is shown; "AudioOn" is set on both animators
    // either way.
    if (VariableClass::musicMute == 1) to.object().show();
    to.set("AudioOn", 1);
}

void GuiManager::InstantiateLevel() {
    VariableClass::endlessModeActive = false;
    createLevelObject(levelManScript->Levels[VariableClass::currentLevel]);
}

void GuiManager::InstantiateLevelEndless() {
    // Each new run gets its one continue back.
    VariableClass::continueUsed = false;
    createLevelObject(levelManScript->endlessLevel);
}

void GuiManager::createLevelObject(const Template& level) {
    // Reset before the object is created, so that nothing the new level counts up is wiped
    // afterwards.
    ResetLevels();
    VariableClass::changingLevel = false;
    VariableClass::endlessModeFinished = false;
    destroyLevelObject();  // going on to the next level leaves the last one's behind
    levelObject_ = world().create(level);
    levelObject_->show();
    VariableClass::currentlyPlaying = true;
}

void GuiManager::destroyLevelObject() {
    if (levelObject_) levelObject_->destroy();
}

void GuiManager::pauseButtonClick() {
    buttonNoise();
    PauseGameMethod();
}

void GuiManager::PauseGameMethod() {
    // Still the state before the click, so true means that play resumes. The overlay and the tap
    // block are switched here and not in setPaused, which PrepareForGameplay also reaches: there
    // the tap block would appear before the start sequence is through.
    const bool resumes = VariableClass::paused;
    tapFrenzyOverlay->setShown(resumes);
    missedTapBlock->setShown(resumes);
    if (resumes) {
        PauseGameMethodOff();
    } else {
        PauseGameMethodOn();
    }
}

void GuiManager::PauseGameMethodOn() {
    setPaused(true);
}

void GuiManager::PauseGameMethodOff() {
    setPaused(false);
}

void GuiManager::setPaused(bool paused) {
    VariableClass::paused = paused;
    pauseButton->setShown(!paused);
    directionalLight->setShown(!paused);
    scoreDisplay->object().setShown(!paused);
    pausedMenu->setShown(paused);
    world().time.scale = paused ? 0.0f : 1.0f;
    // Resuming counts as playing, even when the call comes from outside play. Callers for whom
    // that is untrue, such as MainMenuButton, have to clear it afterwards.
    VariableClass::currentlyPlaying = !paused;
}

void GuiManager::ReloadLevel() {
    // In the second after an endless run has ended, endlessModeActive is already false and only
    // pendingResult_ tells what was played. The test comes before leavePlay, which clears it.
    if (VariableClass::endlessModeActive || pendingResult_ == Mode::Endless) {
        return ReloadLevelEndless();
    }
    leavePlay();
    beginPlay(Mode::Level);
    buttonNoise();
}

void GuiManager::ReloadLevelEndless() {
    leavePlay();
    beginPlay(Mode::Endless);
    buttonNoise();
}

void GuiManager::MainMenuButton() {
    leavePlay();
    activeLevel = false;
    deathCube->hide();
    mainMenu->show();
    PauseGameMethodOff();
    hideResults();
    backgroundBlockGenerator->show();
    inGameMenu->hide();
    // PauseGameMethodOff above has shown the light and set currentlyPlaying, so both are undone
    // after it. Otherwise PlayTimer would count time spent in the menu.
    directionalLight->hide();
    UpdatePlayButton();
    VariableClass::currentlyPlaying = false;
    buttonNoise();
    switchMusic(*gameMusic, *menuMusic);
}

/// Clears the play field, and whatever was still to happen on it.
void GuiManager::leavePlay() {
    settlePendingResult();
    // A start sequence left waiting could create a level after the player has gone, and HidePlow
    // would wake to change currentMissed and currentlyPlaying for whatever comes next.
    stop(kLevelStart);
    stop(kEndlessStart);
    stop(kHidePlow);
    endlessModePlow->hide();
    tapFrenzyOverlay->hide();
    missedTapBlock->hide();
    levelDisplayText->object().hide();
    VariableClass::changingLevel = true;
    clearGameBlocks();
    destroyLevelObject();
}

void GuiManager::clearGameBlocks() {
    for (const std::string_view tag : {tags::kBlock, tags::kBlockBoss}) {
        for (Object* cube : world().findTagged(tag)) cube->destroy();
    }
}

bool GuiManager::isLastLevel() const {
    // Levels count from 0: with 100 of them, 99 is the last.
    return VariableClass::currentLevel + 1 >= dataCont->lvlCount;
}

void GuiManager::LoadNextLevel() {
    if (isLastLevel()) return;
    tapFrenzyOverlay->hide();
    missedTapBlock->hide();
    levelDisplayText->object().hide();
    VariableClass::changingLevel = true;
    startNextLevel();
    buttonNoise();
}

void GuiManager::SkipNextLevel() {
    if (isLastLevel()) return;
    LoadNextLevel();
    buttonNoise();
}

void GuiManager::SkipAdButton() {
    if (isLastLevel()) return;
    showSkipPopup(true);
    // Unlocked as soon as the popup opens, so the level stays open to a player who closes the
    // popup without going on.
    dataCont->UnlockLevel(VariableClass::currentLevel + 1);
}

void GuiManager::SkipNextLevelSuccess() {
    if (isLastLevel()) return;
    buttonNoise();
    ClearSkipLevelAdScreen();
    startNextLevel();
}

void GuiManager::ClearSkipLevelAdScreen() {
    showSkipPopup(false);
}

void GuiManager::showSkipPopup(bool shown) {
    failedWatchAd->setText(shown ? "Level Skipped" : "Skip Level");
    failedWatchAdScreen->setShown(shown);
    failedWatchAdBacking->setShown(shown);
    failedWatchAdSuccessButton->setShown(shown);
}

void GuiManager::startNextLevel() {
    levelManScript->ActiveLevelNumber += 1;
    // Raised before the unlock and the start, which both need the new number. Nothing here checks
    // the range, so callers test isLastLevel first.
    VariableClass::currentLevel += 1;
    dataCont->UnlockLevel(VariableClass::currentLevel);
    beginPlay(Mode::Level);
}

void GuiManager::ContinueAdSuccessWatch() {
    endlessModePlow->show();
    world().time.scale = 1.0f;
    VariableClass::paused = false;
    // Starts below zero because testForEnd acts at 1: seven misses bring the count to 0, and it
    // would take an eighth to stop the run.
    VariableClass::currentMissed = -kMissesForgiven;
    start(kHidePlow, HidePlow());
    continueMenuFinished->hide();
    continueButtonSuccess->hide();
}

Routine GuiManager::HidePlow() {
    co_await Seconds{0.1f};
    endlessModePlow->hide();
    VariableClass::currentlyPlaying = true;
    // Whatever is left of the allowance lapses: after four misses the count stands at -3 and goes
    // to 0 as well.
    VariableClass::currentMissed = 0;
    co_await Seconds{0.1f};
    // From here on the next miss ends the run instead of bringing up the offer.
    VariableClass::continueUsed = true;
}

void GuiManager::ClickToPlay() {
    InstantiateLevel();
    levelManScript->activateLevel = false;
    VariableClass::currentLevel = levelManScript->ActiveLevelNumber;
}

// Lifts a pause without setPaused, so the light, the score display and currentlyPlaying stay as
// they are.
void GuiManager::PrepareForGame() {
    failMenuSkipButton->hide();
    winMenuNextButton->hide();
    VariableClass::paused = false;
    world().time.scale = 1.0f;
}

}  // namespace kalvire
