/*
 * Keeps blocks falling while the generator is shown: onShow() fills the rows and starts a routine
 * that adds a row at each interval, and onHide() ends both the routine's loop and the blocks. Each
 * block takes its look from its health, destroys itself after a while and leaves a burst behind.
 */
#include "flow/background_rain.h"

#include "engine/world.h"
#include "playfield/lanes.h"
#include "playfield/live_cubes.h"
#include "playfield/tags.h"
#include "state/restart_class.h"

namespace kalvire {

namespace {

constexpr int kFirstFillRows = 30;
constexpr float kRowInterval = 0.5f;  // seconds

}  // namespace

void BackgroundBlockGenerator::onShow() {
    // Must come before the start, as the routine's loop tests it.
    active = true;
    InitialBlocks();
    start(Spawner());
}

void BackgroundBlockGenerator::onHide() {
    active = false;
    KillAllBlocks();
}

void BackgroundBlockGenerator::InitialBlocks() {
    Random& random = world().random;
    // With a `heightDrop` of 12 the rows run from height 11 down to -18.
    for (int row = 1; row <= kFirstFillRows; ++row) {
        if (random.integer(0, 4) >= 1) createBlock(randomLane(random), heightDrop - row);
    }
}

Routine BackgroundBlockGenerator::Spawner() {
    while (active) {
        co_await Seconds{kRowInterval};
        calculation();
    }
}

void BackgroundBlockGenerator::calculation() {
    Random& random = world().random;
    // Made afresh for each row, so lanes taken in one are free again in the next.
    FreeLanes lanes;
    for (int left = random.integer(0, 4); left > 0; --left) {
        createBlock(lanes.takeAny(random), heightDrop);
    }
}

void BackgroundBlockGenerator::createBlock(int lane, int height) {
    const Object& block = world().create(cubeSpawn1preview, {lane, height, 0});
    // Still in time for the block's onCreate(), which the world holds back until the current step
    // is over.
    block.get<cubeController1Preview>()->cubeHealth = world().random.integer(1, 4);
}

void BackgroundBlockGenerator::KillAllBlocks() {
    for (Object* block : world().findTagged(tags::kPreviewBlock)) block->destroy();
}

void cubeController1Preview::onCreate() {
    start(SelfDestruct());
    rb = object().get<Body>();
    dragRate = speed;
    rb->setDrag(speed);
    if (const Material* look = byHealth(cubeHealth, cube1, cube2, cube3)) {
        object().get<Model>()->setMaterial(*look);
    }
}

Routine cubeController1Preview::SelfDestruct() {
    co_await Seconds{selfDestructTime};
    object().destroy();
}

void cubeController1Preview::onDestroy() {
    // Blocks removed by a change of level leave no burst.
    if (RestartClass::changingLevel) return;
    const Template* effect = byHealth(cubeHealth, deathEffect, deathEffect2, deathEffect3);
    world().create(effect ? *effect : deathEffect, object().position);
}

}  // namespace kalvire
