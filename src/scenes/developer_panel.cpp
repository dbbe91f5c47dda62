// The developer's controls over the main menu of the game scene.
#include "ads/ad_components.h"
#include "engine/world.h"
#include "flow/gui_manager.h"
#include "progress/data_controller.h"
#include "scenes/house_ads.h"
#include "scenes/live_scenes.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

// Rows stand 66 points apart, so row 4 is at 110 + 4 * 66 = 374; `x` counts from the middle.
Spot cell(int row, float x, float width) {
    return fromTop(x, 110 + static_cast<float>(row) * 66, width, kControlSize);
}

// The label reads the rate anew each frame, so the buttons need not tell it of a change.
void addDragControls(Object& card, GuiManager& gui, int row) {
    Label& drag = addLabel(card, "", cell(row, 0, 150), {.size = 20, .colour = palette::kText});
    drag.object().add<EachFrame>(
        [&drag, &gui] { drag.setText("Drag " + std::to_string(gui.devDragRate)); });
    addButton(card, "Less drag", {Icon::Minus}, cell(row, -119, kControlSize),
              [&gui] { gui.DevDragReduce(); });
    addButton(card, "More drag", {Icon::Plus}, cell(row, 119, kControlSize),
              [&gui] { gui.DevDragIncrease(); });
}

}  // namespace

void addDeveloperPanel(GuiManager& gui) {
    World& world = gui.world();
    Object& menu = *gui.mainMenu;
    Object& column = addColumn(menu);
    const Popup panel = addPopup(menu, "DeveloperPanel", 424, Entrance::Asked);
    // The handler holds a copy of `panel`, because the local one is gone by the time of a tap.
    addButton(column, "Developer", {.text = "DEV"}, inHud(kCornerX + 6),
              [panel] { panel.backing.show(); });
    Object& placement = addHousePlacement(menu);

    addHeading(panel.card, "Developer");
    // `side` is -1 or 1. Buttons 142 wide with middles at -76 and 76 leave 10 points between them.
    // The click handler copies `action`, since the reference ends with this call.
    const auto add = [&](int row, float side, std::string_view text,
                         const std::function<void()>& action) {
        addButton(panel.card, std::string(text), {.text = text}, cell(row, side * 76, 142),
                  [&gui, action] {
                      gui.buttonNoise();
                      action();
                  });
    };
    add(0, -1, "Unlock all", [&gui] { gui.unlockAllLevels(); });
    add(0, +1, "Delete prefs", [&gui] { gui.dataCont->DeletePlayerPrefs(); });
    add(1, -1, "Show banner", [] { AdBanner::instance->BannerAdShow(); });
    add(1, +1, "Hide banner", [] { AdBanner::instance->BannerAdHide(); });
    // The order counts: the placement follows what the advertising reports after the call, not
    // before it.
    add(2, -1, "Placement", [&world, &placement] {
        AdController::instance->BannerAdCode();
        placement.setShown(world.advertising.contentShowing());
    });
    // Looked up at the tap, not when the panel is built.
    add(2, +1, "Test ads", [&world] { world.find<AdServiceScript>()->StartScript(); });
    addDragControls(panel.card, gui, 3);
    add(4, -1, "Older menu", [&world] { world.scenes.load(0); });
    add(4, +1, "Close", [panel] { panel.backing.hide(); });
}

}  // namespace kalvire
