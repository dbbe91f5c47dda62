/*
 * Builds a template for a short-lived object that draws a disc and its rim, widening and fading,
 * while a clip sounds. One count-down component sets the pace: the drawing component holds a
 * reference to it and derives size and opacity from the time left, without any state of its own.
 * The count-down therefore has to be added first and live as long as the drawing.
 */
#include "scenes/shock_wave.h"

#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "playfield/effects.h"

namespace kalvire {

namespace {

constexpr float kWaveLength = 0.45f;  // seconds of game time

/// Only draws, as far as the count-down of its object has got.
class ShockWave : public Component {
public:
    ShockWave(const bombCubeSuicide& timer, Colour colour, float reach)
        : timer_(timer), colour_(colour), reach_(reach) {}

    void draw(Painter& painter) const override {
        if (painter.origin.y > painter.list.ceiling) return;
        const float left = clamp01(timer_.timerLeft / timer_.deathTimer);
        const Camera& camera = painter.list.camera;
        const float unit = camera.focalLength() / (camera.eye().z - painter.origin.z);
        // The radius grows from 0.3 of the reach to all of it. `unit` converts world units to
        // screen lengths at the wave's depth, so a more distant wave looks smaller.
        const float radius = unit * reach_ * (0.3f + 0.7f * easeOut(1.0f - left));
        const Rect disc = Rect::around(camera.project(painter.origin), Vec2{2.0f * radius});

        const Colour fill = faded(colour_, 0.45f * left);
        const Colour rim = faded(colour_, left);
        painter.placement.behindWorld = true;
        painter.add(Quad::Shape::Rounded, disc, {radius, 0.0f, 0.0f}, fill, fill);
        painter.add(Quad::Shape::Ring, disc, {0.1f * unit, 1.0f, 0.0f}, rim, rim);
    }

private:
    const bombCubeSuicide& timer_;
    Colour colour_;
    float reach_;
};

}  // namespace

Template shockWaveTemplate(std::string_view name, Colour colour, float reach, const Clip& clip) {
    return {name, [colour, reach, sound = soundTemplate(clip)](Object& wave) {
                auto& timer = wave.add<bombCubeSuicide>();
                timer.deathTimer = kWaveLength;
                wave.add<ShockWave>(timer, colour, reach);
                wave.add<StarCollect>().starAudio = sound;
            }};
}

}  // namespace kalvire
