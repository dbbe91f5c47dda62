// The rectangles of the user interface, and where they come out on the screen.
#pragma once

#include "engine/geometry.h"

namespace kalvire {

class Object;
class Screen;

/// A rectangle anchored in that of its parent. The object's position is the offset of its centre
/// from the middle of the anchors, and its scale grows it, with all inside, about that centre.
struct Box {
    /// Shares of the parent's rectangle, from its top-left corner. Anchors that differ stretch.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// Added to what the anchors span, in points.
    Vec2 size{0.0f};

    float opacity = 1.0f;
    /// Takes the part of the screen that is clear of notches for its parent's rectangle.
    bool inSafeArea = false;
    bool clipsChildren = false;
    /// Drawn, with its children, under the solids instead of over them.
    bool behindWorld = false;
    /// A touch that begins here reaches nothing under it.
    bool stopsTouches = false;
    /// While false, the buttons inside ignore fingers that come down on them.
    bool takesPresses = true;
};

/// A box worked out for the screen, in points.
struct Placement {
    Rect area;
    Rect clip;
    float scale = 1.0f;
    float opacity = 1.0f;
    bool behindWorld = false;
};

Placement wholeScreen(const Screen& screen);
/// Places an object that has a box inside the placement of its parent.
Placement place(const Object& object, const Placement& parent, const Screen& screen);
Placement placementOf(const Object& object);

}  // namespace kalvire
