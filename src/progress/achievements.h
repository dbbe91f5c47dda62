// The achievements and the leaderboard, each paired with the games service's identifier for it.
#pragma once

#include <array>
#include <span>

#include "build_settings.h"
#include "engine/services/games_service.h"

namespace kalvire {

/// Empty for a name that none of the handles has.
constexpr std::string_view platformIdOf(std::span<const ServiceHandle> handles,
                                        std::string_view internalId) {
    // Compares whole names in order, so "BeatLevel1" doesn't stop at the handle for "BeatLevel10".
    for (const ServiceHandle& handle : handles) {
        if (handle.internalName == internalId) return handle.platformId;
    }
    return {};
}

// Makes the internal name from the identifier itself and takes the platform's identifier from the
// setting of the same name. The two can't drift apart, and a handle without such a setting doesn't
// compile. The macro is undefined again after its last use, which keeps it out of the files that
// include this one.
#define KALVIRE_HANDLE(name)              \
    static constexpr ServiceHandle name { \
#name, settings::service_id::name \
    }

// Only a scope for constants, so it can't be constructed.
struct Achievements {
    Achievements() = delete;

    KALVIRE_HANDLE(Collect3Stars);
    KALVIRE_HANDLE(Collected30Stars);
    KALVIRE_HANDLE(Collected90Stars);
    KALVIRE_HANDLE(Collected150Stars);
    KALVIRE_HANDLE(Collected300Stars);
    KALVIRE_HANDLE(DefeatBoss);
    KALVIRE_HANDLE(DefeatMegaBoss);
    KALVIRE_HANDLE(BeatLevel1);
    KALVIRE_HANDLE(BeatLevel10);
    KALVIRE_HANDLE(BeatLevel25);
    KALVIRE_HANDLE(BeatLevel50);
    KALVIRE_HANDLE(BeatLevel100);
    KALVIRE_HANDLE(Level20ClickFrenzy);
    KALVIRE_HANDLE(Level50ClickFrenzy);
    KALVIRE_HANDLE(Level100ClickFrenzy);
    KALVIRE_HANDLE(Level200ClickFrenzy);
    KALVIRE_HANDLE(Endlessmode1000);
    KALVIRE_HANDLE(Endlessmode2500);
    KALVIRE_HANDLE(Endlessmode5000);
    KALVIRE_HANDLE(Endlessmode10000);
    KALVIRE_HANDLE(UnlockAllOtherAchievements);

    /// In the order in which they are numbered, from 1.
    static constexpr std::array All{
        Collect3Stars,       Collected30Stars,   Collected90Stars,
        Collected150Stars,   Collected300Stars,  DefeatBoss,
        DefeatMegaBoss,      BeatLevel1,         BeatLevel10,
        BeatLevel25,         BeatLevel50,        BeatLevel100,
        Level20ClickFrenzy,  Level50ClickFrenzy, Level100ClickFrenzy,
        Level200ClickFrenzy, Endlessmode1000,    Endlessmode2500,
        Endlessmode5000,     Endlessmode10000,   UnlockAllOtherAchievements};

    // Searches `All`, not the declarations: a handle that is declared above but left out of the
    // array is not found, and the result is empty. A new one therefore has to be added in both
    // places, and its position in `All` settles its number.
    static constexpr std::string_view GetPlatformID(std::string_view internalId) {
        return platformIdOf(All, internalId);
    }
};

struct Leaderboards {
    Leaderboards() = delete;

    KALVIRE_HANDLE(LeaderboardCloud);  ///< endless scores

    static constexpr std::string_view GetPlatformID(std::string_view internalId) {
        // Wraps the single handle as a span of length one, so that the same search serves both
        // structs.
        return platformIdOf({&LeaderboardCloud, 1}, internalId);
    }
};

#undef KALVIRE_HANDLE

}  // namespace kalvire
