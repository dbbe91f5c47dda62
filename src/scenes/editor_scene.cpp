// From the top: the file, how the last write went, the row controls, the grid and the history.
// With the newest row right under the grid, the two look as the level will when it falls.
#include "scenes/editor_scene.h"

#include "art/game_atlas.h"
#include "editor/map_builder.h"
#include "engine/animation.h"
#include "engine/world.h"
#include "scenes/field.h"
#include "scenes/materials.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

// Points.
constexpr float kLaneWidth = 52.0f;  // the least that a finger needs
constexpr float kLanePitch = 54.0f;
// From the left edge of the first lane to the right edge of the last, with 2 points between
// neighbours.
constexpr float kWidth = (kLanes - 1) * kLanePitch + kLaneWidth;
// The history's side margin is half of the difference, and must not turn negative.
static_assert(kWidth < kColumnWidth);
constexpr float kGap = 8.0f;
constexpr float kHistoryTile = 38.0f;
constexpr float kHistoryPitch = 44.0f;

// The middles of the bands, and the top of the history, in points from the top.
constexpr float kFileY = 38.0f;
constexpr float kStatusY = 100.0f;
constexpr float kControlsY = 162.0f;
constexpr float kGridY = 294.0f;
constexpr float kHistoryTop = 330.0f;

/// The looks of the lane values from 1 up.
constexpr std::array<Material, kLaneValues - 1> kCubeLooks{kOneHit, kTwoHits, kThreeHits, kBomb,
                                                           kHeal};

// The x of a lane's middle, counted from the column's middle. The grid and the history both use
// it, which keeps a lane's tiles in one line.
float laneX(int index) {
    return static_cast<float>(kFirstLane + index) * kLanePitch;
}

/// All that a lane can show, hidden.
LaneBlocks addLaneBlocks(Object& parent, const Spot& spot, Image& empty) {
    // The blocks are indexed by lane value: 0 is the `empty` picture, and the tiles follow from 1,
    // hence the `value - 1` into the looks.
    LaneBlocks blocks{empty.object()};
    for (int value = 1; value < kLaneValues; ++value) {
        blocks[value] = addTile(parent, kCubeLooks[value - 1], spot);
    }
    for (const Ref<Object>& block : blocks) block->hide();
    return blocks;
}

/// The keyboard always types here, so the caret always blinks.
TextField& addNumberField(Object& column, const Spot& spot) {
    static constexpr float kEm = 20.0f;
    static constexpr float kTextStart = 68.0f;
    // In a box 200 wide the text starts at 68 - 100 = -32 and has 200 - 68 - 14 = 118 points of
    // room, so it ends 14 short of the right edge.
    const float left = kTextStart - spot.size.x / 2;
    const float room = spot.size.x - kTextStart - 14;
    const Spot textSpot = centred(left + room / 2, 0, room, 30);

    Object& box = addBox(column, "Number", spot);
    box.add<Image>(Image::Look{.colour = kNight, .radius = 10});
    box.add<Image>(Image::Look{.colour = faded(kAqua, 0.7f), .radius = 10, .outline = 1.5f});
    addLabel(box, "Level", centred(left - 32, 0, 52, 30), {.size = kEm, .colour = kFaint});
    Label& hint =
        addLabel(box, " type a number", textSpot,
                 {.size = 15, .colour = faded(kFaint, 0.6f), .align = Label::Align::Left});
    auto& field = box.add<TextField>(
        addLabel(box, "", textSpot, {.size = kEm, .colour = kText, .align = Label::Align::Left}));

    Image& caret = addImage(box, centred(left, 0, 2, 24), {.colour = kAqua, .radius = 1});
    // Lit for the first 0.6 of each second.
    box.add<Tween>(
        1.0f, [&caret](float t) { caret.setAlpha(t < 0.6f ? 1.0f : 0.0f); }, Tween::Play::Loop);
    box.add<EachFrame>([&field, &hint, &caret, left, room] {
        hint.object().setShown(field.text().empty());
        // A text that is too long shrinks to fit.
        const float typed = std::min(gameAtlas().widthOf(field.text()) * kEm, room);
        // The caret is 2 wide and placed by its middle, so 1 more point puts it just after the
        // text. As `typed` never exceeds `room`, it stays in the box.
        caret.object().position.x = left + typed + 1;
    });
    return field;
}

