/*
 * Placements are worked out from the root down, each from its parent's, so scale and opacity
 * multiply along the way.
 */
#include "engine/ui/box.h"

#include "engine/world.h"

namespace kalvire {

Placement wholeScreen(const Screen& screen) {
    return {.area = screen.area(), .clip = screen.area()};
}

Placement place(const Object& object, const Placement& parent, const Screen& screen) {
    const Box& box = *object.box;
    const Rect& around = box.inSafeArea ? screen.safeArea() : parent.area;
    const Rect anchors{around.min + around.size() * box.anchorMin,
                       around.min + around.size() * box.anchorMax};
    // The parent's area already includes its scale, so only the offset and the added size are
    // multiplied by it. In a parent 200 wide at scale 1, anchors 0.25 and 0.75 with size 10 give
    // 110, or 220 at an object scale of 2.
    const Rect area = Rect::around(anchors.centre() + Vec2{object.position} * parent.scale,
                                   (anchors.size() + box.size * parent.scale) * object.scale.x);
    return {
        .area = area,
        .clip = box.clipsChildren ? parent.clip.within(area) : parent.clip,
        .scale = parent.scale * object.scale.x,
        .opacity = parent.opacity * box.opacity,
        .behindWorld = parent.behindWorld || box.behindWorld,
    };
}

Placement placementOf(const Object& object) {
    const Screen& screen = object.world().screen();
    const Placement parent = object.parent() ? placementOf(*object.parent()) : wholeScreen(screen);
    // An object without a box passes its parent's placement on, its own position and scale
    // ignored.
    return object.box ? place(object, parent, screen) : parent;
}

}  // namespace kalvire
