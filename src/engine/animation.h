// Animation controllers and tweens. Both run on real time, so menus move while the game is paused.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace kalvire {

/// Attached to a state of an `Animator`, and told when that state is entered.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onEnterState() {}
};

/// An animation controller whose state, counted from 0, is one integer or boolean parameter.
/// It keeps its state while hidden.
class Animator : public Component {
public:
    explicit Animator(std::string_view parameter, int state = 0)
        : parameter_(parameter), state_(state) {}

    /// Whether being shown plays the way from state 0 again, rather than starting at rest.
    bool replaysWhenShown = false;

    /// Gives a value for each state. When the state changes, `apply` is led to the new state's
    /// value over some seconds, and arrives exactly.
    Animator& animate(std::vector<float> values, float seconds, std::function<void(float)> apply);
    void attach(int state, std::unique_ptr<StateBehaviour> behaviour);

    /// A parameter that the controller does not have is a fault of the scene, and is logged.
    void set(std::string_view parameter, int value);
    int state() const { return state_; }

    void onShow() override;
    void onFrame() override;

private:
    struct Track {
        std::vector<float> values;
        float seconds;
        std::function<void(float)> apply;
        float from = 0.0f;
        float value = 0.0f;

        float valueIn(int state) const;
    };

    void enterState();
    void pose();

    std::string_view parameter_;
    int state_;
    float elapsed_ = 0.0f;  // seconds in this state
    bool moving_ = false;
    std::vector<Track> tracks_;
    std::vector<std::pair<int, std::unique_ptr<StateBehaviour>>> behaviours_;
};

/// Leads `apply` from 0 to 1 each time its object is shown.
class Tween : public Component {
public:
    enum class Play { Once, Loop };

    Tween(float seconds, std::function<void(float)> apply, Play play = Play::Once)
        : seconds_(seconds), apply_(std::move(apply)), play_(play) {}

    void onShow() override;
    void onFrame() override;

private:
    float seconds_;
    std::function<void(float)> apply_;
    Play play_;
    float progress_ = 0.0f;
};

/// Easing curves, from 0 to 1.
constexpr float easeInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

constexpr float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
}

/// Swings a tenth past 1 before it settles.
constexpr float overshoot(float t) {
    const float rest = t - 1.0f;
    return 1.0f + rest * rest * (2.7f * rest + 1.7f);
}

}  // namespace kalvire
