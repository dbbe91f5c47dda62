// The clock that the game reads.
#pragma once

#include <cstdint>

namespace kalvire {

/// A longer stall is cut short, so that no cube is lost to a hiccup of the device.
constexpr float kLongestFrame = 0.1f;  // seconds

struct GameTime {
    float scale = 1.0f;      ///< game seconds per real second; 0 stops the game
    float delta = 0.0f;      ///< game seconds of this frame
    float realDelta = 0.0f;  ///< seconds of this frame, whatever the scale
    double now = 0.0;        ///< game seconds since the program started
    std::uint64_t frame = 0;

    float since(double moment) const { return static_cast<float>(now - moment); }
};

}  // namespace kalvire
