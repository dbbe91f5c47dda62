// What is seen of an object in the world: a bevelled box, and the light that falls on it.
#pragma once

#include "engine/atlas.h"
#include "engine/component.h"

namespace kalvire {

struct Material {
    Colour colour{1.0f};
    /// Shown on the front face.
    Sprite mark{};
    Colour markColour{1.0f};
    float glow = 0.0f;

    bool operator==(const Material&) const = default;
};

class Model : public Component {
public:
    Model(Vec3 modelSize, float modelBevel, const Material& material)
        : size(modelSize), bevel(modelBevel), material_(material) {}

    Vec3 size;    ///< world units
    float bevel;  ///< world units

    const Material& material() const { return material_; }
    /// A change of look flashes.
    void setMaterial(const Material& material);
    /// Lights up and flinches for a moment, as when struck.
    void flash();

    void draw(Painter& painter) const override;

private:
    Material material_;
    double flashedAt_ = -1.0;  // game time
};

/// The key light, for as long as its object is active.
class Light : public Component {
public:
    void draw(Painter& painter) const override;
};

}  // namespace kalvire
