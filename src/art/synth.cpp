#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "engine/audio.h"

// Every clip is made at launch, on phones too, so the loops over samples only add, multiply and
// look up: no sin, no exp.

namespace kalvire::synth {
namespace {

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double toHertz(Pitch pitch) {
    return 440 * std::exp2(static_cast<double>(pitch - pitchOf("A4")) / kOctave);
}

/// A value that halves at a steady pace. It is a double because a float would fade into the
/// denormal range within a note, where arithmetic is many times slower.
class Decay {
public:
    Decay(double start, double halfLife)
        : value_(start), factor_(std::exp2(-1 / (halfLife * kSampleRate))) {}

    double next() { return value_ *= factor_; }

private:
    double value_;
    double factor_;
};

/// Fills a note's length from `source`, a function that gives the next sample, under an envelope.
template <typename Source>
Samples shape(const Envelope& envelope, double seconds, Source source) {
    Samples sound(toSamples(seconds + envelope.release));
    Decay level{1, envelope.halfLife};
    for (float& sample : sound) sample = source() * static_cast<float>(level.next());

    const auto fade = [&sound](auto edge, double fadeSeconds) {
        const std::size_t length = std::min(toSamples(fadeSeconds), sound.size());
        for (std::size_t i = 0; i < length; ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(length);
            *edge++ *= x * x * (3 - 2 * x);  // An S-curve has no corner to be heard.
        }
    };
    fade(sound.begin(), envelope.attack);
    fade(sound.rbegin(), envelope.release);
    return sound;
}

/// One cycle of a wave, fine enough to read without interpolation: the error is some 60 dB down.
constexpr int kWaveBits = 12;
constexpr std::size_t kWaveSize = 1 << kWaveBits;
using Wave = std::array<float, kWaveSize>;

/// A place in a cycle. It spans the whole integer, so overflow starts the next cycle.
using Phase = std::uint32_t;
constexpr double kPhasePerHertz = 0x1p32 / kSampleRate;

const Wave& sineWave() {
    static const Wave sine = [] {
        Wave wave{};
        for (std::size_t i = 0; i < kWaveSize; ++i) {
            const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kWaveSize;
            wave[i] = static_cast<float>(std::sin(angle));
        }
        return wave;
    }();
    return sine;
}

/// The voice's overtones, less those too high for the sample rate: they would come out of tune.
Wave overtoneWave(const Voice& voice, double hertz) {
    const Wave& sine = sineWave();
    Wave wave{};
    std::size_t harmonic = 2;
    for (const float level : voice.overtones) {
        if (level != 0 && 2 * hertz * static_cast<double>(harmonic) < kSampleRate) {
            for (std::size_t i = 0; i < kWaveSize; ++i) {
                wave[i] += level * sine[i * harmonic % kWaveSize];
            }
        }
        ++harmonic;
    }
    return wave;
}

}  // namespace

Samples render(const Voice& voice, Pitch pitch, double seconds) {
    const double hertz = toHertz(pitch);
    const double bentHertz = toHertz(pitch + voice.bend);
    const Wave& sine = sineWave();
    const Wave overtones = overtoneWave(voice, std::max(hertz, bentHertz));
    Decay brightness{1, voice.overtoneHalfLife};
    Decay bend{bentHertz - hertz, voice.bendHalfLife};
    Phase phase = 0;
    return shape(voice.envelope, seconds, [&] {
        phase += static_cast<Phase>((hertz + bend.next()) * kPhasePerHertz);
        const std::size_t place = phase >> (32 - kWaveBits);
        return sine[place] + static_cast<float>(brightness.next()) * overtones[place];
    });
}

Samples render(const Noise& noise, double seconds) {
    // The standard fixes this generator's sequence, so every platform makes the same noise.
    std::minstd_rand random;
    Decay sweep{noise.from - noise.to, noise.sweepHalfLife};
    double band = 0;
    double low = 0;
    double softened = 0;
    return shape(noise.envelope, seconds, [&] {
        // The band output of a state-variable filter, which lets no DC through.
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = (noise.to + sweep.next()) * (2 * std::numbers::pi / kSampleRate);
        low += tuning * band;
        band += tuning * (white - low - band);
        softened += tuning * (band - softened);  // Without this, even a low band hisses.
        return static_cast<float>(softened);
    });
}

Track Track::loop(double seconds) {
    Track track;
    track.samples_.resize(toSamples(seconds));
    track.loops_ = true;
    return track;
}

void Track::add(double at, const Samples& sound, float gain, const Echo& echo) {
    for (int repeat = 0; repeat <= echo.repeats; ++repeat) {
        mix(toSamples(at + repeat * echo.delay), sound, gain);
        gain *= echo.feedback;
    }
}

void Track::mix(std::size_t start, const Samples& sound, float gain) {
    if (!loops_) samples_.resize(std::max(samples_.size(), start + sound.size()));
    for (std::size_t done = 0; done < sound.size();) {
        const std::size_t place = (start + done) % samples_.size();
        const std::size_t run = std::min(sound.size() - done, samples_.size() - place);
        for (std::size_t i = 0; i < run; ++i) samples_[place + i] += gain * sound[done + i];
        done += run;
    }
}

std::vector<std::int16_t> Track::normalised(float peak) const {
    float loudest = 0;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    const float scale = loudest > 0 ? peak * std::numeric_limits<std::int16_t>::max() / loudest : 0;

    std::vector<std::int16_t> result(samples_.size());
    std::transform(samples_.begin(), samples_.end(), result.begin(),
                   [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return result;
}

}  // namespace kalvire::synth
