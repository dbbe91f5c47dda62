// The decorative blocks that fall behind the main menu. They can't be tapped and count for nothing.
#pragma once

#include "engine/model.h"
#include "engine/object.h"

namespace kalvire {

class Body;

/// It rains for as long as this is active.
class BackgroundBlockGenerator : public Component {
public:
    Template cubeSpawn1preview;
    bool active = true;
    int heightDrop = 12;  ///< where new rows start

    /// Scatters blocks over the rows below `heightDrop`, as if it had been raining for a while.
    void InitialBlocks();
    /// One new row, of up to three blocks.
    void calculation();
    void KillAllBlocks();

    void onShow() override;
    void onHide() override;

private:
    Routine Spawner();
    void createBlock(int lane, int height);
};

class cubeController1Preview : public Component {
public:
    Ref<Body> rb;
    float dragRate = 4.0f;
    int cubeHealth = 1;  ///< picks the look and the burst
    Material cube1, cube2, cube3;
    Template deathEffect, deathEffect2, deathEffect3;
    float selfDestructTime = 1.0f;  ///< seconds of game time
    float speed = 4.0f;             ///< the drag of its body

    void onCreate() override;
    void onDestroy() override;

private:
    Routine SelfDestruct();
};

}  // namespace kalvire
