// The pieces that every screen is made of, in the game's look. All lengths are in points.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "art/icons.h"
#include "art/palette.h"
#include "engine/model.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kalvire {

/// Screens are laid out in a column this wide, and at least `kSmallestScreen.y` high.
constexpr float kColumnWidth = kSmallestScreen.x;
/// Keeps controls 48 across even where a small phone shrinks the column to 360.
constexpr float kControlSize = 56.0f;
constexpr float kCornerRadius = 18.0f;

/// Where a box goes in its parent. Offsets are those of its centre, with y downward.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;
    Vec2 size;
};

/// Measured from the middle of the parent, of its top edge or of its bottom edge.
constexpr Spot centred(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}
constexpr Spot fromTop(float x, float y, float width, float height) {
    return {{0.5f, 0.0f}, {0.5f, 0.0f}, {x, y}, {width, height}};
}
constexpr Spot fromBottom(float x, float y, float width, float height) {
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {x, -y}, {width, height}};
}

/// All of the parent but for some margins.
constexpr Spot filling(float sides = 0.0f, float top = 0.0f, float bottom = 0.0f) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, (top - bottom) / 2}, {-2 * sides, -top - bottom}};
}

constexpr float kHudHeight = 72.0f;  ///< the room for a score and controls above the field
constexpr float kCornerX = 154.0f;   ///< from the middle of the column to a control at its side
constexpr float kCardRow = 278.0f;   ///< the width of a card's row of buttons

/// A place in the strip above the field.
constexpr Spot inHud(float x, float width = kControlSize) {
    return fromTop(x, kHudHeight / 2, width, kControlSize);
}

/// The left or right half of a card's row of buttons.
constexpr Spot leftOfRow(float aboveBottom) {
    return fromBottom(-73, aboveBottom, 132, kControlSize);
}
constexpr Spot rightOfRow(float aboveBottom) {
    return fromBottom(73, aboveBottom, 132, kControlSize);
}

void moveTo(Object& object, const Spot& spot);
Object& addBox(Object& parent, std::string name, const Spot& spot = filling());
/// The column in the middle of the screen, clear of notches.
Object& addColumn(Object& parent, std::string name = "Column");

Label& addLabel(Object& parent, std::string_view text, const Spot& spot, const Label::Style& style);
Image& addImage(Object& parent, const Spot& spot, const Image::Look& look);
Image& addIcon(Object& parent, Icon icon, const Spot& spot, Colour colour = palette::kText);
/// A rounded plate for other things to stand on.
Object& addPanel(Object& parent, std::string name, const Spot& spot);
/// A heading at the top of a page or card.
Label& addHeading(Object& parent, std::string_view text);
/// A cube as seen from the front.
Object& addTile(Object& parent, const Material& look, const Spot& spot);
/// The game's name under its three cubes.
void addTitle(Object& parent, const Spot& spot);

enum class Tone { Plain, Primary, Muted };

/// What a button shows: an icon, a text or both. Without either it is left for the caller to fill.
struct Face {
    Icon icon = Icon::None;
    std::string_view text{};
    Tone tone = Tone::Plain;
};

/// Makes an object that has a box into a button.
void makeButton(Object& object, const Face& face, std::function<void()> action);
/// The name is what tests and the simulated player find the button by.
Object& addButton(Object& parent, std::string name, const Face& face, const Spot& spot,
                  std::function<void()> action);
/// The label of a button whose face has a text.
Label& labelOf(const Object& button);

/// Two buttons in one spot, of which the game shows one: pressing either asks for the other state.
struct SwitchButtons {
    Object& on;
    Object& off;
};
SwitchButtons addSwitch(Object& parent, const std::string& name, Face on, Face off,
                        const Spot& spot, const std::function<void(int)>& set);

/// How soon a popup takes presses.
enum class Entrance {
    Asked,     ///< the player has asked for it: at once
    Surprise,  ///< it may come up under a tapping finger: only when it has animated in
};

/// A card over a backing that dims and blocks all that is under it. The backing starts hidden.
struct Popup {
    Object& backing;
    Object& card;
};
constexpr float kCardWidth = 334.0f;
Popup addPopup(Object& parent, std::string name, float height, Entrance entrance);

/// A list that scrolls vertically. Returns the object whose children it lays out.
Object& addList(Object& parent, const Spot& spot, int columns, Vec2 pitch);

/// Tells a function each time its object becomes active or stops being so.
class ActivityWatch : public Component {
public:
    explicit ActivityWatch(std::function<void(bool)> changed) : changed_(std::move(changed)) {}

    void onShow() override { changed_(true); }
    void onHide() override { changed_(false); }

private:
    std::function<void(bool)> changed_;
};

/// Runs a function once in each frame.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> step) : step_(std::move(step)) {}

    void onFrame() override { step_(); }

private:
    std::function<void()> step_;
};

}  // namespace kalvire
