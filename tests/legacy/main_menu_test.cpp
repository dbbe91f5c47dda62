/*
 * Walks through the older front end and the scenes it leads to, and checks that switches, resets
 * and unlocks carry over where they should and that nothing else does. LegacyGame starts at the
 * older menu, and go() returns once the named scene has taken over, so each test has to follow a
 * path of buttons that exist where it stands. stored() gives -1 for a missing key, so an expected
 * 0 or 1 also proves that the value was written.
 */
#include <gtest/gtest.h>

#include "art/sounds.h"
#include "engine/ui/button.h"
#include "flow/gui_manager.h"
#include "flow/level_select_button_new.h"
#include "legacy/legacy_game.h"
#include "progress/preference_keys.h"
#include "rig/live_game.h"
#include "rig/player.h"
#include "state/restart_class.h"
#include "state/variable_class.h"

namespace kalvire {
namespace {

TEST(OlderMenu, TheMusicSwitchHoldsInEverySceneAndAfterARelaunch) {
    LegacyGame game;
    EXPECT_EQ(game.stored(keys::kMusic), 1);
    EXPECT_GT(game.audio.loopVolume(sounds::kMenuMusic), 0.0f);
    game.press("Music");
    EXPECT_EQ(game.audio.loopVolume(sounds::kMenuMusic), 0.0f);

    game.relaunch();
    EXPECT_EQ(game.audio.loopVolume(sounds::kMenuMusic), 0.0f);
    game.go("Prototype", kPrototypeScene);
    EXPECT_EQ(game.audio.loopVolume(sounds::kGameMusic), 0.0f);
    // startRows() begins by pressing Play, so the game has to be back at the older menu first.
    game.go("Menu", kOlderMenuScene);

    game.startRows({"...H..."});
    EXPECT_EQ(game.audio.loopVolume(sounds::kGameMusic), 0.0f);
    game.press("Pause");
    game.press("Music");
    EXPECT_GT(game.audio.loopVolume(sounds::kGameMusic), 0.0f);
    game.go("Menu", kOlderMenuScene);
    EXPECT_GT(game.audio.loopVolume(sounds::kMenuMusic), 0.0f);
    EXPECT_EQ(game.audio.loopVolume(sounds::kGameMusic), 0.0f);
}

TEST(OlderMenu, DeveloperModeOpensTheLiveLevelButtons) {
    // Only 1 means on, so a stored 2 has to read as off.
    LegacyGame game(preferencesWith(keys::kDeveloperMode, 2));
    // Goes to the live game and comes back through its developer panel, so that it starts and ends
    // at the older menu and can be called again after each switch.
    const auto lastLiveLevelIsOpen = [&] {
        game.go("Live game", kLiveGameScene);
        game.step(2);
        const Object& last = *game.world().find<DataController>()->buttonGameObject.back();
        const bool open = last.get<LevelSelectButtonNew>()->unlocked == 1;
        game.press("Developer");
        game.go("Older menu", kOlderMenuScene);
        return open;
    };
    EXPECT_TRUE(game.shows("DEV mode OFF"));
    EXPECT_FALSE(lastLiveLevelIsOpen());

    game.press("Developer mode");
    EXPECT_TRUE(game.shows("DEV mode ON"));
    EXPECT_TRUE(lastLiveLevelIsOpen());

    game.press("Developer mode");
    EXPECT_FALSE(lastLiveLevelIsOpen());
}

TEST(OlderMenu, AResetReachesTheSwitchesAndTheLivePlayButton) {
    LegacyGame game;
    game.press("Developer mode");
    game.go("Live game", kLiveGameScene);
    game.press("Developer");
    game.press("Unlock all");
    EXPECT_TRUE(game.shows("LEVEL " + std::to_string(levelCount())));
    game.go("Older menu", kOlderMenuScene);

    // The live game showed the last level just before, so LEVEL 1 below proves that the reset
    // reached its play button as well.
    game.press("Reset");
    game.wait(1.0f);
    EXPECT_TRUE(game.shows("DEV mode OFF"));
    game.go("Live game", kLiveGameScene);
    game.wait(0.6f);
    EXPECT_TRUE(game.shows("LEVEL 1"));
}

TEST(OlderMenu, NoPressGetsThroughAFade) {
    LegacyGame game;
    game.press("Pattern run");
    // The fade to the pattern run has begun. A tap that got through would open the older levels
    // instead.
    game.tap(*game.active("Play"));
    game.waitUntil([&] { return game.scene() != kOlderMenuScene; }, 1.0f);
    EXPECT_EQ(game.scene(), kPatternRunScene);
    // The new scene is in place, but the fade still covers its buttons.
    EXPECT_FALSE(game.reaches(*game.active("Menu")));
}

TEST(OlderMenu, TheLiveGameInheritsNothingFromTheOtherScenes) {
    LegacyGame game;
    game.startRows({"B.....H"});
    game.press("Pause");
    game.go("Menu", kOlderMenuScene);
    // Leaving from the pause must clear this shared flag, or the next scene would start in the
    // middle of a level change.
    EXPECT_FALSE(RestartClass::changingLevel);

    game.go("Pattern run", kPatternRunScene);
    Player(game, 6.0f).playUntil([&] { return game.active("PatternRunResult") != nullptr; });
    game.go("Menu", kOlderMenuScene);
    game.go("Live game", kLiveGameScene);
    game.wait(3.0f);

    const GuiManager& gui = *game.world().find<GuiManager>();
    // One run was abandoned and another played to its result. Neither may open a result or leave a
    // score in the live game.
    EXPECT_FALSE(gui.winMenu->isActive() || gui.failMenu->isActive());
    EXPECT_EQ(game.stored(keys::bestScore(0)), 0);
}

TEST(DeveloperPanel, ChangesTheDragAndDeletesThePreferences) {
    LegacyGame game(preferencesWith(keys::bestScore(3), 500));
    game.go("Live game", kLiveGameScene);
    for (const char* button : {"Developer", "More drag", "More drag", "Less drag"}) {
        game.press(button);
    }
    // Two steps up and one down make one step up, so the drag began at 5.
    EXPECT_TRUE(game.shows("Drag 6"));
    EXPECT_EQ(VariableClass::dragRate, 6);

    game.press("Delete prefs");
    EXPECT_FALSE(game.world().preferences.has(keys::bestScore(3)));
    game.press("Close");
    EXPECT_FALSE(game.active("DeveloperPanel"));
}

TEST(LegacyScenes, EveryControlIsLargeEnoughAndOnTheSmallestScreen) {
    LegacyGame game;
    // Set once before the loop; the size belongs to the world and holds while the scenes change.
    game.world().resize({.size = kSmallestScreen});
    for (const LegacyScene scene : {kOlderMenuScene, kOlderLevelScene, kPatternRunScene,
                                    kPrototypeScene, kPrototypeEndScene}) {
        game.world().scenes.load(scene);
        game.wait(1.0f);
        forEachObject(game.world().root(), [&](const Object& object) {
            if (!object.get<Button>()) return;
            SCOPED_TRACE(object.name() + " in scene " + std::to_string(scene));
            // Cut to the screen first, so that a button that is large but partly outside is judged
            // by the part a finger can reach.
            const Vec2 seen = placementOf(object).area.within(game.world().screen().area()).size();
            EXPECT_GE(std::min(seen.x, seen.y), 52.0f);
        });
    }
}

}  // namespace
}  // namespace kalvire
