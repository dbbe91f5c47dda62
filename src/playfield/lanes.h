// The seven lanes. A lane's number is its x coordinate, so lanes are one world unit apart.
#pragma once

#include <bitset>

#include "engine/random.h"

namespace kalvire {

constexpr int kFirstLane = -3;
constexpr int kLastLane = 3;
constexpr int kLanes = kLastLane - kFirstLane + 1;

inline int randomLane(Random& random) {
    return random.integer(kFirstLane, kLastLane + 1);
}

/// The lanes of one row, each of which can be taken once.
class FreeLanes {
public:
    /// Takes `lane`, or if that is taken, the first free one that is drawn.
    int take(int lane, Random& random) {
        while (taken_[lane - kFirstLane]) lane = randomLane(random);
        taken_.set(lane - kFirstLane);
        return lane;
    }

    int takeAny(Random& random) { return take(randomLane(random), random); }

private:
    std::bitset<kLanes> taken_;
};

}  // namespace kalvire
