// The end of a cube: tumbling shards of its colour, and a flash of light behind them.
#pragma once

#include "engine/object.h"

namespace kalvire {

struct BurstLook {
    Colour colour;
    int shards = 12;
    float width = 1.0f;  ///< of what burst, in world units
    float speed = 4.0f;  ///< of the fastest shards, in world units per second
};

constexpr float kBurstLength = 0.7f;  // seconds of game time

/// Only draws: the shards are worked out from the burst's age, and touch nothing.
class Burst : public Component {
public:
    explicit Burst(const BurstLook& look) : look_(look) {}

    void onAttach() override;
    void draw(Painter& painter) const override;

private:
    BurstLook look_;
    double born_ = 0.0;  // game time
    std::uint32_t seed_ = 0;
};

/// A burst that removes itself when it is over.
Template burstTemplate(const BurstLook& look);

}  // namespace kalvire
