/*
 * Dims its object's box while it is held and runs the action on a press; both first ask the boxes
 * from the object up to the root.
 */
#include "engine/ui/button.h"

#include "engine/object.h"

namespace kalvire {

namespace {

constexpr float kHeldOpacity = 0.6f;

}  // namespace

void Button::onAttach() {
    object().box->stopsTouches = true;
}

bool Button::takesPresses() const {
    for (const Object* each = &object(); each; each = each->parent()) {
        if (each->box && !each->box->takesPresses) return false;
    }
    return true;
}

bool Button::hold() {
    if (held_ || !takesPresses()) return false;
    held_ = true;
    object().box->opacity = kHeldOpacity;
    return true;
}

void Button::release() {
    held_ = false;
    object().box->opacity = 1.0f;
}

void Button::press() const {
    // Asked again, as a box may have stopped taking presses since the hold.
    if (takesPresses()) action_();
}

}  // namespace kalvire
