/*
 * Checks what preferences and cloud values write to storage, and what a later launch reads back.
 * The rig's storage outlives a relaunch and can be made to refuse writes, and a test can change
 * its contents directly to play another copy of the game. A relaunch brings a new world, so code
 * after it goes through rig.world().
 */
#include <limits>

#include "engine/empty_world.h"

namespace kalvire {
namespace {

using Stores = EmptyWorld;

TEST_F(Stores, ASaveWritesOnlyWhatDiffersAndTriesAgainAfterAFailure) {
    Preferences& preferences = world.preferences;
    preferences.set("kept", 1);
    preferences.set("changed", 1);
    rig.storage.writable = false;
    preferences.save();
    rig.storage.writable = true;
    preferences.save();
    // Counted by value, not by save: the refused attempt adds nothing, and the next one writes
    // both values.
    EXPECT_EQ(rig.storage.writes, 2U);

    preferences.set("kept", 5);
    // Back at the saved 1, so of the three changes here just "changed" is written. Reading a
    // missing key adds nothing, and the second save finds nothing left.
    preferences.set("kept", 1);
    preferences.set("changed", 2);
    preferences.get("missing");
    preferences.save();
    preferences.save();
    EXPECT_EQ(rig.storage.writes, 3U);

    preferences.deleteAll();
    rig.relaunch();
    EXPECT_FALSE(rig.world().preferences.has("kept"));
}

// A scale of 0 stops the game's time, so the wait before the next attempt has to run on real time.
// It lies between 1 and 3.1 seconds.
TEST_F(Stores, AFailedSaveIsRepeatedAfterAWhileEvenInAPause) {
    world.time.scale = 0.0f;
    world.preferences.set("switch", 0);
    rig.storage.writable = false;
    rig.step();
    rig.storage.writable = true;
    rig.wait(1.0f);
    EXPECT_EQ(rig.storage.writes, 0U);
    rig.wait(2.1f);
    EXPECT_EQ(rig.storage.writes, 1U);
}

TEST_F(Stores, ASaveMergesWithWhatAnotherCopyHasSavedUnlessAllWasDeleted) {
    Preferences& preferences = world.preferences;
    Storage::Values& stored = rig.storage.stores["preferences"];
    // Against these stored values a raise to 5 yields to 9, and a default of 1 yields to the
    // stored 0. The explicit set of "chosen" wins, and the getOrCreate after it must not turn it
    // back into a mere default.
    stored = {{"best", 9}, {"default", 0}, {"chosen", 0}, {"theirs", 1}};
    preferences.raise("best", 5);
    preferences.getOrCreate("default", 1);
    preferences.set("chosen", 1);
    preferences.getOrCreate("chosen", 1);
    preferences.save();
    EXPECT_EQ(stored, (Storage::Values{{"best", 9}, {"default", 0}, {"chosen", 1}, {"theirs", 1}}));

    preferences.deleteAll();
    preferences.raise("best", 0);
    preferences.getOrCreate("chosen", 0);
    preferences.save();
    // After deleteAll nothing stored is merged: "default" and "theirs" vanish, and a raise to 0
    // stands although 9 was stored.
    EXPECT_EQ(stored, (Storage::Values{{"best", 0}, {"chosen", 0}}));

    stored["best"] = 7;  // the deletion is over
    preferences.raise("best", 2);
    preferences.save();
    EXPECT_EQ(stored["best"], storedValue(7));
}

TEST_F(Stores, CloudValuesKeepTheirRuleAndTheirType) {
    constexpr CloudValue<int> highest{"highest", Merge::Highest};
    constexpr CloudValue<int> latest{"latest", Merge::Latest};
    for (const int value : {9, 7}) {
        highest(value);
        latest(value);
    }
    world.gamesService->write("text", std::string("9"), Merge::Latest);
    world.gamesService->write("huge", std::numeric_limits<std::int64_t>::max(), Merge::Latest);
    rig.relaunch();

    EXPECT_EQ(highest(), 9);
    EXPECT_EQ(latest(), 7);
    // Stored text is not converted, even when it reads as a number: the result is 0, not 9.
    EXPECT_EQ(CloudValue<int>("text", Merge::Latest)(), 0);
    constexpr CloudValue<int> huge{"huge", Merge::Highest};
    // The stored 64-bit value is cut to the largest int, and one more must not wrap round to a
    // negative number.
    huge.increment();
    EXPECT_EQ(huge(), std::numeric_limits<int>::max());
}

TEST_F(Stores, TheServiceKeepsTheBestScoreAndGivesEachNoticeOnce) {
    constexpr ServiceHandle handle{"Name", "id"};
    // Fetched for each call, because a reference kept across a relaunch would belong to the
    // replaced world.
    const auto service = [this]() -> GamesService& { return *rig.world().gamesService; };
    service().unlock(handle);
    rig.relaunch();  // before the notice was shown
    for (const int score : {50, 20}) {
        service().submit(handle, score);
        service().unlock(handle);
    }
    EXPECT_TRUE(service().takeNotice());
    EXPECT_FALSE(service().takeNotice());

    rig.relaunch();
    service().unlock(handle);
    EXPECT_FALSE(service().takeNotice());
    EXPECT_EQ(rig.storage.stores["cloud"]["leaderboard Name"], storedValue(50));
}

}  // namespace
}  // namespace kalvire