// The number field takes the width that the two buttons and their gaps leave. With a width of 300
// it would be 300 - 2 * 92 = 116 wide, and the buttons would start 8 points after it and after
// each other.
void addFileBar(Object& column, MapBuilder& builder) {
    constexpr float kButton = 84.0f;
    constexpr float kField = kWidth - 2 * (kButton + kGap);
    constexpr float kLastX = (kWidth - kButton) / 2;
    builder.currentLevelTextInput =
        addNumberField(column, fromTop((kField - kWidth) / 2, kFileY, kField, kControlSize));
    addButton(column, "Create", {.text = "Create"},
              fromTop(kLastX - kButton - kGap, kFileY, kButton, kControlSize),
              [&builder] { builder.CreateFile(); });
    addButton(column, "Finish", {.text = "Finish"}, fromTop(kLastX, kFileY, kButton, kControlSize),
              [&builder] { builder.FinishFile(); });
}

void addStatus(Object& column, MapBuilder& builder) {
    Object& status = addBox(column, "Status", fromTop(0, kStatusY, kWidth, 52));
    auto& plate = status.add<Image>(Image::Look{.colour = kFaint, .radius = 10});
    Image& icon = addIcon(status, Icon::Levels, centred(24 - kWidth / 2, 0, 22, 22), kFaint);
    Label& headline =
        addLabel(status, "Type a level number and press Create", centred(18, -10, kWidth - 56, 20),
                 {.size = 16, .colour = kText, .align = Label::Align::Left});
    Label& detail = addLabel(status, "Then tap the lanes to choose cubes, and add the row",
                             centred(18, 11, kWidth - 56, 18),
                             {.size = 13, .colour = kFaint, .align = Label::Align::Left});
    // Fades the plate from half strength to a faint tint. `showReport` hides and shows the status
    // to run this again.
    status.add<Tween>(0.5f, [&plate](float t) { plate.setAlpha(std::lerp(0.5f, 0.16f, t)); });

    // The captures by reference work after this function returns because each name is itself a
    // reference to an object of the scene. A plain local captured like this would dangle.
    builder.showReport = [&](const MapBuilder::Report& report) {
        plate.look.colour = icon.look.colour = report.failed ? kCoral : kMint;
        icon.look.sprite = spriteOf(report.failed ? Icon::Cross : Icon::Check);
        headline.setText(report.headline);
        detail.setText(report.detail);
        // Flashes anew, so that a report that reads like the last is still seen to be new.
        status.hide();
        status.show();
    };
}

// Lays out six buttons in two rows of three, all driven by one table. An entry's action takes the
// builder as an argument, since a lambda that captures could not become a plain function pointer.
void addRowControls(Object& column, MapBuilder& builder) {
    struct Control {
        std::string_view text;
        void (*action)(MapBuilder&);
        Tone tone = Tone::Plain;
    };
    // Must be static: the click handlers keep a reference to their entry long after this function
    // has returned.
    static constexpr std::array kControls{
        Control{"Skip row", [](MapBuilder& map) { map.SkipLine(); }},
        Control{"Boss", [](MapBuilder& map) { map.AddBoss(); }},
        Control{"Mega boss", [](MapBuilder& map) { map.AddMegaBoss(); }},
        Control{"Clear row", [](MapBuilder& map) { map.ResetNumber(); }},
        Control{"Add & keep", [](MapBuilder& map) { map.AddLine(false); }},
        Control{"Add row", [](MapBuilder& map) { map.AddLine(true); }, Tone::Primary},
    };
    constexpr int kAcross = 3;
    // The extra gap in the width makes three buttons and the two gaps between them fill `kWidth`
    // exactly.
    constexpr Vec2 kPitch{(kWidth + kGap) / kAcross, kControlSize + kGap};
    for (int i = 0; i < std::ssize(kControls); ++i) {
        const Control& control = kControls[i];
        // Entry 4 gives 4 % 3 - 1 = 0 and 4 / 3 = 1: the middle of the second row.
        const Vec2 offset = Vec2{i % kAcross - 1, i / kAcross} * kPitch;
        addButton(column, std::string(control.text), {.text = control.text, .tone = control.tone},
                  fromTop(offset.x, kControlsY + offset.y, kPitch.x - kGap, kControlSize),
                  [&builder, &control] { control.action(builder); });
    }
}

