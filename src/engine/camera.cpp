/*
 * Scales the subject to the tighter side of the room on the screen and puts its centre in the
 * middle, for projecting points and casting rays back.
 */
#include "engine/camera.h"

namespace kalvire {

Camera::Camera(const Framing& framing, const Screen& screen) : eye_(framing.eye) {
    Rect room = screen.safeArea();
    room.min.y += framing.marginTop;
    room.max.y -= framing.marginBottom;

    const Vec2 fit = room.size() / framing.subject.size();
    focalLength_ = std::min(fit.x, fit.y) * (eye_.z - framing.plane);
    // The vanishing point is still zero here, so `project` gives the centre's offset from it. The
    // focal length must be set first.
    vanishingPoint_ = room.centre() - project({framing.subject.centre(), framing.plane});
}

Vec2 Camera::project(Vec3 position) const {
    const Vec3 offset = position - eye_;
    return vanishingPoint_ + Vec2{offset.x, -offset.y} * (focalLength_ / -offset.z);
}

Ray Camera::rayThrough(Vec2 point) const {
    const Vec2 slope = (point - vanishingPoint_) / focalLength_;
    return {eye_, {slope.x, -slope.y, -1.0f}};
}

}  // namespace kalvire
