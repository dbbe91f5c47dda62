#include "platform/web/web_storage.h"

namespace kalvire {

namespace {

using Values = Storage::Values;

/// A value crosses to JavaScript and back as its kind, a number and a text.
enum class Kind : int { None, Whole, Real, Text };

}  // namespace

extern "C" {
/// Returns false if the storage can't be read.
bool storage_load(const char* store, Values* entries,
                  void (*add)(Values*, const char* key, Kind, double number, const char* text));
/// Notes a change for the next commit.
void storage_stage(const char* key, Kind, double number, const char* text);
bool storage_commit(const char* store);
}

namespace {

void addEntry(Values* entries, const char* key, Kind kind, double number, const char* text) {
    switch (kind) {
        case Kind::None: break;
        case Kind::Whole: entries->emplace(key, static_cast<std::int64_t>(number)); break;
        case Kind::Real: entries->emplace(key, number); break;
        case Kind::Text: entries->emplace(key, std::string(text)); break;
    }
}

void stage(const char* key, const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        storage_stage(key, Kind::Whole, static_cast<double>(*whole), nullptr);
    } else if (const auto* real = std::get_if<double>(&value)) {
        storage_stage(key, Kind::Real, *real, nullptr);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        storage_stage(key, Kind::Text, 0.0, text->c_str());
    } else {
        storage_stage(key, Kind::None, 0.0, nullptr);
    }
}

}  // namespace

Values WebStorage::load(std::string_view store) {
    Values values;
    storage_load(std::string(store).c_str(), &values, addEntry);
    return values;
}

// localStorage has no transactions. The nearest thing is to read and write without yielding.
bool WebStorage::update(std::string_view store, const Update& changesTo) {
    const std::string name(store);
    Values held;
    if (!storage_load(name.c_str(), &held, addEntry)) return false;
    const Values changes = changesTo(held);
    for (const auto& [key, value] : changes) stage(key.c_str(), value);
    return changes.empty() || storage_commit(name.c_str());
}

}  // namespace kalvire
