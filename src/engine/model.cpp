/*
 * Turns a model into one entry of the painter's list of solids, its flash worked out from the time
 * since it began, so that nothing has to step it.
 */
#include "engine/model.h"

#include "engine/world.h"

namespace kalvire {

namespace {

constexpr float kFlashLength = 0.14f;  // seconds
constexpr float kFlinch = 0.14f;       // world units by which a struck model shrinks

}  // namespace

void Model::setMaterial(const Material& material) {
    if (material == material_) return;
    material_ = material;
    flash();
}

void Model::flash() {
    flashedAt_ = world().time.now;
}

void Model::draw(Painter& painter) const {
    if (painter.origin.y - size.y > painter.list.ceiling) return;

    // Falls from 1 to 0 over 0.14 seconds. Halfway, the box is 0.07 units smaller along each axis
    // and its colour is 35% of the way to white.
    const float flash = 1.0f - clamp01(world().time.since(flashedAt_) / kFlashLength);
    const Quat& turn = object().rotation;
    painter.list.solids.push_back({
        .centre = painter.origin,
        .bevel = bevel,
        .halfSize = glm::max((size * object().scale - kFlinch * flash) * 0.5f, bevel),
        .glow = material_.glow,
        .rotation = {turn.x, turn.y, turn.z, turn.w},
        .colour = glm::mix(material_.colour, Colour{1.0f}, 0.7f * flash),
        .markColour = Vec3{material_.markColour},
        .markCell = static_cast<float>(Atlas::cellOf(material_.mark)),
    });
}

void Light::draw(Painter& painter) const {
    painter.list.light = 1.0f;
}

}  // namespace kalvire
