/*
 * Finds what each new touch points at and calls `TakeHit` on the matching component. A ray from
 * the camera gives the object, its tag decides whether it takes taps, and its name selects the
 * entry of `kRoutes` that knows the component's type.
 */
#include "playfield/tap_router.h"

#include <array>

#include "engine/world.h"
#include "playfield/bomb_and_heal.h"
#include "playfield/live_cubes.h"
#include "playfield/tags.h"

namespace kalvire {

namespace {

constexpr std::size_t kMostFingers = 2;

template <class Target>
void tap(const Object& object) {
    if (auto* target = object.get<Target>()) target->TakeHit();
}

struct Route {
    std::string_view objectName;
    void (*deliver)(const Object&);
};

// Names are compared whole, so a new or renamed kind of cube needs its own entry here, or its taps
// are dropped without a sign.
constexpr std::array kRoutes{
    Route{"cubeSpawn(Clone)", tap<cubeController1>},
    Route{"cubeSpawn2(Clone)", tap<cubeController1>},
    Route{"cubeSpawn3(Clone)", tap<cubeController1>},
    Route{"cubeSpawnBomb(Clone)", tap<cubeController_Bomb>},
    Route{"cubeSpawnHP(Clone)", tap<cubeController_HP>},
    Route{"cubeSpawnBoss(Clone)", tap<bossCubeController>},
    Route{"cubeSpawnBossMEGA(Clone)", tap<MEGAbossCubeController>},
    Route{"MissedTaps", tap<missedTaps>},
};

bool takesTaps(std::string_view tag) {
    return tag == tags::kBlock || tag == tags::kBlockBoss || tag == tags::kMissedTaps;
}

}  // namespace

void routeTaps(World& world) {
    if (world.input.touches().size() > kMostFingers) return;
    for (const Touch& touch : world.input.touches()) {
        // A finger that stays down or moves counts only once, in the frame where it lands.
        if (touch.phase != Touch::Phase::Began) continue;
        const Object* hit = world.physics.castRay(world.camera().rayThrough(touch.position));
        if (!hit || !takesTaps(hit->tag)) continue;
        for (const Route& route : kRoutes) {
            if (route.objectName == hit->name()) route.deliver(*hit);
        }
    }
}

}  // namespace kalvire
