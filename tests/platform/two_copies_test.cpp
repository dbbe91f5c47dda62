// Two copies of the game on one progress file. A process has one world at a time, so the older copy
// opens and reads the file first, and gets its world only when the newer one has left.
#include <gtest/gtest.h>

#include "platform/desktop/sqlite_storage.h"
#include "platform/temporary_folder.h"
#include "progress/preference_keys.h"
#include "rig/live_game.h"
#include "rig/player.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/live_scenes.h"
#include "state/variable_class.h"

namespace kalvire {
namespace {

/// A copy whose player does this, and leaves.
using Visit = std::function<void(Storage&)>;

// The world is built on the given storage and is gone when the visit returns, which makes room for
// the next copy's. The function is captured by value, since the visit outlives the argument.
Visit inTheGame(const std::function<void(LiveGame&)>& play) {
    return [play](Storage& storage) {
        LiveGame game(storage);
        play(game);
        game.world().saveStores();
    };
}

void hit(LiveGame& game, int cubes) {
    Player(game, 20.0f).playUntil([&] { return VariableClass::currentHits == cubes; });
}

Visit level1(int hits) {
    return inTheGame([hits](LiveGame& game) {
        game.startLevel(1);
        hit(game, hits);
        game.waitUntil([&] { return game.showsResult(); });
    });
}

Visit endless(int hits) {
    return inTheGame([hits](LiveGame& game) {
        game.startEndless();
        hit(game, hits);
        // The offer comes before the result and has to be answered to get there.
        game.waitUntil([&] { return game.showsOffer(); });
        game.press("Continue");
        game.waitUntil([&] { return game.showsResult(); });
    });
}

Visit pressing(const std::vector<std::string_view>& buttons) {
    return inTheGame([buttons](LiveGame& game) {
        for (const std::string_view button : buttons) game.press(button);
    });
}

void neverConsents(Storage& storage) {
    // Nothing is pressed, yet the stores are saved on leaving, which must not undo what the newer
    // copy wrote.
    Rig(kalvireProgram(), storage).world().saveStores();
}

void resets(Storage& storage) {
    Rig legacy(legacyProgram(), storage);
    legacy.press("Reset");
    legacy.wait(1.0f);
    legacy.press("Play");  // which makes the keys again
    legacy.wait(1.0f);
    legacy.world().saveStores();
}

TEST(TwoCopies, TheOlderOneUndoesNothingUnlessThePlayerAsksForIt) {
    using Figures = std::map<std::string, int>;
    struct Case {
        const char* name;
        Visit newer, older;
        Figures preferences, cloud;
    };
    // Index 0 is level 1 and index 1 is level 2. A hit is worth 20 points, so 14 hits make the 280
    // expected below.
    const auto level1With = [](int stars, int best, int unlocked) {
        return Figures{{keys::bestStars(0), stars},
                       {keys::bestScore(0), best},
                       {keys::levelUnlocked(1), unlocked}};
    };
    const Visit silence = pressing({"Sound tab", "Music", "Effects"});
    // In the level cases the better visit counts, whichever came first: 9 hits would be 180
    // points. An endless run of 10 hits likewise keeps its 200 against one of 2. In the switch
    // case the older copy presses Music twice, so its 1 stands, while the effects, which it leaves
    // alone, stay off. A reset clears level 1 but not the hits counted in the cloud store.
    const Case cases[] = {
        {"only consents", level1(14), pressing({}), level1With(3, 280, 1), {}},
        {"a worse level", level1(14), level1(9), level1With(3, 280, 1), {{"hitTaps", 14}}},
        {"a better level", level1(9), level1(14), level1With(3, 280, 1), {{"hitTaps", 14}}},
        {"a worse run",
         endless(10),
         endless(2),
         {},
         {{"endlessHighScore", 200},
          {"leaderboard LeaderboardCloud", 200},
          {"tapFrenzyHighScore", 10},
          {"blocksDestroyedScore", 10}}},
        {"never consents", silence, neverConsents, {{"FirstTime", 0}}, {}},
        {"one switch off and on",
         silence,
         pressing({"Sound tab", "Music", "Music"}),
         {{"Music", 1}, {"Audio", 0}},
         {}},
        {"a reset", level1(14), resets, level1With(0, 0, 0), {{"hitTaps", 14}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TemporaryFolder folder;
        RecordingDevice device;
        // Opened before the newer copy plays, so the older one starts its visit with an outdated
        // view of the file.
        SqliteStorage older(folder.path, device);
        {
            SqliteStorage newer(folder.path, device);
            each.newer(newer);
        }
        each.older(older);

        SqliteStorage next(folder.path, device);
        for (const auto& [name, figures] :
             {std::pair{"preferences", each.preferences}, std::pair{"cloud", each.cloud}}) {
            Store store(next, name);
            for (const auto& [key, figure] : figures) {
                // Just the listed figures are compared. A missing key equals none of them, not
                // even 0.
                EXPECT_EQ(valueAs<int>(store.get(key)), figure) << key;
            }
        }
        EXPECT_TRUE(device.logged.empty());
    }
}

}  // namespace
}  // namespace kalvire
