/*
 * Uses the live game's main menu as a player would, with tabs, drags, wheel and switches, and
 * checks where each of them leads. Pages are numbered from 0 in the order Links, Sound, Play,
 * Levels, Stats, and buttonSelection holds the current one. Several tests relaunch to see that a
 * choice was stored. A bare heard() throws away earlier sounds, so that the next check sees just
 * what follows.
 */
#include "art/sounds.h"
#include "build_settings.h"
#include "engine/ui/button.h"
#include "live_test.h"
#include "playfield/tags.h"

namespace kalvire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public LiveTest {
protected:
    // The second of waiting outlasts the half second that the glide takes.
    void turnTo(const std::string& page) {
        press(page + " tab");
        wait(1.0f);
    }
};

TEST_F(Menu, EveryTabReachesItsPageFromEveryOther) {
    frameLength = 1.0f / 144.0f;  // where the glide covers the least in its half second
    const std::array<std::string, 5> pages{"Links", "Sound", "Play", "Levels", "Stats"};
    for (const std::string& from : pages) {
        for (const std::string& to : pages) {
            turnTo(from);
            heard();
            turnTo(to);
            EXPECT_NEAR(pointOf(*active(to + " page")).x, 0.0f, 0.5f) << from << " to " << to;
            // A press on the tab of the current page stays silent.
            EXPECT_EQ(heard().size(), from == to ? 0U : 1U);
        }
    }
}

TEST_F(Menu, ATabIsNotCutShortByThePressBeforeIt) {
    press("Links tab");
    // The first glide is almost over here, and its end must not stop the one that the next press
    // begins.
    wait(0.46f);
    turnTo("Stats");
    EXPECT_EQ(VariableClass::buttonSelection, 4);
}

TEST_F(Menu, AFlickTurnsOnePageAndADragNeverPresses) {
    const Vec2 play = pointOf(*active("Play"));
    // Each row goes on from the page the last one reached, starting at 2, and a negative length
    // leads to the next page. Over a full second 40 is too short and 250 enough, while a quick 80
    // will do. The quick 340 still turns one page, from 3 to 2.
    for (const auto& [length, seconds, page] : {std::tuple{-40.0f, 1.0f, 2},
                                                {-100.0f, 0.15f, 3},
                                                {340.0f, 0.08f, 2},
                                                {-80.0f, 0.08f, 3},
                                                {-120.0f, 0.25f, 4},
                                                {250.0f, 1.0f, 3}}) {
        drag(play, play + Vec2{length, 0.0f}, seconds);
        wait(1.5f);
        EXPECT_EQ(VariableClass::buttonSelection, page) << length;
    }
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Menu, TheLevelListCoastsCanBeCaughtAndFollowsTheWheel) {
    turnTo("Levels");
    // A reference, so it follows the list as it moves, while caught below is a copy to compare
    // with.
    const float& scrolled = gui().Spacer->position.y;
    const Vec2 onAButton{44.0f, 0.0f};
    heard();
    drag(onAButton, {50.0f, -150.0f}, 0.15f);
    wait(0.2f);
    EXPECT_LT(scrolled, -250.0f);

    // This tap stops the coasting list and must not also press the level button under it.
    tap(onAButton);
    const float caught = scrolled;
    wait(1.0f);
    EXPECT_EQ(scrolled, caught);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(VariableClass::buttonSelection, 3);

    world().input.push(WheelEvent{world().screen().toPixels(onAButton), 100.0f});
    step();
    EXPECT_TRUE(reaches(*gui().Spacer->children().back()));
}

TEST_F(Menu, OnlyUnlockedLevelsAndThoseAfterAStarCanBePlayed) {
    world().preferences.set(keys::levelUnlocked(1), 2);  // anything but 1 is locked
    world().preferences.set(keys::levelUnlocked(3), 1);
    // Index 6 is level 7, whose star makes level 8 playable although no unlock is stored for it.
    // The play button still names level 4, the highest one stored as unlocked.
    world().preferences.set(keys::bestStars(6), 1);
    relaunch();
    waitForMenu();
    EXPECT_TRUE(shows("LEVEL 4"));

    pressLevel(2);
    EXPECT_THAT(heard(), ElementsAre("click", "locked"));
    EXPECT_TRUE(active("MainMenu"));
    pressLevel(8);
    EXPECT_TRUE(shows("Level 8"));
}

TEST_F(Menu, LinksOpenTheirAddresses) {
    turnTo("Links");
    for (const char* link : {"Our photos", "Follow us", "Store page", "Web site"}) press(link);
    // Numbers outside the four links open nothing, so the list below stays at four.
    gui().OutsideLinks(0);
    gui().OutsideLinks(5);
    EXPECT_THAT(device.opened, ElementsAre(settings::kPhotosLink, settings::kSocialLink,
                                           settings::kStoreLink, settings::kWebSiteLink));
}

TEST_F(Menu, TheSwitchesSilenceWhatTheyShouldAndAreRemembered) {
    const auto music = [this] {
        return std::pair{audio.loopVolume(sounds::kMenuMusic),
                         audio.loopVolume(sounds::kGameMusic)};
    };
    EXPECT_EQ(music(), std::pair(1.0f, 0.0f));
    turnTo("Sound");
    press("Music");
    EXPECT_EQ(music(), std::pair(0.0f, 0.0f));
    heard();
    press("Effects");

    relaunch();
    waitForMenu();
    startLevel(1);
    finishWithHits(12);
    wait(2.9f);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(audio.loopVolume(sounds::kCount), 0.0f);
    EXPECT_EQ(music(), std::pair(0.0f, 0.0f));

    press("Retry");
    press("Pause");
    press("Music");
    EXPECT_EQ(music(), std::pair(0.0f, 1.0f));
    EXPECT_EQ(stored(keys::kMusic), 1) << "saved although the game's time stands still";
    press("Effects");
    // Retry, Pause and Music were pressed with the effects off and left no sound; the one click
    // belongs to the press that turns them on.
    EXPECT_THAT(heard(), ElementsAre("click"));
    press("Menu");
    wait(1.0f);
    EXPECT_EQ(music(), std::pair(1.0f, 0.0f));
}

TEST_F(Menu, ItRainsBehindTheMenuOnlyAndTheRainCountsForNothing) {
    const auto raindrops = [this] { return world().findTagged(tags::kPreviewBlock).size(); };
    wait(30.0f);
    // The upper bound shows that drops are also taken away, as they would otherwise pile up over
    // the 30 seconds.
    EXPECT_THAT(raindrops(), testing::AllOf(testing::Gt(5U), testing::Le(42U)));
    EXPECT_EQ(VariableClass::endlessSensor, 0);

    press("Play");
    EXPECT_TRUE(active("burst(Clone)"));
    wait(1.0f);
    EXPECT_EQ(raindrops(), 0U);
    press("Pause");
    press("Menu");
    EXPECT_GT(raindrops(), 0U);
}

TEST_F(Menu, EveryButtonIsLargeEnoughOnASmallPhone) {
    world().resize({.size = {360, 640}});
    forEachObject(world().root(), [&](const Object& object) {
        if (!object.get<Button>()) return;
        // The box is measured in points, so it is scaled to the pixels of this screen before its
        // shorter side is compared.
        const Vec2 size = object.box->size * world().screen().pixelsPerPoint();
        EXPECT_GE(std::min(size.x, size.y), 48.0f) << object.name();
    });
}

}  // namespace
}  // namespace kalvire
