// The cubes of the live game, which count into `VariableClass`, and the catcher behind them.
#pragma once

#include "engine/model.h"
#include "playfield/cube.h"

namespace kalvire {

class GuiManager;

class LiveCube : public Cube {
public:
    Template cubeClickSound;      ///< a tap that it survives
    Template cubeKillClickSound;  ///< its last tap
    Template cubeLostClickSound;  ///< reaching the death zone
    bool canClick = true;

    void TakeHit() override;

    void onCreate() override;
    void onContact(Object& other) override;
    void onDestroy() override;

protected:
    /// Takes the hit points and the kill score of its kind.
    virtual void takeValues(const GameFlow& flow) = 0;
    /// After a tap has taken a hit point, and after the last tap.
    virtual void onWounded();
    virtual void onKilled() {}
    virtual const Template& burst() const { return deathEffect; }

    void playHere(const Template& sound) const;

private:
    Ref<GuiManager> GuiMan;
    bool hitBottom = false;
};

/// The ordinary cube, of one, two or three hits.
class cubeController1 : public LiveCube {
public:
    // Its look and its burst, by the hit points left.
    Material cube1;
    Material cube2;
    Material cube3;
    Template deathEffect2;
    Template deathEffect3;
    Template cubeClickSound2;  ///< a tap that leaves two hit points

    void onCreate() override;

private:
    void takeValues(const GameFlow& flow) override;
    void onWounded() override;
    const Template& burst() const override;
    void showHealth();
};

class bossCubeController : public LiveCube {
public:
    bossCubeController() { cubeHealth = 6; }

private:
    void takeValues(const GameFlow& flow) override;
    void onKilled() override;
};

class MEGAbossCubeController : public LiveCube {
public:
    MEGAbossCubeController() { cubeHealth = 12; }

private:
    void takeValues(const GameFlow& flow) override;
    void onKilled() override;
};

/// Stands behind the play field and takes the taps that hit no cube.
class missedTaps : public Component {
public:
    void TakeHit();

    void onCreate() override;

private:
    Ref<GuiManager> GuiMan;
};

/// Of three things that go with one, two and three hit points; null for any other number.
template <class T>
const T* byHealth(int health, const T& one, const T& two, const T& three) {
    return health == 1 ? &one : health == 2 ? &two : health == 3 ? &three : nullptr;
}

}  // namespace kalvire
