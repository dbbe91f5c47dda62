#include "platform/headless/headless.h"

namespace kalvire {

float RecordingAudio::loopVolume(const Clip& clip) const {
    const auto found = loops_.find(&clip);
    return found == loops_.end() ? 0.0f : found->second;
}

std::vector<Storage::Entry> MemoryStorage::load(std::string_view store) {
    const Values& values = stores[std::string(store)];
    return {values.begin(), values.end()};
}

bool MemoryStorage::save(std::string_view store, std::span<const Entry* const> changes) {
    if (!writable) return false;
    Values& values = stores[std::string(store)];
    for (const Entry* change : changes) {
        if (std::holds_alternative<std::monostate>(change->second)) {
            values.erase(change->first);
        } else {
            values[change->first] = change->second;
        }
    }
    writes += changes.size();
    return true;
}

}  // namespace kalvire
