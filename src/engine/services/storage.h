// Lasting storage, as a platform provides it: named stores of values under text keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kalvire {

/// `std::monostate` is no value: a missing key, or in a save one to delete.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

class Storage {
public:
    using Entry = std::pair<const std::string, StoredValue>;

    virtual ~Storage() = default;

    /// Everything in a store. Storage that can't be read is empty.
    virtual std::vector<Entry> load(std::string_view store) = 0;

    /// Writes all of the changes and returns true, or writes none and returns false.
    virtual bool save(std::string_view store, std::span<const Entry* const> changes) = 0;
};

}  // namespace kalvire
