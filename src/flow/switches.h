// Showing a sound switch, which is 1 for on and 0 for off. Any other value changes nothing.
#pragma once

#include "engine/object.h"

namespace kalvire {

inline void followSwitch(int value, Object& shownWhileOn) {
    if (value == 0 || value == 1) shownWhileOn.setShown(value == 1);
}

inline void showSwitch(int value, Object& shownWhileOn, Object& shownWhileOff) {
    followSwitch(value, shownWhileOn);
    if (value == 0 || value == 1) shownWhileOff.setShown(value == 0);
}

}  // namespace kalvire
