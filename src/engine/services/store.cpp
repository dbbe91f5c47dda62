/*
 * Values are read from the storage once, then served and changed in memory. Each accepted change
 * marks its entry, and `save` turns the marked entries into changes against what the storage holds
 * by then. The marks go only once the update has succeeded.
 */
#include "engine/services/store.h"

namespace kalvire {

namespace {

bool replaces(const StoredValue& value, const StoredValue& present, Merge rule) {
    if (rule == Merge::Default) return std::holds_alternative<std::monostate>(present);
    // Only values of the same type are compared: 5 does not replace 7, but it does fill a missing
    // key.
    if (rule == Merge::Highest && value.index() == present.index()) return value > present;
    return true;
}

}  // namespace

Store::Store(Storage& storage, std::string_view name) : storage_(storage), name_(name) {
    for (const auto& [key, value] : storage.load(name)) entry(key).value = value;
}

Store::Entry& Store::entry(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    return entries_[std::string(key)];
}

void Store::set(std::string_view key, StoredValue value, Merge rule) {
    Entry& target = entry(key);
    if (!replaces(value, target.value, rule)) return;
    target.value = std::move(value);
    // The strongest rule wins: `Latest` followed by `Highest` stays `Latest`, so the save still
    // overrides a greater stored value.
    target.unsaved = std::max(target.unsaved.value_or(rule), rule);
    changed_ = true;
}

void Store::deleteAll() {
    // Entries are emptied, not erased, so references handed out by `get` stay valid. Changes not
    // yet saved are dropped too.
    for (auto& [key, each] : entries_) each = {};
    deleted_ = changed_ = true;
}

bool Store::save() {
    if (!changed_) return true;
    if (!storage_.update(name_, [this](const Storage::Values& held) { return changesTo(held); })) {
        return false;
    }
    for (auto& [key, each] : entries_) each.unsaved.reset();
    deleted_ = changed_ = false;
    return true;
}

Storage::Values Store::changesTo(const Storage::Values& held) const {
    Storage::Values changes;
    if (deleted_) {
        for (const auto& [key, value] : held) changes[key] = {};
    }
    for (const auto& [key, each] : entries_) {
        if (!each.unsaved) continue;
        // After a deletion the held values count as missing, so whatever was set since overrides
        // the deletion marked above.
        const auto stored = deleted_ ? held.end() : held.find(key);
        if (stored == held.end() ||
            (each.value != stored->second && replaces(each.value, stored->second, *each.unsaved))) {
            changes[key] = each.value;
        }
    }
    return changes;
}

}  // namespace kalvire
