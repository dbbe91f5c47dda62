// The pass sensor: a trigger across the lanes that every cube falls through before it is seen.
#pragma once

#include "engine/world.h"
#include "playfield/tags.h"
#include "state/variable_class.h"

namespace kalvire {

class BossDetector : public Component {
public:
    void onEnter(Object& other) override {
        if (other.tag == tags::kBlockBoss) world().device.vibrate();
        if (other.tag == tags::kBlock) VariableClass::endlessSensor += 1;
    }
};

}  // namespace kalvire
