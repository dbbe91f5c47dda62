/*
 * Builds the interface from boxes, each a child object with a `Spot`, to which images, labels and
 * behaviour are added as components. The small builders feed the larger ones: panels, tiles and
 * buttons are boxes with images, and a popup is a panel in a column over a dimming backing. What
 * is added later lies on top, so the order of the calls matters. Most builders return the new
 * object or component, for the caller to keep or extend.
 */
#include "scenes/widgets.h"

#include "engine/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/scroller.h"
#include "scenes/materials.h"

namespace kalvire {

namespace {

using namespace palette;

constexpr float kAskedEntrance = 0.18f;  // seconds
/// Longer than it takes a player who is tapping fast to notice and stop.
constexpr float kSurpriseEntrance = 0.7f;  // seconds

Image::Look shaded(Colour colour, float radius) {
    return {.colour = colour, .lowerColour = glm::mix(colour, kNight, 0.2f), .radius = radius};
}

Colour plateColour(Tone tone) {
    return tone == Tone::Primary ? kAqua : tone == Tone::Muted ? kPanel : kControl;
}

Colour inkColour(Tone tone) {
    return tone == Tone::Primary ? kNight : tone == Tone::Muted ? kFaint : kText;
}

}  // namespace

// A box that exists is reused, so moving an object keeps its other settings, such as its opacity.
// Without one, a box is created first.
void moveTo(Object& object, const Spot& spot) {
    Box& box = object.box ? *object.box : object.box.emplace();
    box.anchorMin = spot.anchorMin;
    box.anchorMax = spot.anchorMax;
    box.size = spot.size;
    object.position = {spot.offset, 0.0f};
}

Object& addBox(Object& parent, std::string name, const Spot& spot) {
    Object& object = parent.addChild(std::move(name));
    moveTo(object, spot);
    return object;
}

Object& addColumn(Object& parent, std::string name) {
    // The size is added to the span between the anchors. Across, they coincide, so the width is
    // fixed; down, they span the parent, so a height of 0 means all of it.
    Object& column =
        addBox(parent, std::move(name), {{0.5f, 0.0f}, {0.5f, 1.0f}, {}, {kColumnWidth, 0.0f}});
    column.box->inSafeArea = true;
    return column;
}

Label& addLabel(Object& parent, std::string_view text, const Spot& spot,
                const Label::Style& style) {
    return addBox(parent, "Label", spot).add<Label>(text, style);
}

Image& addImage(Object& parent, const Spot& spot, const Image::Look& look) {
    return addBox(parent, "Image", spot).add<Image>(look);
}

Image& addIcon(Object& parent, Icon icon, const Spot& spot, Colour colour) {
    return addImage(parent, spot,
                    {.form = Image::Form::Icon, .colour = colour, .sprite = spriteOf(icon)});
}

Object& addPanel(Object& parent, std::string name, const Spot& spot) {
    constexpr float kRadius = kCornerRadius + 4.0f;
    Object& panel = addBox(parent, std::move(name), spot);
    panel.add<Image>(shaded(kPanel, kRadius));
    panel.add<Image>(Image::Look{.colour = faded(kFaint, 0.3f),
                                 .lowerColour = faded(kFaint, 0.1f),
                                 .radius = kRadius,
                                 .outline = 1.0f});
    return panel;
}

Label& addHeading(Object& parent, std::string_view text) {
    return addLabel(parent, text, fromTop(0, 44, 290, 40), {.size = 30, .colour = kText});
}

Object& addTile(Object& parent, const Material& look, const Spot& spot) {
    Object& tile = addBox(parent, "Tile", spot);
    // The radius is a quarter of the height, 10.5 for a tile of 42, so the spot has to give a real
    // height and not a margin as `filling` does.
    tile.add<Image>(shaded(look.colour, spot.size.y * 0.25f));
    addIcon(tile, static_cast<Icon>(look.mark), filling(4, 4, 4), look.markColour);
    return tile;
}

void addTitle(Object& parent, const Spot& spot) {
    Object& title = addBox(parent, "Title", spot);
    for (int hits = 1; hits <= 3; ++hits) {
        const Material look = cubeMaterial(hits);
        // The step runs from -1 to 1, so the cubes are at (-50, -38), (0, -50) and (50, -62),
        // rising to the right since y points downward.
        const auto step = static_cast<float>(hits - 2);
        const Spot place = centred(step * 50, -50 - step * 12, 42, 42);
        addImage(title, place, {.colour = faded(look.colour, 0.35f), .radius = 10, .blur = 14});
        addTile(title, look, place);
    }
    addImage(title, centred(0, 26, 300, 56),
             {.colour = faded(kNight, 0.7f), .radius = 28, .blur = 30});
    addLabel(title, "Kalvire", centred(0, 26, 340, 80), {.size = 70, .colour = kText});
}

// Lays out its contents from the box's own size, which must be in points, not relative to the
// parent. The text goes in last, because `labelOf` looks for it there.
void makeButton(Object& object, const Face& face, std::function<void()> action) {
    const Vec2 size = object.box->size;
    const Colour ink = inkColour(face.tone);
    if (face.tone == Tone::Primary) {
        object.add<Image>(
            Image::Look{.colour = faded(kAqua, 0.3f), .radius = kCornerRadius, .blur = 14});
    }
    object.add<Image>(shaded(plateColour(face.tone), kCornerRadius));
    object.add<Button>(std::move(action));

    const bool hasIcon = face.icon != Icon::None;
    const bool hasText = !face.text.empty();
    const float iconSize = size.y * (hasText ? 0.44f : 0.5f);
    if (hasIcon) {
        // Puts the icon's left edge 18 points inside the button: at 132 by 56 the icon is 24.64
        // wide and its centre is at -35.68, so it begins at -48, where the button begins at -66.
        const float x = hasText ? 18 + (iconSize - size.x) / 2 : 0;
        addIcon(object, face.icon, centred(x, 0, iconSize, iconSize), ink);
    }
    if (hasText) {
        // A short button centres its text in what the icon leaves; a long one, in all of itself.
        const float taken = hasIcon ? iconSize + 18 : 0;
        // At 132 by 56, `taken` is 42.64 and the text gets 73.36 points, with 8 free on either
        // side. A long button keeps the icon's room free on both sides instead, so that its text
        // stays in the middle.
        const Spot spot =
            size.x > 240 ? filling(taken + 8) : centred(taken / 2, 0, size.x - taken - 16, size.y);
        addLabel(object, face.text, spot, {.size = size.y * 0.35f, .colour = ink});
    }
}

Object& addButton(Object& parent, std::string name, const Face& face, const Spot& spot,
                  std::function<void()> action) {
    Object& button = addBox(parent, std::move(name), spot);
    makeButton(button, face, std::move(action));
    return button;
}

Label& labelOf(const Object& button) {
    // Relies on the label being the last child. A button without text, or one given another child
    // later, breaks this.
    return *button.children().back()->get<Label>();
}

SwitchButtons addSwitch(Object& parent, const std::string& name, Face on, Face off,
                        const Spot& spot, const std::function<void(int)>& set) {
    // Overrides whatever tone the caller gave, so that the off state looks muted.
    off.tone = Tone::Muted;
    SwitchButtons buttons{addButton(parent, name, on, spot, [set] { set(0); }),
                          addButton(parent, name, off, spot, [set] { set(1); })};
    buttons.off.add<Image>(
        Image::Look{.colour = kControl, .radius = kCornerRadius, .outline = 2.0f});
    buttons.off.hide();
    return buttons;
}

Popup addPopup(Object& parent, std::string name, float height, Entrance entrance) {
    Object& backing = addBox(parent, std::move(name));
    backing.box->stopsTouches = true;
    backing.add<Image>(Image::Look{.colour = faded(kNight, 0.7f)});
    backing.hide();
    Object& card = addPanel(addColumn(backing), "Card", centred(0, 0, kCardWidth, height));

    const bool surprise = entrance == Entrance::Surprise;
    backing.add<Tween>(surprise ? kSurpriseEntrance : kAskedEntrance,
                       [&backing, &card, surprise](float t) {
                           backing.box->opacity = easeOut(t);
                           // Compares exactly, so a surprise popup takes presses only once the
                           // tween has passed a `t` of 1. One that was asked for takes them
                           // throughout.
                           backing.box->takesPresses = !surprise || t == 1.0f;
                           card.scale = Vec3{0.8f + 0.2f * overshoot(t)};
                       });
    return {backing, card};
}

Object& addList(Object& parent, const Spot& spot, int columns, Vec2 pitch) {
    Object& view = addBox(parent, "List", spot);
    Object& content = addBox(view, "Content");
    view.add<Scroller>(Axis::Vertical, content);
    content.add<Grid>(columns, pitch);
    // Returns the content and not the view, since the grid lays out the content's children and the
    // scroller moves it.
    return content;
}

}  // namespace kalvire
