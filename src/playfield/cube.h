// What every kind of cube has in common: hit points, a fall, and one end.
#pragma once

#include "engine/object.h"

namespace kalvire {

class Body;
class GameFlow;

/// Marks its object as part of the death zone.
class deathCube : public Component {};

class Cube : public Component {
public:
    Ref<Body> rb;
    float cubeTimer = 0.0f;
    float dragRate = 4.0f;  ///< the drag that it took in its creation step
    int cubeHealth = 1;     ///< taps still needed
    Template deathEffect;

    /// One tap on this cube.
    virtual void TakeHit() = 0;

    /// A cube that has ended lingers until the end of the frame, and must not be counted again.
    bool hasEnded() const { return object().isDoomed(); }

protected:
    /// Finds the scene's `GameFlow` and takes its drag, or in developer mode the developer's.
    void beginFall(bool devMode, int devDrag);
    bool touchesDeathZone() const;
    void createHere(const Template& effect) const;

    Ref<GameFlow> gameFlowTimer;
    int killScore = 0;
};

}  // namespace kalvire
