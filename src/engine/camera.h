// The main camera. It looks along -z from above through a shifted lens, so that the fronts of
// cubes stay square and their lanes upright while their tops and sides show.
#pragma once

#include "engine/screen.h"

namespace kalvire {

/// How a scene is to be framed at any window shape.
struct Framing {
    Vec3 eye{0.0f, 0.0f, 20.0f};
    /// What must be in view, in world units, in the plane z = `plane`.
    Rect subject{{-5.0f, -5.0f}, {5.0f, 5.0f}};
    float plane = 0.0f;
    /// Room to leave above and below it, in points.
    float marginTop = 0.0f;
    float marginBottom = 0.0f;
    /// Nothing is drawn above this height, however tall the window. In world units.
    float ceiling = 1000.0f;
};

class Camera {
public:
    Camera() = default;
    Camera(const Framing& framing, const Screen& screen);

    Vec3 eye() const { return eye_; }
    /// Where the eye's line of sight meets the screen, in points.
    Vec2 vanishingPoint() const { return vanishingPoint_; }
    /// Points per world unit, for something one unit from the eye.
    float focalLength() const { return focalLength_; }

    Vec2 project(Vec3 position) const;
    Ray rayThrough(Vec2 point) const;

private:
    Vec3 eye_{0.0f};
    Vec2 vanishingPoint_{0.0f};
    float focalLength_ = 1.0f;
};

}  // namespace kalvire
