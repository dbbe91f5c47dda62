#include "engine/services/store.h"

namespace kalvire {

Store::Store(Storage& storage, std::string_view name) : storage_(storage), name_(name) {
    for (const Storage::Entry& stored : storage.load(name)) entries_.insert(stored);
}

Storage::Entry& Store::entry(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return *found;
    Storage::Entry& added = *entries_.emplace(key, StoredValue{}).first;
    if (changes_.capacity() < entries_.size()) changes_.reserve(2 * entries_.size());
    return added;
}

void Store::set(std::string_view key, StoredValue value) {
    Storage::Entry& target = entry(key);
    if (target.second == value) return;
    target.second = std::move(value);
    if (std::find(changes_.begin(), changes_.end(), &target) == changes_.end()) {
        changes_.push_back(&target);
    }
}

void Store::deleteAll() {
    for (const Storage::Entry& stored : entries_) set(stored.first, {});
}

void Store::save() {
    if (!changes_.empty() && storage_.save(name_, changes_)) changes_.clear();
}

}  // namespace kalvire
