// Components that make sound.
#pragma once

#include "engine/audio.h"
#include "engine/object.h"

namespace kalvire {

/// Repeats a clip while its object is active and its volume above 0.
class SoundSource : public Component {
public:
    explicit SoundSource(const Clip& clip) : clip_(clip) {}

    float volume() const { return volume_; }
    void setVolume(float volume);

    void onShow() override;
    void onHide() override;

private:
    const Clip& clip_;
    float volume_ = 1.0f;
    bool active_ = false;
};

/// A template whose copies play the clip once, to its end, and remove themselves.
Template soundTemplate(const Clip& clip);

}  // namespace kalvire
