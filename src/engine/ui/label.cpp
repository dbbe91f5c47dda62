/*
 * Draws text as one atlas cell per character, in lines centred vertically on the box. Both passes
 * of draw() cut lines with takeLine(), the first to count them and the second to place them, so
 * the two must use the same room.
 */
#include "engine/ui/label.h"

#include "engine/draw_list.h"

namespace kalvire {

namespace {

constexpr float kLineSpacing = 1.35f;  // ems

void drawLine(Painter& painter, std::string_view line, Vec2 pen, float em, Colour colour) {
    const float texel = em / Atlas::kEm;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ') {
            const Vec2 corner = pen - Atlas::kPen * texel;
            painter.addCell(Atlas::cellOf(line[i]), {corner, corner + Atlas::kCell * texel},
                            colour);
        }
        pen.x += painter.atlas.step(line, i) * em;
    }
}

}  // namespace

std::string_view Label::takeLine(std::string_view& rest, float width, const Atlas& atlas) const {
    std::string_view line = rest.substr(0, rest.find('\n'));
    // Drops one word at a time from the end. A single word that is too wide stays whole, and
    // draw() shrinks it.
    while (style.wraps && atlas.widthOf(line) > width && line.find(' ') != line.npos) {
        line = line.substr(0, line.rfind(' '));
    }
    // The extra 1 swallows the space or newline at the cut, and makes each call shorten a
    // non-empty `rest`, so the loops in draw() end.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

void Label::draw(Painter& painter) const {
    const Atlas& atlas = painter.atlas;
    const Rect& area = painter.placement.area;
    const float em = style.size * painter.placement.scale;
    if (em <= 0.0f) return;
    const float room = area.size().x / em;

    int lines = 0;
    for (std::string_view rest = text_; !rest.empty(); ++lines) takeLine(rest, room, atlas);

    // With three lines the first one sits 2 * 1.35 * 0.5 = 1.35 ems above the centre.
    float middle = area.centre().y - static_cast<float>(lines - 1) * kLineSpacing * em * 0.5f;
    for (std::string_view rest = text_; !rest.empty(); middle += kLineSpacing * em) {
        const std::string_view line = takeLine(rest, room, atlas);
        const float width = atlas.widthOf(line);
        // A line of 12 ems in a room of 10 is drawn at 10/12 of its size.
        const float fitted = width > room ? em * room / width : em;
        const float spare = area.size().x - width * fitted;
        const Vec2 pen{area.min.x + spare * 0.5f * static_cast<float>(style.align),
                       middle + atlas.capitalHeight * fitted * 0.5f};
        drawLine(painter, line, pen, fitted, style.colour);
    }
}

}  // namespace kalvire
