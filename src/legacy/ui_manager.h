// The controller of the older level scene: level list, tap to play, play, pause and end screen.
// To retry or go on it reloads its own scene, and `RestartClass` carries the level across.
#pragma once

#include <span>

#include "legacy/music_switch.h"

namespace kalvire {

class Animator;
class DataController;
class Image;
class Label;
class LevelManager;

/// A level ends here by the counters of `RestartClass`, so only by its bomb and heal cubes.
class UiManager : public MusicSwitch {
public:
    // ---- What the scene wires up ----

    Ref<DataController> dataCont;
    Ref<LevelManager> levelManScript;
    Template levelButton;
    Ref<Object> Spacer;  ///< the parent of the level buttons

    // Screens and their controls. `uiMenu` is the screen during play.
    Ref<Object> levelSelect, canvasTapToPlay, uiMenu, pausedMenuBacking, canvasEndGame;
    Ref<Object> tapToPlayText, skipButton, endScreenNextButton, devSpeedMenu;
    Ref<Object> endGameStar1, endGameStar2, endGameStar3;
    Ref<Object> endGameStar1Active, endGameStar2Active, endGameStar3Active;

    Ref<Label> scoreDisplay, runningStarCount, devDragRateText;
    Ref<Label> completedText, finishedLevelText, finishedLevelNumber;

    // `black` closes over the play field, and then `black2` opens on the end screen.
    Ref<Image> black, black2;
    Ref<Animator> anim, anim2;

    int devDragRate = 0;

    // ---- State ----

    bool pauseGame = false;
    Ref<Object> levelPrefab;  ///< the level being played

    // ---- Operations ----

    /// The set-up. The scene calls it after the creation steps of `DataController` and
    /// `LevelManager`.
    void Start2();
    void PrepareForGame();
    void ClickToPlay();
    static void ResetLevels();
    void InstantiateLevel();
    void PauseGameMethod();

    void EndGameStarsOff();
    /// Lights the stars one after another.
    void EndGameStarsActivate(int amountStars);
    static int SumArray(std::span<const int> array);

    // Each of these leaves the scene; of several in one frame, the first counts.
    void ReloadLevel();
    void LoadNextLevel();
    void SkipNextLevel();
    /// `level` is the build index of the scene to load.
    void LoadMainMenu(int level);
    void UnpauseLoad(int level);

    void DevDragIncrease();
    void DevDragReduce();
    void DevDragUpdateText();
    void UpdateDevMenu();

    void onCreate() override;
    void onFrame() override;

private:
    void FillList();
    void setPaused(bool paused);
    bool canGoOn() const;

    void FinishedLevel();
    Routine FadingEndGame1();
    Routine FadingEndGame2();
    void FinishedLevel2();
    Routine lightStars(int count);
    void showStar(int number, bool lit);

    Ref<Label> tapToPlayTextInput;
};

}  // namespace kalvire
