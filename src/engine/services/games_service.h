// The games service: the player's cloud values, achievements and leaderboard scores.
#pragma once

#include "engine/services/store.h"

namespace kalvire {

/// An achievement or a leaderboard: our name for it, and the identifier that the service issued.
struct ServiceHandle {
    std::string_view internalName;
    std::string_view platformId;
};

class GamesService {
public:
    GamesService(const GamesService&) = delete;
    GamesService& operator=(const GamesService&) = delete;
    virtual ~GamesService() { current_ = nullptr; }

    /// The process has one player, and so one service.
    static GamesService& current() { return *current_; }

    virtual const StoredValue& read(std::string_view key) = 0;
    virtual void write(std::string_view key, StoredValue value, Merge rule) = 0;
    virtual void save() = 0;
    virtual void unlock(const ServiceHandle& achievement) = 0;
    virtual void submit(const ServiceHandle& leaderboard, std::int64_t score) = 0;

    /// The next achievement that the player has yet to be told of. Each comes up once, ever.
    virtual std::optional<ServiceHandle> takeNotice() = 0;

protected:
    GamesService() { current_ = this; }

private:
    static inline GamesService* current_ = nullptr;
};

/// A typed value of the games service: `value()` reads it and `value(x)` writes it.
/// Until it is first written it reads as 0, false or empty.
template <class T>
class CloudValue {
public:
    constexpr CloudValue(std::string_view key, Merge rule) : key_(key), rule_(rule) {}

    T operator()() const { return valueAs<T>(GamesService::current().read(key_)).value_or(T{}); }

    void operator()(const T& value) const {
        const T present = (*this)();
        if (rule_ == Merge::Highest ? value > present : value != present) {
            GamesService::current().write(key_, storedValue(value), rule_);
        }
    }

    /// Adds 1 to a counter; a full one stays full.
    void increment() const { (*this)(saturated(std::int64_t{(*this)()} + 1)); }

private:
    std::string_view key_;
    Merge rule_;
};

}  // namespace kalvire
