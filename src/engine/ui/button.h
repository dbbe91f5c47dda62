// A control that dims under a finger and acts when the finger lifts from it.
#pragma once

#include <functional>

#include "engine/component.h"

namespace kalvire {

class Button : public Component {
public:
    explicit Button(std::function<void()> action) : action_(std::move(action)) {}

    /// False while a box around it does not take presses.
    bool takesPresses() const;

    /// A finger comes down. Returns false if the button ignores it.
    bool hold();
    void release();
    void press() const;

    void onAttach() override;

private:
    std::function<void()> action_;
    bool held_ = false;
};

}  // namespace kalvire
