// One store of the lasting storage, held in memory, which saves only what has changed.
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

class Store {
public:
    Store(Storage& storage, std::string_view name);

    const StoredValue& get(std::string_view key) { return entry(key).second; }
    void set(std::string_view key, StoredValue value);
    void deleteAll();

    /// Changes that could not be written are kept for the next save.
    void save();

private:
    /// Gives a missing key an empty entry, so that setting it later allocates nothing.
    Storage::Entry& entry(std::string_view key);

    Storage& storage_;
    std::string_view name_;
    std::map<std::string, StoredValue, std::less<>> entries_;
    std::vector<const Storage::Entry*> changes_;
    std::vector<StoredValue> savedValues_;  // what the storage holds for each of the changes
};

}  // namespace kalvire
