// The endless run: random rows in ten stages of rising difficulty, the last of which repeats.
#pragma once

#include "engine/object.h"

namespace kalvire {

class GameFlow;

/// Lays a stage at once, and the next when every cube so far has entered the pass sensor.
class EndlessMode : public Component {
public:
    int levelNumber = 0;
    int heightDrop = 12;  ///< the height of the next row; `GameFlow::heightDrop` is not added
    int bossHP = 6;
    int megaBossHP = 12;
    int fallDrag = 5;

    // Set by each stage.
    int blocksPerLineMax = 0;
    float chanceFor1hp = 0.0f;
    float chanceFor2hp = 0.0f;
    float chanceFor3hp = 0.0f;
    float chanceForGap = 0.0f;  ///< that a row stays empty
    int stageThreshold = 0;     ///< a stage has this many cubes, or one more
    int currentStage = 0;       ///< counted from 1

    bool changingStage = false;  ///< holds off the next stage for a second
    int randomInt = 0;
    float randomFloat = 0.0f;

    void onCreate() override;
    void onFrame() override;
    /// The operations "Stage1" to "Stage10".
    void onCall(std::string_view operation) override;

private:
    void BlockGen();
    const Template& drawKind();
    Routine StageChangeEnd(float timer);

    Template cubeSpawn1, cubeSpawn2, cubeSpawn3;
    Ref<GameFlow> GameF;
    int originalHeightDrop = 0;
};

/// The sweeper: a trigger that clears the board for the continue. What it destroys is not counted.
class EndlessModePlow : public Component {
public:
    void onEnter(Object& other) override;
};

}  // namespace kalvire
