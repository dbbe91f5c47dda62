// Random numbers that come out the same on every platform for the same seed.
#pragma once

#include <cstdint>
#include <random>

namespace kalvire {

class Random {
public:
    explicit Random(std::uint32_t seed) : bits_(seed) {}

    /// From `low` up to, but not including, `end`.
    int integer(int low, int end) {
        const auto span = static_cast<std::uint64_t>(end - low);
        return low + static_cast<int>(span * bits_() >> 32U);
    }

    /// From `low` to `high`, both included.
    float real(float low, float high) {
        constexpr float kLargest = (1U << 24U) - 1;  // a float holds 24 bits exactly
        return low + (high - low) * (static_cast<float>(bits_() >> 8U) / kLargest);
    }

private:
    std::mt19937 bits_;
};

}  // namespace kalvire
