#include "engine/services/local_games_service.h"

namespace kalvire {

namespace {

/// By our own name, so that a build with other identifiers keeps what was earned.
std::string keyOf(std::string_view kind, const ServiceHandle& handle) {
    return std::string(kind) + ' ' + std::string(handle.internalName);
}

}  // namespace

void LocalGamesService::write(std::string_view key, StoredValue value, Merge rule) {
    store_.set(key, std::move(value), rule);
}

void LocalGamesService::unlock(const ServiceHandle& achievement) {
    store_.set(keyOf("achievement", achievement), storedValue(true), Merge::Highest);

    // A notice that was still waiting when the player quit comes up at the next unlock.
    const bool told = valueAs<bool>(store_.get(keyOf("notice", achievement))).value_or(false);
    const bool waiting = std::any_of(
        notices_.begin(), notices_.end(),
        [&](const ServiceHandle& each) { return each.internalName == achievement.internalName; });
    if (!told && !waiting) notices_.push_back(achievement);
}

void LocalGamesService::submit(const ServiceHandle& leaderboard, std::int64_t score) {
    store_.set(keyOf("leaderboard", leaderboard), score, Merge::Highest);
}

std::optional<ServiceHandle> LocalGamesService::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    const ServiceHandle next = notices_.front();
    notices_.pop_front();
    store_.set(keyOf("notice", next), storedValue(true), Merge::Highest);
    return next;
}

}  // namespace kalvire
