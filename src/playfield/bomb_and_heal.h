// The cubes of the older level scene, which count into `RestartClass`.
#pragma once

#include "playfield/cube.h"

namespace kalvire {

class UiManager;

/// Takes taps only in a scene that has a `UiManager`, and only while that is not paused.
class OlderCube : public Cube {
public:
    bool canClick = false;

    void TakeHit() override;

    void onCreate() override;
    void onContact(Object& other) override;

protected:
    virtual int scoreIn(const GameFlow& flow) const = 0;
    /// On every tap that it takes, and on the last one.
    virtual void onTapped() {}
    virtual void onKilled() {}

private:
    Ref<UiManager> UiMan;
};

/// Blows up the cubes around it, for no score. Bombs among them blow in turn.
class cubeController_Bomb : public OlderCube {
public:
    Template bombEffect;
    float radius = 5.0f;  ///< of the blast, in world units
    Ref<Object> bomb;     ///< the centre of the blast

    void onContact(Object& other) override;
    void onDoom() override;
    void onDestroy() override;

private:
    int scoreIn(const GameFlow& flow) const override;
    void onTapped() override { toBlow = true; }
    void blast() const;

    bool toBlow = true;  ///< any contact defuses it until the next tap
};

/// Gives a life when it is tapped, and counts as missed when a blast takes it.
class cubeController_HP : public OlderCube {
public:
    Template collectEffect;

    void onContact(Object& other) override;
    void onDestroy() override;

private:
    int scoreIn(const GameFlow& flow) const override;
    void onKilled() override;
};

}  // namespace kalvire
