// The window, measured in points: the unit of the user interface and of touches.
#pragma once

#include "engine/geometry.h"

namespace kalvire {

/// The window as the platform sees it, in pixels from its top-left corner.
struct Viewport {
    Vec2 size{390.0f, 844.0f};
    /// What notches and system bars cover at the left and top, and at the right and bottom.
    Vec2 insetTopLeft{0.0f};
    Vec2 insetBottomRight{0.0f};
};

/// A point is as large as it can be with this much room clear of notches, at any window shape.
constexpr Vec2 kSmallestScreen{390.0f, 640.0f};  // points

/// Points count from the middle of the window, to the right and down.
class Screen {
public:
    explicit Screen(const Viewport& viewport = {}) : pixels_(glm::max(viewport.size, 1.0f)) {
        const Vec2 clear =
            glm::max(pixels_ - viewport.insetTopLeft - viewport.insetBottomRight, 1.0f);
        pixelsPerPoint_ = std::min(clear.x / kSmallestScreen.x, clear.y / kSmallestScreen.y);
        safeArea_ = {toPoints(viewport.insetTopLeft), toPoints(viewport.insetTopLeft + clear)};
    }

    Vec2 pixels() const { return pixels_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    Rect area() const { return Rect::around({}, pixels_ / pixelsPerPoint_); }
    const Rect& safeArea() const { return safeArea_; }

    Vec2 toPoints(Vec2 pixel) const { return (pixel - pixels_ * 0.5f) / pixelsPerPoint_; }
    Vec2 toPixels(Vec2 point) const { return point * pixelsPerPoint_ + pixels_ * 0.5f; }

private:
    Vec2 pixels_;
    float pixelsPerPoint_;
    Rect safeArea_;
};

}  // namespace kalvire
