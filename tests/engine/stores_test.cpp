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
    EXPECT_EQ(rig.storage.writes, 2U);

    preferences.set("kept", 5);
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

TEST_F(Stores, CloudValuesKeepTheirRuleAndTheirType) {
    constexpr CloudValue<int> highest{"highest", Merge::Highest};
    constexpr CloudValue<int> latest{"latest", Merge::Latest};
    for (const int value : {9, 7}) {
        highest(value);
        latest(value);
    }
    world.gamesService->write("text", std::string("9"));
    world.gamesService->write("huge", std::numeric_limits<std::int64_t>::max());
    rig.relaunch();

    EXPECT_EQ(highest(), 9);
    EXPECT_EQ(latest(), 7);
    EXPECT_EQ(CloudValue<int>("text", Merge::Latest)(), 0);
    constexpr CloudValue<int> huge{"huge", Merge::Highest};
    huge.increment();
    EXPECT_EQ(huge(), std::numeric_limits<int>::max());
}

TEST_F(Stores, TheServiceKeepsTheBestScoreAndGivesEachNoticeOnce) {
    constexpr ServiceHandle handle{"Name", "id"};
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
