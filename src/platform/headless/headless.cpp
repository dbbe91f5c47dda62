/*
 * Keeps stores in memory and looks up recorded loops by the clip's address.
 */
#include "platform/headless/headless.h"

namespace kalvire {

float RecordingAudio::loopVolume(const Clip& clip) const {
    const auto found = loops_.find(&clip);
    return found == loops_.end() ? 0.0f : found->second;
}

Storage::Values MemoryStorage::load(std::string_view store) {
    return stores[std::string(store)];
}

bool MemoryStorage::update(std::string_view store, const Update& changesTo) {
    // Refused before changesTo runs, so neither the values nor the count of writes change.
    if (!writable) return false;
    Values& values = stores[std::string(store)];
    const Values changes = changesTo(values);
    apply(changes, values);
    // A deletion counts like a write.
    writes += changes.size();
    return true;
}

}  // namespace kalvire
