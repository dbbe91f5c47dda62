// One store of the lasting storage, held in memory, which saves only what has changed.
//
// Another copy of the game may have saved since this one loaded. So each change keeps its merge
// rule until it is saved, and the rule is then applied again, to what the storage holds by then.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/services/storage.h"

namespace kalvire {

/// The nearest `int`: stored numbers can be of any size, and so can sums of them.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

/// A stored value as a bool, an int, a float or a text; nothing if it is of another type.
template <class T>
std::optional<T> valueAs(const StoredValue& value) {
    if constexpr (std::is_integral_v<T>) {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            return static_cast<T>(saturated(*whole));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto* real = std::get_if<double>(&value);
        if (real && std::abs(*real) <= std::numeric_limits<T>::max()) return static_cast<T>(*real);
    } else if (const auto* text = std::get_if<T>(&value)) {
        return *text;
    }
    return std::nullopt;
}

template <class T>
StoredValue storedValue(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return value;
    }
}

/// When a new value replaces the present one. From the weakest claim to the strongest.
enum class Merge {
    Default,  ///< never: it only fills a missing key
    Highest,  ///< when it is greater: the value only rises
    Latest,   ///< always
};

class Store {
public:
    Store(Storage& storage, std::string_view name);

    const StoredValue& get(std::string_view key) { return entry(key).value; }
    void set(std::string_view key, StoredValue value, Merge rule);
    /// The next save also deletes what other copies have stored.
    void deleteAll();

    /// Returns false if the changes could not be written. They are then kept for the next save.
    bool save();

private:
    struct Entry {
        StoredValue value;
        std::optional<Merge> unsaved;  // the strongest rule it was set by since the last save
    };

    /// Gives a missing key an empty entry, so that setting it later allocates nothing.
    Entry& entry(std::string_view key);
    Storage::Values changesTo(const Storage::Values& held) const;

    Storage& storage_;
    std::string_view name_;
    std::map<std::string, Entry, std::less<>> entries_;
    // Since the last save.
    bool changed_ = false;
    bool deleted_ = false;
};

}  // namespace kalvire
