// Small components for effect objects: two that clear their object away, and the star's sound.
#pragma once

#include "engine/object.h"

namespace kalvire {

/// Removes its object a fixed time after its creation.
class ParticleTimer : public Component {
public:
    float delay = 2.0f;  ///< seconds of game time

    void onCreate() override { start(removeLater()); }

private:
    Routine removeLater();
};

/// Removes its object when a count-down runs out.
class bombCubeSuicide : public Component {
public:
    float timerLeft = 0.0f;   ///< seconds of game time
    float deathTimer = 0.0f;  ///< where the count-down starts

    void onCreate() override { timerLeft = deathTimer; }
    void onFrame() override;
};

/// Sounds each time its object is shown.
class StarCollect : public Component {
public:
    Template starAudio;

    void onShow() override;
};

}  // namespace kalvire
