#include "engine/services/store.h"

namespace kalvire {

Store::Store(Storage& storage, std::string_view name) : storage_(storage), name_(name) {
    for (const Storage::Entry& stored : storage.load(name))
        entry(stored.first).second = stored.second;
}

Storage::Entry& Store::entry(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return *found;
    if (changes_.capacity() <= entries_.size()) {
        changes_.reserve(2 * entries_.size() + 1);
        savedValues_.reserve(changes_.capacity());
    }
    return *entries_.emplace(key, StoredValue{}).first;
}

void Store::set(std::string_view key, StoredValue value) {
    Storage::Entry& target = entry(key);
    if (target.second == value) return;

    const auto change = std::find(changes_.begin(), changes_.end(), &target);
    const auto saved = savedValues_.begin() + (change - changes_.begin());
    if (change == changes_.end()) {
        changes_.push_back(&target);
        savedValues_.push_back(target.second);
    } else if (*saved == value) {
        changes_.erase(change);
        savedValues_.erase(saved);
    }
    target.second = std::move(value);
}

void Store::deleteAll() {
    for (const Storage::Entry& stored : entries_) set(stored.first, {});
}

void Store::save() {
    if (changes_.empty() || !storage_.save(name_, changes_)) return;
    changes_.clear();
    savedValues_.clear();
}

}  // namespace kalvire
