// How a score is judged: by its share of the most that the level can give.
#pragma once

#include <array>
#include <span>

#include "engine/services/store.h"

namespace kalvire {

/// The score ratio from which each star is earned.
constexpr std::array kStarThresholds{0.6f, 0.8f, 0.95f};
constexpr int kStarsPerLevel = kStarThresholds.size();

constexpr float scoreRatio(int score, int maxScore) {
    return maxScore == 0 ? 0.0f : static_cast<float>(score) / static_cast<float>(maxScore);
}

constexpr int starsFor(float ratio) {
    int stars = 0;
    for (const float threshold : kStarThresholds) stars += ratio >= threshold ? 1 : 0;
    return stars;
}

/// Exactly on the first threshold a level is failed, yet earns its star.
constexpr bool isWon(float ratio) {
    return ratio > kStarThresholds.front();
}

/// Stored values can be of any size, so the sum stops at the ends of the range.
constexpr int sumOf(std::span<const int> values) {
    std::int64_t sum = 0;
    for (const int value : values) sum += value;
    return saturated(sum);
}

}  // namespace kalvire
