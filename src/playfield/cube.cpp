/*
 * Ties a new cube to its scene's `GameFlow` and its own body, and gives derived cubes their test
 * for the death zone.
 */
#include "playfield/cube.h"

#include "engine/world.h"
#include "playfield/game_flow.h"

namespace kalvire {

void Cube::beginFall(bool devMode, int devDrag) {
    gameFlowTimer = world().find<GameFlow>();
    rb = object().get<Body>();
    dragRate = static_cast<float>(devMode ? devDrag : gameFlowTimer->dragRate);
    rb->setDrag(dragRate);
}

bool Cube::touchesDeathZone() const {
    // Searches around the body, whatever it hit: touching another cube counts too if the zone is
    // near enough.
    const auto& nearby = world().physics.overlapBox(rb->position(), Vec3{1.0f});
    return std::any_of(nearby.begin(), nearby.end(),
                       [](const Object* other) { return other->get<deathCube>() != nullptr; });
}

void Cube::createHere(const Template& effect) const {
    world().create(effect, object().position);
}

}  // namespace kalvire
