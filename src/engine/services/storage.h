// Lasting storage, as a platform provides it: named stores of values under text keys.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kalvire {

/// `std::monostate` is no value: a missing key, or among changes one to delete.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

class Storage {
public:
    using Values = std::map<std::string, StoredValue>;
    /// Given all that a store holds, returns the changes to make. It may be asked more than once.
    using Update = std::function<Values(const Values& held)>;

    virtual ~Storage() = default;

    /// Everything in a store. Storage that can't be read is empty.
    virtual Values load(std::string_view store) = 0;

    /// Reads a store and writes the changes to it in one transaction, so that no other copy of the
    /// game comes between. Writes all of them and returns true, or none and returns false.
    virtual bool update(std::string_view store, const Update& changesTo) = 0;

protected:
    static void apply(const Values& changes, Values& values) {
        for (const auto& [key, value] : changes) {
            if (std::holds_alternative<std::monostate>(value)) {
                values.erase(key);
            } else {
                values[key] = value;
            }
        }
    }
};

}  // namespace kalvire
