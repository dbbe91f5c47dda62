#include "engine/services/local_games_service.h"

namespace kalvire {

void LocalGamesService::write(std::string_view key, StoredValue value) {
    store_.set(key, std::move(value));
}

// Filed under our own names, so that a build with other identifiers keeps what was earned.
void LocalGamesService::unlock(const ServiceHandle& achievement) {
    const std::string key = "achievement " + std::string(achievement.internalName);
    if (valueAs<bool>(store_.get(key)).value_or(false)) return;
    store_.set(key, storedValue(true));
    notices_.push_back(achievement);
}

void LocalGamesService::submit(const ServiceHandle& leaderboard, std::int64_t score) {
    const std::string key = "leaderboard " + std::string(leaderboard.internalName);
    const auto* best = std::get_if<std::int64_t>(&store_.get(key));
    if (!best || score > *best) store_.set(key, score);
}

std::optional<ServiceHandle> LocalGamesService::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    const ServiceHandle next = notices_.front();
    notices_.pop_front();
    return next;
}

}  // namespace kalvire
