/*
 * Checks the advertising components through the developer's panel: that the first instances
 * survive changes of scene, that a placement gives time back when it ends, and that test mode
 * reaches the advertisement. Each test starts with the panel open, as the fixture's constructor
 * goes to the live game and presses its button.
 */
#include "ads/ad_components.h"

#include <gtest/gtest.h>

#include "legacy/legacy_game.h"

namespace kalvire {
namespace {

/// The developer's panel has the only controls that call the advertising components.
class AdComponents : public testing::Test {
protected:
    AdComponents() { openPanel(); }

    void openPanel() {
        game.go("Live game", kLiveGameScene);
        game.press("Developer");
    }

    LegacyGame game;
};

TEST_F(AdComponents, TheFirstInstancesAndTheirBannerOutliveTheScene) {
    const AdBanner* banner = AdBanner::instance.get();
    const AdController* controller = AdController::instance.get();
    EXPECT_FALSE(game.active("Banner"));
    game.press("Show banner");
    EXPECT_TRUE(game.active("Banner"));

    game.go("Older menu", kOlderMenuScene);
    openPanel();
    // Coming back loads the scene a second time. The lists show that one instance of each is left,
    // and the pointers below that it is the first.
    EXPECT_EQ(game.all<AdBanner>(), std::vector{AdBanner::instance.get()});
    EXPECT_EQ(game.all<AdController>(), std::vector{AdController::instance.get()});
    EXPECT_EQ(AdBanner::instance.get(), banner);
    EXPECT_EQ(AdController::instance.get(), controller);

    EXPECT_TRUE(game.active("Banner"));
    game.press("Hide banner");
    EXPECT_FALSE(game.active("Banner"));
}

TEST_F(AdComponents, TimeRunsAgainAfterAPlacementWhetherSkippedOrWatched) {
    for (const bool skips : {true, false}) {
        // Stopped beforehand, so that the scale of 1 at the end must come from the placement's
        // ending.
        game.world().time.scale = 0.0f;
        game.press("Placement");
        game.wait(1.0f);
        EXPECT_TRUE(game.shows("Advertisement"));
        EXPECT_FALSE(game.reaches(*game.active("Older menu")));
        EXPECT_EQ(game.world().time.scale, 0.0f);

        skips ? game.press("Close") : game.wait(4.1f);
        game.step();
        EXPECT_FALSE(game.shows("Advertisement"));
        EXPECT_EQ(game.world().time.scale, 1.0f);
    }
}

TEST_F(AdComponents, TheServiceScriptAsksForTestAdvertisements) {
    game.press("Test ads");
    game.press("Placement");
    game.step();
    EXPECT_TRUE(game.shows("Test advertisement"));
}

}  // namespace
}  // namespace kalvire
