/*
 * A looping source is driven by volume alone: hiding sends 0 to the audio but keeps the chosen
 * volume for the next showing. One-shot copies work from `onShow` as well.
 */
#include "engine/sound_source.h"

#include "engine/world.h"

namespace kalvire {

namespace {

class OneShot : public Component {
public:
    explicit OneShot(const Clip& clip) : clip_(clip) {}

    void onShow() override {
        world().audio.play(clip_);
        object().destroy();
    }

private:
    const Clip& clip_;
};

}  // namespace

void SoundSource::setVolume(float volume) {
    volume_ = volume;
    // While hidden, the volume is only remembered; `onShow` applies it.
    if (active_) world().audio.loop(clip_, volume_);
}

void SoundSource::onShow() {
    active_ = true;
    setVolume(volume_);
}

void SoundSource::onHide() {
    active_ = false;
    world().audio.loop(clip_, 0.0f);
}

Template soundTemplate(const Clip& clip) {
    // The clip is captured by reference, so it must outlive the template and its copies.
    return {clip.name, [&clip](Object& sound) { sound.add<OneShot>(clip); }};
}

}  // namespace kalvire
