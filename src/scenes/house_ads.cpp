/*
 * Adds the advertising components and the game's own views for them, a banner strip and a popup.
 * Both views poll the world's advertising service each frame instead of being told of changes. The
 * banner appears and goes by itself, while the popup has to be shown by its owner and then reports
 * through `closeContent` how it ended.
 */
#include "scenes/house_ads.h"

#include "ads/ad_components.h"
#include "engine/animation.h"
#include "engine/world.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

constexpr std::string_view kSlogan = "Kalvire: 100 levels to beat";
constexpr float kBannerRoom = 56.0f;      // points
constexpr float kPlacementLength = 5.0f;  // seconds

}  // namespace

void addAdComponents(World& world) {
    world.addObject("AdBanner").add<AdBanner>();
    world.addObject("AdController").add<AdController>();
    world.addObject("AdService").add<AdServiceScript>();
}

void addHouseBanner(Object& column, const std::function<void(float)>& makeRoom) {
    Object& banner = addPanel(column, "Banner", fromTop(0, kBannerRoom / 2 + 4, 250, 48));
    Label& label = addLabel(banner, kSlogan, filling(14), {.size = 17, .colour = palette::kGold});
    banner.hide();
    banner.add<ActivityWatch>([makeRoom, &label](bool shown) {
        label.setText(label.world().advertising.showsTestBanner() ? "Test banner" : kSlogan);
        makeRoom(shown ? kBannerRoom : 0.0f);
    });
    // This sits on the column and not on the banner, so that it still runs while the banner is
    // hidden and can bring it back.
    column.add<EachFrame>(
        [&banner] { banner.setShown(banner.world().advertising.bannerShowing()); });
}

Object& addHousePlacement(Object& screens) {
    Advertising& service = screens.world().advertising;
    const Popup popup = addPopup(screens, "Placement", 220, Entrance::Asked);
    Label& heading = addHeading(popup.card, "");
    addLabel(popup.card, kSlogan, fromTop(0, 96, 290, 30), {.size = 20, .colour = palette::kGold});
    addButton(popup.card, "Close", {Icon::Cross, "Close"},
              fromBottom(0, 54, kCardRow, kControlSize),
              [&service] { service.closeContent(Advertising::Result::Skipped); });

    // Only a run through all five seconds counts as finished; the button above ends it early as
    // skipped.
    popup.card.add<Tween>(kPlacementLength, [&service, &heading](float t) {
        heading.setText(service.showsTestContent() ? "Test advertisement" : "Advertisement");
        if (t == 1.0f) service.closeContent(Advertising::Result::Finished);
    });
    // The popup is captured by value, because the local variable is gone once this function
    // returns.
    popup.card.add<EachFrame>(
        [&service, popup] { popup.backing.setShown(service.contentShowing()); });
    return popup.backing;
}

}  // namespace kalvire
