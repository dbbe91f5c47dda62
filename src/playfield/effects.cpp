/*
 * Removes effect objects, through a waiting routine or a count-down by frame time, and sounds the
 * star when shown.
 */
#include "playfield/effects.h"

#include "state/sound_effects.h"

namespace kalvire {

Routine ParticleTimer::removeLater() {
    co_await Seconds{delay};
    object().destroy();
}

void bombCubeSuicide::onFrame() {
    timerLeft -= world().time.delta;
    if (timerLeft <= 0.0f) object().destroy();
}

void StarCollect::onShow() {
    playEffect(world(), starAudio);
}

}  // namespace kalvire
