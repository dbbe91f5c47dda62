// The preferences store: integers under text keys that outlive the process.
#pragma once

#include "engine/services/store.h"

namespace kalvire {

class Preferences {
public:
    explicit Preferences(Storage& storage) : store_(storage, "preferences") {}

    bool has(std::string_view key) { return valueAs<int>(store_.get(key)).has_value(); }
    int get(std::string_view key, int fallback = 0) {
        return valueAs<int>(store_.get(key)).value_or(fallback);
    }
    void set(std::string_view key, int value) {
        store_.set(key, storedValue(value), Merge::Latest);
    }
    /// For a best: it never replaces a greater value.
    void raise(std::string_view key, int value) {
        store_.set(key, storedValue(value), Merge::Highest);
    }

    /// Like `get`, but a missing key is written back with the fallback.
    int getOrCreate(std::string_view key, int fallback) {
        store_.set(key, storedValue(fallback), Merge::Default);
        return get(key, fallback);
    }

    void deleteAll() { store_.deleteAll(); }
    bool save() { return store_.save(); }

private:
    Store store_;
};

}  // namespace kalvire
