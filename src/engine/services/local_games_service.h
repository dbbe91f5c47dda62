// A games service that keeps everything on the device.
#pragma once

#include <deque>

#include "engine/services/games_service.h"

namespace kalvire {

// Cloud values, achievements and scores share one in-memory store, and changes to them reach the
// storage only through `save`. The storage must outlive the service.
class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(Storage& storage) : store_(storage, "cloud") {}

    const StoredValue& read(std::string_view key) override { return store_.get(key); }
    void write(std::string_view key, StoredValue value, Merge rule) override;
    void save() override { store_.save(); }
    void unlock(const ServiceHandle& achievement) override;
    void submit(const ServiceHandle& leaderboard, std::int64_t score) override;
    std::optional<ServiceHandle> takeNotice() override;

private:
    Store store_;
    // Held in memory only; an achievement is marked as told when taken from here, not when queued.
    std::deque<ServiceHandle> notices_;
};

}  // namespace kalvire
