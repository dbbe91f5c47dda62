/*
 * Plays by looking at the world's top-level objects and tapping through the rig. Each playFrame()
 * first updates the list of sightings, then either taps the lowest cube that is due or just steps,
 * so one frame passes in both cases. playUntil() repeats this and tests its condition before each
 * frame.
 */
#include "rig/player.h"

#include <stdexcept>

#include "scenes/field.h"

namespace kalvire {

namespace {

constexpr double kReaction = 0.3;       // seconds
constexpr float kLongestGame = 600.0f;  // seconds

}  // namespace

void Player::look() {
    // Sightings of destroyed cubes go first, since playFrame() follows the references without a
    // test.
    std::erase_if(seen_, [](const Sighting& sighting) { return !sighting.cube; });
    for (const auto& object : rig_.world().root().children()) {
        if (object->position.y + 0.5f > kViewTop) continue;
        const auto isThis = [&](const Sighting& each) { return each.cube.get() == object.get(); };
        if (std::none_of(seen_.begin(), seen_.end(), isThis) && object->get<Cube>()) {
            seen_.push_back({*object, rig_.world().time.now});
        }
    }
}

void Player::playFrame() {
    look();
    const double now = rig_.world().time.now;
    const Object* lowest = nullptr;
    for (const Sighting& sighting : seen_) {
        if (now < sighting.since + kReaction) continue;
        if (!lowest || sighting.cube->position.y < lowest->position.y) lowest = sighting.cube.get();
    }
    if (!lowest || now < nextTap_) return rig_.step();

    // Taps fall on frames. A run of them keeps to the rate; a rest saves none up.
    const bool running = now - nextTap_ < rig_.frameLength;
    // With an interval of 0.125, a tap due at 10.00 that falls at 10.01 sets the next to 10.125,
    // so the rounding to frames does not add up.
    nextTap_ = (running ? nextTap_ : now) + tapInterval_;
    rig_.tap(*lowest);
}

void Player::playUntil(const std::function<bool()>& condition) {
    for (float played = 0.0f; !condition(); played += rig_.frameLength) {
        if (played > kLongestGame) throw std::runtime_error("the game does not end");
        playFrame();
    }
}

}  // namespace kalvire