// The blocks are written through the builder's own lane pointers, so it can switch what a lane
// shows. The handler copies `i`, which changes with the loop.
void addGrid(Object& column, MapBuilder& builder) {
    for (int i = 0; i < kLanes; ++i) {
        Object& lane = addButton(column, "Lane " + std::to_string(i), {.tone = Tone::Muted},
                                 fromTop(laneX(i), kGridY, kLaneWidth, kControlSize),
                                 [&builder, i] { builder.IncreaseNumber(i); });
        lane.add<Image>(Image::Look{.colour = kControl, .radius = kCornerRadius, .outline = 2});
        *builder.lanes()[i] = addLaneBlocks(
            lane, centred(0, 0, 42, 42), addIcon(lane, Icon::Plus, centred(0, 0, 16, 16), kFaint));
    }
}

// Wraps `fill` in a template, so the contents are built anew for each row made from it.
Template historyRow(std::string_view name, const Template::Build& fill) {
    return {name, [fill](Object& row) {
                moveTo(row, centred(0, 0, kWidth, kHistoryPitch));
                row.box->clipsChildren = true;  // so that one out of sight costs nothing to draw
                fill(row);
            }};
}

// The dot takes the place that the plus sign has in the grid: what a lane shows for value 0.
void fillWithLanes(Object& row) {
    auto& updater = row.add<PreviewLineUpdater>();
    for (int i = 0; i < kLanes; ++i) {
        Image& dot = addImage(row, centred(laneX(i), 0, 6, 6),
                              {.colour = faded(kFaint, 0.35f), .radius = 3});
        *updater.lanes()[i] =
            addLaneBlocks(row, centred(laneX(i), 0, kHistoryTile, kHistoryTile), dot);
    }
}

// As wide as the tiles of that many neighbouring lanes: 2 * 54 + 38 = 146 for three lanes, 4 * 54
// + 38 = 254 for five.
Template bossRow(std::string_view name, const Material& look, float lanes) {
    return historyRow(name, [look, lanes](Object& row) {
        addTile(row, look, centred(0, 0, (lanes - 1) * kLanePitch + kHistoryTile, kHistoryTile));
    });
}

void addHistory(Object& column, MapBuilder& builder) {
    Object& panel =
        addPanel(column, "History", filling((kColumnWidth - kWidth) / 2, kHistoryTop, kGap));
    Label& hint = addLabel(panel, "Added rows show here, the newest on top", filling(20),
                           {.size = 15, .colour = faded(kFaint, 0.6f)});
    panel.add<EachFrame>(
        [&hint, &builder] { hint.object().setShown(builder.previewPrefabs.empty()); });

    // The cell size given here has to match the size that `historyRow` gives its rows, or they
    // would overlap or stand apart.
    builder.lineCreationArea = addList(panel, filling(0, kGap, kGap), 1, {kWidth, kHistoryPitch});
    builder.previewLinePrefab = historyRow("previewLine", fillWithLanes);
    builder.previewLineBoss = bossRow("previewLineBoss", kBoss, 3);
    builder.previewLineMegaBoss = bossRow("previewLineMegaBoss", kMegaBoss, 5);
}

// The builder comes before the controls, as each of them keeps a reference to it and several fill
// in its fields. The bands have fixed heights, so the order of the calls does not decide where
// they stand.
void buildEditorScene(World& world) {
    addNight(world);
    auto& builder = world.addObject("MapBuilder").add<MapBuilder>();
    Object& column = addColumn(world.root(), "Editor");
    addFileBar(column, builder);
    addStatus(column, builder);
    addRowControls(column, builder);
    addGrid(column, builder);
    addHistory(column, builder);
}

}  // namespace

// The atlas is the one that `addNumberField` measures typed text with; another would put the caret
// in the wrong place.
Program editorProgram() {
    return {
        .title = "Kalvire editor",
        .scenes = {{"Editor", buildEditorScene}},
        .atlas = gameAtlas(),
        .clips = {},
    };
}

}  // namespace kalvire
