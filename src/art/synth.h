// A small synthesiser: tones and noises, and a track to mix them into a clip's samples.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace kalvire::synth {

using Samples = std::vector<float>;

/// In semitones, with middle C at 60. Fractions detune.
using Pitch = float;
constexpr Pitch kOctave = 12;

/// The pitch of a note such as "A4" or "F#5". In a constant, a misspelt name fails to compile.
constexpr Pitch pitchOf(std::string_view name) {
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != 2 && !sharp) std::abort();
    const std::size_t semitone = std::string_view{"C D EF G A B"}.find(name.front());
    const int octave = name.back() - '0';
    if (semitone == std::string_view::npos || octave < 0 || octave > 8) std::abort();
    return kOctave * static_cast<Pitch>(octave + 1) + static_cast<Pitch>(semitone + sharp);
}

/// How loudness moves. It starts and ends at zero, so that no sound clicks. All in seconds.
struct Envelope {
    double attack = 0.002;  ///< The rise from silence.
    double halfLife = 0.1;  ///< The sound halves in this time, over and over.
    double release = 0.03;  ///< The fade to silence, once the note is let go.
};

/// A pitched instrument: a sine with overtones that die before it does, as a struck thing's do.
struct Voice {
    Envelope envelope;
    std::array<float, 7> overtones{};  ///< Harmonics 2 to 8, where the fundamental is 1.
    double overtoneHalfLife = 1;       ///< Seconds.
    Pitch bend = 0;                    ///< The note starts this far above its pitch and slides in.
    double bendHalfLife = 0.01;        ///< Seconds.
};

/// An unpitched instrument: a band of noise that sweeps from one frequency towards another.
struct Noise {
    Envelope envelope;
    double from = 1000;          ///< Hz. The filter is stable up to 8000.
    double to = from;            ///< Hz.
    double sweepHalfLife = 0.1;  ///< Seconds.
};

/// One note, held for `seconds` and then released.
Samples render(const Voice& voice, Pitch pitch, double seconds);
Samples render(const Noise& noise, double seconds);

/// Repeats of a sound, each quieter than the last. They give it a room to ring in.
struct Echo {
    int repeats = 0;
    double delay = 0;    ///< Seconds.
    float feedback = 0;  ///< Each repeat's gain against the one before.
};

/// A mix of sounds on one time line.
class Track {
public:
    /// A track that is played once. It grows to hold whatever is added.
    Track() = default;

    /// A track that repeats. What rings on past its end wraps round to the start, leaving no seam.
    static Track loop(double seconds);

    /// Mixes a sound in, starting `at` seconds from the beginning.
    void add(double at, const Samples& sound, float gain = 1, const Echo& echo = {});

    /// The mix as it stands, to be used as one sound in another track.
    const Samples& samples() const { return samples_; }

    /// The mix, scaled so that its loudest sample is `peak` of full scale.
    std::vector<std::int16_t> normalised(float peak) const;

private:
    void mix(std::size_t start, const Samples& sound, float gain);

    Samples samples_;
    bool loops_ = false;
};

}  // namespace kalvire::synth
