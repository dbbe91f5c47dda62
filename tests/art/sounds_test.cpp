/*
 * Turns each clip that all() lists into samples and judges the wave by a few numbers: level, peak,
 * mean and bend. The helpers work these out, and the tests hold them against fixed limits.
 * isLoop() parts the clips into two groups with opposite demands: a loop must join its end to its
 * start, while an effect must begin and end near silence.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <set>

namespace kalvire::sounds {
namespace {

/// Samples, as fractions of full scale.
using Signal = std::vector<double>;

Signal signalOf(const Clip& clip) {
    Signal signal;
    for (const std::int16_t sample : clip.synthesise()) signal.push_back(sample / 32767.0);
    return signal;
}

double peakOf(const Signal& signal) {
    double peak = 0;
    for (const double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS level of what a phone's speaker gives: roughly, what is above 400 Hz.
double levelOnAPhone(Signal signal) {
    // The share of the gap that a one-pole low-pass closes per sample. This short form holds only
    // while 400 Hz is far below the sample rate.
    constexpr double kTuning = 2 * std::numbers::pi * 400 / kSampleRate;
    // Each pass follows the slow part of the wave in low and takes it away. Two passes make the
    // fall below 400 Hz steeper than one would.
    for (int pole = 0; pole < 2; ++pole) {
        double low = 0;
        for (double& sample : signal) {
            low += kTuning * (sample - low);
            sample -= low;
        }
    }
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

/// The most that the wave's slope changes from one sample to the next. A click is a sharp bend.
double sharpestBend(const Signal& signal) {
    double sharpest = 0;
    for (std::size_t i = 2; i < signal.size(); ++i) {
        // The second difference: 0 on a straight line, and 0.1 for the samples 0, 0, 0.1. Fewer
        // than three samples give 0.
        sharpest = std::max(sharpest, std::abs(signal[i] - 2 * signal[i - 1] + signal[i - 2]));
    }
    return sharpest;
}

// Compares addresses, so a new looping clip must be added here, or it is tested as an effect.
bool isLoop(const Clip* clip) {
    return clip == &kCount || clip == &kMenuMusic || clip == &kGameMusic;
}

TEST(Sounds, AreAudibleOnAPhoneAndLeaveHeadroom) {
    for (const Clip* clip : all()) {
        SCOPED_TRACE(clip->name);
        const Signal signal = signalOf(*clip);
        EXPECT_GT(levelOnAPhone(signal), 0.015);
        EXPECT_LT(peakOf(signal), 0.31);
        const double sum = std::accumulate(signal.begin(), signal.end(), 0.0);
        EXPECT_NEAR(sum / static_cast<double>(signal.size()), 0, 0.001) << "DC offset";
    }
}

TEST(Sounds, EffectsRiseFromSilenceAndReturnToIt) {
    for (const Clip* clip : all()) {
        if (isLoop(clip)) continue;
        SCOPED_TRACE(clip->name);
        const Signal signal = signalOf(*clip);
        // Guards the iterator arithmetic below, which needs at least 40 samples.
        ASSERT_GT(signal.size(), 1000u);
        EXPECT_LT(peakOf({signal.begin(), signal.begin() + 3}), 0.002);
        EXPECT_LT(peakOf({signal.end() - 40, signal.end()}), 0.002);
    }
}

TEST(Sounds, LoopsHaveNoSeam) {
    for (const Clip* clip : all()) {
        if (!isLoop(clip)) continue;
        SCOPED_TRACE(clip->name);
        const Signal signal = signalOf(*clip);
        ASSERT_GT(signal.size(), 1000u);
        // A tail that is cut off instead of wrapped breaks the wave's course across the seam.
        const double across = sharpestBend({signal.end()[-2], signal.back(), signal[0], signal[1]});
        // The clip's own last 200 samples set the measure. If their sharpest bend is 0.002, the
        // seam may bend by 0.0035.
        const double before = sharpestBend({signal.end() - 200, signal.end()});
        EXPECT_LE(across, 1.5 * before + 0.0005);
    }
}

TEST(Sounds, AreDistinctAndTheSameEveryTime) {
    std::set<std::string_view> names;
    std::set<std::vector<std::int16_t>> recordings;
    for (const Clip* clip : all()) {
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(names.insert(clip->name).second);
        // The set compares whole recordings, so a clip equal to an earlier one fails here. The
        // next line synthesises again and must find the same samples.
        EXPECT_TRUE(recordings.insert(clip->synthesise()).second);
        EXPECT_TRUE(recordings.contains(clip->synthesise()));
    }
}

}  // namespace
}  // namespace kalvire::sounds
