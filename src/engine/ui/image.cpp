/*
 * Turns the look and the fill into one quad or sprite for the painter, with lengths in points
 * multiplied by the placement's scale.
 */
#include "engine/ui/image.h"

#include "engine/draw_list.h"

namespace kalvire {

void Image::draw(Painter& painter) const {
    // Put as a negation so that a NaN fill draws nothing either.
    if (!(fill > 0.0f)) return;

    Rect area = painter.placement.area;
    const float scale = painter.placement.scale;
    const float share = std::min(fill, 1.0f);
    const Colour top = look.colour;
    const Colour bottom = look.lowerColour.value_or(top);
    switch (look.form) {
        case Form::Panel:
            // At a fill of 0.25 a panel 200 wide loses 200 * 0.75 = 150 from its right edge.
            area.max.x -= area.size().x * (1.0f - share);
            painter.add(Quad::Shape::Rounded, area,
                        Vec3{look.radius, look.blur, look.outline} * scale, top, bottom);
            break;
        case Form::Ring:
            painter.add(Quad::Shape::Ring, area, {look.outline * scale, share, 0.0f}, top, bottom);
            break;
        case Form::Icon:
            painter.addSprite(look.sprite, area.centre(), std::min(area.size().x, area.size().y),
                              top, bottom);
            break;
        case Form::EdgeGlow:
            painter.add(Quad::Shape::EdgeGlow, area, {look.blur * scale, 0.0f, 0.0f}, top, bottom);
            break;
    }
}

}  // namespace kalvire
