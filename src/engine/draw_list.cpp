/*
 * Turns drawing requests into quads, fading them by the placement and leaving out what is
 * transparent or outside the clip.
 */
#include "engine/draw_list.h"

namespace kalvire {

void Painter::add(Quad::Shape shape, const Rect& area, Vec3 detail, Colour top, Colour bottom) {
    top.a *= placement.opacity;
    bottom.a *= placement.opacity;
    // Other shapes give `detail.y` another meaning, and only a blur reaches past the area.
    const float blur = shape == Quad::Shape::Rounded ? detail.y : 0.0f;
    if (std::max(top.a, bottom.a) <= 0.0f || area.grown(blur).within(placement.clip).empty())
        return;
    auto& batch = placement.behindWorld ? list.backdrop : list.overlay;
    batch.push_back({area, placement.clip, top, bottom, detail, shape});
}

void Painter::addCell(int cell, const Rect& area, Colour colour) {
    add(Quad::Shape::Cell, area, {cell, 0.0f, 0.0f}, colour, colour);
}

void Painter::addSprite(Sprite sprite, Vec2 centre, float size, Colour top, Colour bottom) {
    // The cell is larger than the sprite's own square: a size of 26 needs a cell of 32 points.
    const Rect area = Rect::around(centre, Vec2{size * Atlas::kCell / Atlas::kSpriteSize});
    add(Quad::Shape::Cell, area, {Atlas::cellOf(sprite), 0.0f, 0.0f}, top, bottom);
}

}  // namespace kalvire
