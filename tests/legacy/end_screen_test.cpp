/*
 * Plays the prototype to its end screen and checks which highscore it announces and stores, with
 * nothing saved and with a higher score saved.
 */
#include <gtest/gtest.h>

#include "legacy/legacy_game.h"
#include "progress/preference_keys.h"

namespace kalvire {
namespace {

// Nobody plays, so a cube that lands untouched ends the game and brings the end scene.
void letACubeLand(LegacyGame& game) {
    game.waitUntil([&] { return game.scene() == kPrototypeEndScene; }, 10.0f);
}

TEST(PrototypeEnd, OnlyTheFirstGameSetsAHighscore) {
    LegacyGame game;
    game.go("Prototype", kPrototypeScene);
    game.press("+20");
    letACubeLand(game);
    EXPECT_TRUE(game.shows("New Highscore:"));
    // The +20 does not reach the stored score, which is 1. The second game does not beat that and
    // so announces no new highscore.
    EXPECT_EQ(game.stored(keys::kPrototypeHighScore), 1);

    game.go("Play again", kPrototypeScene);
    game.press("+1");
    EXPECT_TRUE(game.shows("Score: 1"));
    letACubeLand(game);
    EXPECT_TRUE(game.shows("Highscore:"));
    game.press("Quit");
    EXPECT_TRUE(game.device.hasQuit);
}

TEST(PrototypeEnd, AHigherStoredScoreStays) {
    LegacyGame game(preferencesWith(keys::kPrototypeHighScore, 7));
    game.go("Prototype", kPrototypeScene);
    letACubeLand(game);
    EXPECT_TRUE(game.shows("1") && game.shows("Highscore:") && game.shows("7"));
    game.go("Menu", kOlderMenuScene);
    EXPECT_EQ(game.stored(keys::kPrototypeHighScore), 7);
}

}  // namespace
}  // namespace kalvire
