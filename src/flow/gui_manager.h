// The controller of the game scene's screens: menus, the start of a level, its end and result,
// the statistics and the tap frenzy. Each subject has a source file of its own.
#pragma once

#include <span>
#include <string_view>

#include "engine/object.h"

namespace kalvire {

class Animator;
class ContentScrollSnap;
class DataController;
class Image;
class Label;
class LevelManager;
class SoundSource;

class GuiManager : public Component {
public:
    static constexpr int kPlayPage = 2;
    static constexpr int kStatisticsPage = 4;

    // ---- What the scene wires up ----

    Ref<ContentScrollSnap> contentScrollSnap;
    Ref<DataController> dataCont;
    Ref<LevelManager> levelManScript;

    Template levelButton;
    Ref<Object> Spacer;  ///< the parent of the level buttons
    Template clickSound;

    // Screens and their controls.
    Ref<Object> mainMenu, inGameMenu, pauseButton, pausedMenu;
    Ref<Object> failMenu, failMenuSkipButton, winMenu, winMenuNextButton, endlessEndMenu;
    Ref<Object> failedWatchAdScreen, failedWatchAdBacking, failedWatchAdSuccessButton;
    Ref<Object> continueMenuFinished, continueButtonSuccess;
    Ref<Object> endMenuStar1, endMenuStar2, endMenuStar3;
    Ref<Object> endMenuStar1Particle, endMenuStar2Particle, endMenuStar3Particle;

    // Each switch has a button that shows while it is on and one that shows while it is off.
    Ref<Object> muteMusicButtonON, muteMusicButtonOFF;
    Ref<Object> pauseMuteMusicButtonON, pauseMuteMusicButtonOFF;
    Ref<Object> muteButtonON, muteButtonOFF;
    Ref<Object> pauseMuteButtonON, pauseMuteButtonOFF;

    // The play field.
    Ref<Object> missedTapBlock, deathCube, tapFrenzyOverlay, directionalLight;
    Ref<Object> endlessModePlow, backgroundBlockGenerator;

    Ref<Label> scoreDisplay, levelDisplayText, playButtonText;
    Ref<Label> levelsCompleted, starsEarned, hitMissRatio, tapFrenzy;
    Ref<Label> averageBpm, blocksDestroyed, endlessHighScore;
    Ref<Label> failedFinishedLevelText, winFinishedLevelText;
    Ref<Label> endScreenWinScore, endScreenLoseScore, endScreenEndless, endScreenHighScore;
    Ref<Label> failedWatchAd, continueTextHeader, continueTextBody;

    Ref<Image> levelsCompletedCircle, starsEarnedCircle, hitMissRatioCircle;
    Ref<Image> endScreenWinBar, endScreenLoseBar;
    Ref<Image> fadeIn;  ///< the scene takes its alpha down to 0

    Ref<Animator> DeathBlockAnim;        ///< "alive"
    Ref<Animator> menuMusic, gameMusic;  ///< "AudioOn"
    Ref<Animator> tapFrenzyAnim;         ///< "Stage"

    Ref<SoundSource> backgroundMusic, menuBackgroundMusic, audioCountSource;

    int devDragRate = 0;
    // The streaks at which the stages of the tap frenzy begin.
    int tapFrenzyStage1Threshold = 0;
    int tapFrenzyStage2Threshold = 0;
    int tapFrenzyStage3Threshold = 0;

    // ---- What it keeps ----

    bool activeLevel = false;  ///< a start sequence or a level is under way
    // What the three statistics circles fill to.
    float levelsCompletedPic = 0.0f;
    float starsEarnedPic = 0.0f;
    float ratioPic = 0.0f;

    void onShow() override;
    void onCreate() override;
    void onFrame() override;
    void onSuspend() override;

    // ---- Menus and settings ----

    void FillList();
    void MuteButtonsUpdate();
    void UpdateMuteButtonMusic();
    void UpdateMuteButtonAudio();
    void SetMusic();
    /// 1 switches on, 0 off.
    void SwitchMuteMusic(int i);
    void SwitchMuteAudio(int i);
    void buttonNoise();
    /// Turns to a page of the main menu, counted from 0.
    void ButtonMenuLinks(int buttonNum);
    /// Opens outside link 1 to 4.
    void OutsideLinks(int buttonNum);
    void UpdatePlayButton();
    void GetCurrentLevel();

    void DevDragUpdateText();
    void DevDragIncrease();
    void DevDragReduce();
    void unlockAllLevels();
    void FirstTimeLoad() {}
    void UpdateDevMenu() {}

    // ---- Starting, pausing and leaving ----

    void PlayButton();
    void PlayButtonEndless();
    /// Starts `VariableClass::currentLevel`.
    void LevelSelectButton();
    void PrepareForGameplay();
    void ResetLevels();
    void InstantiateLevel();
    void InstantiateLevelEndless();

    void pauseButtonClick();
    void PauseGameMethod();
    void PauseGameMethodOn();
    void PauseGameMethodOff();

    /// Starts again whatever is being played, level or endless run.
    void ReloadLevel();
    void ReloadLevelEndless();
    void MainMenuButton();

    // On the last level these do nothing.
    void LoadNextLevel();
    void SkipNextLevel();
    void SkipAdButton();
    void SkipNextLevelSuccess();

    void ClearSkipLevelAdScreen();
    /// Takes the one continue of an endless run.
    void ContinueAdSuccessWatch();
    void clearGameBlocks();

    // Starting without the start sequence, as the older front end does.
    void ClickToPlay();
    void PrepareForGame();

    // ---- The end and the result ----

    void FinishedLevel();
    void FinishedLevelEndless();
    void FinishedLevel2();
    void FinishedLevelEndless2();
    static int SumArray(std::span<const int> toBeSummed);

    // ---- Statistics and achievements ----

    void LoadScoreScreen();
    void AchievementsUnlocks();

    // ---- The tap frenzy ----

    void AddTapFrenzy();
    void EndTapFrenzy();

private:
    enum class Mode { Level, Endless };

    Routine FadeIn();

    void beginPlay(Mode mode);
    Routine DelayStartGameplay(Mode mode);
    void createLevelObject(const Template& level);
    void destroyLevelObject();
    void setPaused(bool paused);
    void leavePlay();
    void startNextLevel();
    void showSkipPopup(bool shown);
    void switchMusic(Animator& from, Animator& to);
    bool isLastLevel() const;
    Routine HidePlow();

    void testForEnd();
    void offerContinue();
    void stopPlay(Mode mode);
    Routine FadingEndGame(Mode mode);
    void settlePendingResult();
    void record(Mode mode);
    void recordLevel();
    void recordEndlessRun();
    void hideResults();
    Routine EndScreenScoreCalculate();
    void showCountedScore(int score);
    Routine LerpVolumeDown(Ref<Object> gameObj);

    void animateCircles();
    Routine AchievementsCircle(Ref<Image> circle, const float& target);
    Routine PlayTimer();
    Routine TestCloud();

    Ref<Object> levelObject_;
    /// What has ended and is waiting out the second before its result.
    std::optional<Mode> pendingResult_;
    bool resultRecorded_ = false;
};

}  // namespace kalvire
