/*
 * Synthesises the clips into buffers at the start, then plays them in two ways: once, on a voice
 * from a shared pool, or repeating, on a source of the clip's own. beginFrame() has to come before
 * a frame's sounds, or a clip that has played once stays barred. Without a device the list of
 * sounds stays empty, so play() and loop() find nothing and return.
 */
#include "platform/openal/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace kalvire {

namespace {

/// A mono source loses 3 dB or more when it is panned to the centre. This gives 3 dB back.
constexpr float kCentreBoost = 1.41f;

bool openDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    // Pairs of a name and a value, ended by the 0.
    const std::array<ALCint, 3> attributes{ALC_FREQUENCY, kSampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

// The device is reached through the context, so it is fetched first. A context must stop being
// current before it is destroyed.
void closeDevice() {
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint makeBuffer(const Clip& clip) {
    const std::vector<std::int16_t> samples = clip.synthesise();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), kSampleRate);
    return buffer;
}

ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

OpenAlAudio::OpenAlAudio(std::span<const Clip* const> clips) : open_(openDevice()) {
    if (!open_) return;
    alListenerf(AL_GAIN, kCentreBoost);
    alGenSources(kVoices, voices_.data());
    for (const Clip* clip : clips) {
        Sound& sound = sounds_.emplace_back(Sound{clip, makeBuffer(*clip)});
        alGenSources(1, &sound.loopSource);
        alSourcei(sound.loopSource, AL_BUFFER, static_cast<ALint>(sound.buffer));
        alSourcei(sound.loopSource, AL_LOOPING, AL_TRUE);
    }
}

// Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds.
OpenAlAudio::~OpenAlAudio() {
    if (!open_) return;
    alDeleteSources(kVoices, voices_.data());
    for (const Sound& sound : sounds_) {
        alDeleteSources(1, &sound.loopSource);
        alDeleteBuffers(1, &sound.buffer);
    }
    closeDevice();
}

void OpenAlAudio::beginFrame() {
    for (Sound& sound : sounds_) sound.startedThisFrame = false;
}

void OpenAlAudio::setSuspended(bool suspended) {
    if (!open_ || suspended == suspended_) return;
    suspended_ = suspended;
    for (const ALuint voice : voices_) {
        if (suspended) {
            // Pausing leaves a finished voice as it is, so on return only those cut off in the
            // middle are paused. Playing the others would repeat old sounds.
            alSourcePause(voice);
        } else if (stateOf(voice) == AL_PAUSED) {
            alSourcePlay(voice);
        }
    }
    for (const Sound& sound : sounds_) {
        if (suspended) {
            alSourcePause(sound.loopSource);
        } else if (sound.loopVolume > 0.0f) {
            // The volume decides, not the source's state, so a loop asked for during the
            // suspension starts now.
            alSourcePlay(sound.loopSource);
        }
    }
}

void OpenAlAudio::play(const Clip& clip) {
    Sound* sound = find(clip);
    // The same clip twice in a frame would only sound louder. A clip played while suspended is
    // dropped, not put off.
    if (!sound || sound->startedThisFrame || suspended_) return;
    sound->startedThisFrame = true;
    const ALuint voice = takeVoice();
    // OpenAL does not let the buffer of a playing or paused source be changed.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(sound->buffer));
    alSourcePlay(voice);
}

void OpenAlAudio::loop(const Clip& clip, float volume) {
    Sound* sound = find(clip);
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!sound || volume == sound->loopVolume) return;
    if (volume == 0.0f) {
        alSourceStop(sound->loopSource);
    } else {
        alSourcef(sound->loopSource, AL_GAIN, volume);
        if (sound->loopVolume == 0.0f && !suspended_) alSourcePlay(sound->loopSource);
    }
    sound->loopVolume = volume;
}

// Compares addresses, so a copy of a clip is not found.
OpenAlAudio::Sound* OpenAlAudio::find(const Clip& clip) {
    const auto found = std::find_if(sounds_.begin(), sounds_.end(),
                                    [&](const Sound& sound) { return sound.clip == &clip; });
    return found == sounds_.end() ? nullptr : &*found;
}

// Keeps the voices in the order they were last taken, oldest first. Of A B C D with only B free, B
// is taken and the order becomes A C D B. With all four playing, A is cut off.
unsigned OpenAlAudio::takeVoice() {
    auto taken = std::find_if(voices_.begin(), voices_.end(),
                              [](ALuint voice) { return stateOf(voice) != AL_PLAYING; });
    if (taken == voices_.end()) taken = voices_.begin();
    std::rotate(taken, taken + 1, voices_.end());
    return voices_.back();
}

}  // namespace kalvire
