// Sound clips, and what a platform does to play them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvire {

constexpr int kSampleRate = 44100;  // Hz

/// A mono sound, as a recipe: only a platform that really plays it pays for making the samples.
/// Clips are constants that live for the process, so their address identifies them.
struct Clip {
    std::string_view name;
    std::vector<std::int16_t> (*synthesise)();
};

/// The loudspeaker.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the clip once, to its end.
    virtual void play(const Clip& clip) = 0;

    /// Repeats the clip at a volume of up to 1, starting it if it is silent. Volume 0 stops it.
    virtual void loop(const Clip& clip, float volume) = 0;
};

}  // namespace kalvire
