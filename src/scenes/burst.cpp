/*
 * Draws a short burst of shards that fly out, sink, spin and shrink, with a flash during its first
 * part. Attaching fixes a birth time and a seed, and each draw works out the shards afresh from
 * these and the game time. No shard is stored, so drawing changes nothing in the burst, and a
 * skipped frame does no harm. The template pairs the component with a timer of the same length.
 */
#include "scenes/burst.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation.h"
#include "engine/world.h"
#include "playfield/effects.h"

namespace kalvire {

namespace {

constexpr float kFlashShare = 0.4f;  // of the burst's length
constexpr float kShardDrag = 2.5f;   // per second

/// The same numbers, from -1 to 1, each time that it starts from the same seed.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}

    float number() {
        // Unsigned overflow wraps, as the sequence needs. The upper 24 bits fit a float exactly:
        // halved state 0x80000000 gives 1 - 1 = 0.
        state_ = state_ * 1664525U + 1013904223U;
        return static_cast<float>(state_ >> 8U) / (1U << 23U) - 1.0f;
    }
    // Braces fix the order of the three calls from left to right; parentheses would not.
    Vec3 vector() { return Vec3{number(), number(), number()}; }

private:
    std::uint32_t state_;
};

void drawFlash(Painter& painter, const BurstLook& look, float progress) {
    const Camera& camera = painter.list.camera;
    const float unit = camera.focalLength() / (camera.eye().z - painter.origin.z);
    // At a speed of 4 this grows from 0.32 to 0.8 world units.
    const float reach = unit * look.speed * (0.08f + 0.12f * progress);
    const Colour colour = faded(look.colour, 0.6f * (1.0f - progress));
    painter.placement.behindWorld = true;
    painter.add(Quad::Shape::Rounded,
                Rect::around(camera.project(painter.origin), Vec2{look.width, 1.0f} * unit + reach),
                {unit * look.speed, reach, 0.0f}, colour, colour);
}

}  // namespace

void Burst::onAttach() {
    born_ = world().time.now;
    // Not from the game's random source: how a burst looks must not change what falls next.
    const auto lane =
        static_cast<std::int64_t>(object().position.x * 977 + object().position.y * 131);
    // Bursts born in the same frame still differ by their place.
    seed_ = static_cast<std::uint32_t>(world().time.frame * 7919 + lane) * 2654435761U;
}

void Burst::draw(Painter& painter) const {
    const float age = world().time.since(born_);
    const float progress = age / kBurstLength;
    if (progress >= 1.0f || painter.origin.y > painter.list.ceiling) return;
    if (progress < kFlashShare) drawFlash(painter, look_, progress / kFlashShare);

    // Drag bends the path towards a limit of speed / drag: 4 / 2.5 = 1.6 units, of which 1.32 are
    // flown after 0.7 seconds.
    const float flown = look_.speed * (1.0f - std::exp(-kShardDrag * age)) / kShardDrag;
    const Vec3 sunk{0.0f, -0.4f * kGravity * age * age, 0.0f};
    // Each shard takes ten numbers. Drawing a varying count would make the shards jump between
    // frames.
    Scatter scatter(seed_);
    for (int shard = 0; shard < look_.shards; ++shard) {
        const Vec3 start = scatter.vector();
        const Vec3 heading = start + Vec3{0.0f, 0.35f, 0.0f};
        const Vec3 halfSize = (0.12f + 0.05f * scatter.vector()) * (1.0f - easeInOut(progress));
        // The small offset keeps a zero vector from being normalized.
        const Vec3 axis = glm::normalize(scatter.vector() + 1e-3f);
        const float halfTurn = 0.4f + 6.0f * age * scatter.number();
        painter.list.solids.push_back({
            .centre = painter.origin + start * Vec3{look_.width, 1.0f, 1.0f} * 0.36f +
                      heading * flown + sunk,
            .bevel = halfSize.x * 0.2f,
            .halfSize = halfSize,
            .glow = 0.3f,
            .rotation = {axis * std::sin(halfTurn), std::cos(halfTurn)},
            .colour = look_.colour,
            .markColour = {},
            .markCell = static_cast<float>(Atlas::cellOf(Sprite{})),
        });
    }
}

Template burstTemplate(const BurstLook& look) {
    return {"burst", [look](Object& burst) {
                burst.add<Burst>(look);
                burst.add<ParticleTimer>().delay = kBurstLength;
            }};
}

}  // namespace kalvire
