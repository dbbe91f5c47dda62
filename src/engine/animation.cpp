/*
 * Moves values over real time and hands them to callbacks. A state change records where each track
 * stands and restarts the clock; `pose` then eases the tracks each frame until the slowest has
 * arrived, after which frames return at once. Being shown also enters the state, so its behaviours
 * are told again.
 */
#include "engine/animation.h"

#include <cmath>
#include <string>

#include "engine/world.h"

namespace kalvire {

// A state past the end takes the last value: with two values, state 5 reads index 1. There must be
// at least one value.
float Animator::Track::valueIn(int state) const {
    return values[std::clamp(state, 0, static_cast<int>(values.size()) - 1)];
}

Animator& Animator::animate(std::vector<float> values, float seconds,
                            std::function<void(float)> apply) {
    tracks_.push_back({std::move(values), seconds, std::move(apply)});
    return *this;
}

void Animator::attach(int state, std::unique_ptr<StateBehaviour> behaviour) {
    behaviours_.emplace_back(state, std::move(behaviour));
}

void Animator::set(std::string_view parameter, int value) {
    if (parameter != parameter_) {
        world().device.log(object().name() + " has no parameter " + std::string(parameter));
        return;
    }
    if (value == state_) return;

    state_ = value;
    // Starts from the present value, so that a change halfway through a move does not jump.
    for (Track& track : tracks_) track.from = track.value;
    enterState();
}

void Animator::enterState() {
    elapsed_ = 0.0f;
    moving_ = true;
    for (const auto& [state, behaviour] : behaviours_) {
        if (state == state_) behaviour->onEnterState();
    }
}

void Animator::onShow() {
    for (Track& track : tracks_) track.from = track.valueIn(replaysWhenShown ? 0 : state_);
    enterState();
    pose();
}

void Animator::onFrame() {
    if (!moving_) return;
    elapsed_ += world().time.realDelta;
    pose();
}

void Animator::pose() {
    moving_ = false;
    for (Track& track : tracks_) {
        track.value = track.valueIn(state_);
        // A track of 0 seconds skips the division and lands at once.
        if (elapsed_ < track.seconds) {
            track.value = std::lerp(track.from, track.value, easeInOut(elapsed_ / track.seconds));
            moving_ = true;
        }
        track.apply(track.value);
    }
}

void Tween::onShow() {
    progress_ = 0.0f;
    apply_(progress_);
}

void Tween::onFrame() {
    // The comparison is exact because `min` stops a single play at 1. A loop wraps below it, so
    // 0.95 + 0.1 goes on from about 0.05.
    if (progress_ == 1.0f) return;
    progress_ += world().time.realDelta / seconds_;
    progress_ = play_ == Play::Loop ? std::fmod(progress_, 1.0f) : std::min(progress_, 1.0f);
    apply_(progress_);
}

}  // namespace kalvire
