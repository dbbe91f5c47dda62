// The timer prototype, the first idea of endless play: one cube at a time, and bosses by the score.
#pragma once

#include "engine/object.h"

namespace kalvire {

class Body;
class Label;
class UiManager;

/// Creates a cube every few seconds, never twice running in the same lane.
class GameFlow_endless : public Component {
public:
    Template cubeSpawn;
    Template cubeSpawnBoss;
    Template MEGAcubeSpawnBoss;
    Ref<UiManager> uiMan;

    int heightDrop = 8;        ///< where every cube is created
    float timerInput = 5.0f;   ///< seconds between ordinary cubes
    float timerLeft = 0.0f;    ///< seconds until the next cube
    int randomGenerator = 0;   ///< the lane drawn last
    int randomGenerator2 = 0;  ///< the lane of the last ordinary cube
    bool spawnBlock = false;   ///< ordinary cubes are coming

    /// The next cube is to be a boss.
    void bossActivate();
    /// From now on every cube is to be a mega boss.
    void MEGAbossActivate();
    /// Creates the boss.
    void bossActivate2();

    void onCreate() override;
    void onFrame() override;

private:
    void tryOrdinaryCube();
    void drop(const Template& kind, int lane, float secondsToNext);

    bool megaBossActivate = false;
    bool bossActivateVar = false;
};

/// Keeps the score. Exactly on a hundred it asks for a boss, and on a thousand for mega bosses.
class UiManager_Endless : public Component {
public:
    static inline int scoreCount = 0;
    int scorecount2 = 0;  ///< `scoreCount` as this frame found it
    Ref<Label> scoreText;
    Ref<GameFlow_endless> gameflowScript;

    void IncrementScore() { addScore(1); }
    void IncrementScoreBoss() { addScore(20); }
    static void scoreReset() { scoreCount = 0; }

    void onCreate() override;
    void onFrame() override;

private:
    void addScore(int points);
};

/// Goes when it is pressed, unless it has landed on something.
class cubeController_Endless : public Component {
public:
    static inline Ref<Body> rigidSettings;  ///< of the cube created last
    bool canClick = false;
    Ref<Body> rb;
    /// Seconds for which it still ignores contacts. The template gives them as its body's drag.
    float cubeTimer = 0.0f;
    int scoreCheck = 1;

    void onCreate() override;
    void onFrame() override;
    void onPress() override;
    void onContact(Object& other) override;

private:
    bool runCode = false;  ///< `cubeTimer` is running
};

}  // namespace kalvire
