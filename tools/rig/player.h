// A simulated player with human limits. It sees a cube once that is wholly in view, reacts a moment
// later, takes the lowest first and taps at a limited rate.
#pragma once

#include "playfield/cube.h"
#include "rig/rig.h"

namespace kalvire {

class Player {
public:
    Player(Rig& rig, float tapsPerSecond) : rig_(rig), tapInterval_(1.0 / tapsPerSecond) {}

    /// Looks, taps if it can, and steps one frame.
    void playFrame();
    /// Throws if the condition does not come true within ten minutes of play.
    void playUntil(const std::function<bool()>& condition);

private:
    struct Sighting {
        Ref<Object> cube;
        double since;  // game time
    };

    void look();

    Rig& rig_;
    double tapInterval_;
    double nextTap_ = 0.0;
    std::vector<Sighting> seen_;
};

}  // namespace kalvire
