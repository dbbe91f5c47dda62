// Plays the clips through plain OpenAL 1.1, which the desktop and the browser both have.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio.h"

namespace kalvire {

/// Silent without a sound device, and for a clip that it was not given. One at a time.
class OpenAlAudio final : public Audio {
public:
    /// Makes all the clips now, so that playing them allocates nothing.
    explicit OpenAlAudio(std::span<const Clip* const> clips);
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    /// A clip starts at most once between two calls: copies that start together add up and clip.
    void beginFrame();
    /// Holds every sound where it is, or lets it go on. Nothing new is heard in between.
    void setSuspended(bool suspended);

    void play(const Clip& clip) override;
    void loop(const Clip& clip, float volume) override;

private:
    static constexpr std::size_t kVoices = 24;

    struct Sound {
        const Clip* clip;
        unsigned buffer = 0;
        /// Its own source, so that a loop is never cut off for an effect.
        unsigned loopSource = 0;
        float loopVolume = 0.0f;
        bool startedThisFrame = false;
    };

    Sound* find(const Clip& clip);
    /// A silent source, or else the one that has been playing longest.
    unsigned takeVoice();

    std::vector<Sound> sounds_;
    /// The sources for clips played once, from the one started longest ago to the latest.
    std::array<unsigned, kVoices> voices_{};
    bool open_ = false;
    bool suspended_ = false;
};

}  // namespace kalvire
