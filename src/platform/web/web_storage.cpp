#include "platform/web/web_storage.h"

namespace kalvire {

namespace {

using Entries = std::vector<Storage::Entry>;

/// A value crosses to JavaScript and back as its kind, a number and a text.
enum class Kind : int { None, Whole, Real, Text };

}  // namespace

extern "C" {
void storage_load(const char* store, Entries* entries,
                  void (*add)(Entries*, const char* key, Kind, double number, const char* text));
/// Notes a change for the next commit.
void storage_stage(const char* key, Kind, double number, const char* text);
bool storage_commit(const char* store);
}

namespace {

void addEntry(Entries* entries, const char* key, Kind kind, double number, const char* text) {
    switch (kind) {
        case Kind::None: break;
        case Kind::Whole: entries->emplace_back(key, static_cast<std::int64_t>(number)); break;
        case Kind::Real: entries->emplace_back(key, number); break;
        case Kind::Text: entries->emplace_back(key, std::string(text)); break;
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

Entries WebStorage::load(std::string_view store) {
    Entries entries;
    storage_load(std::string(store).c_str(), &entries, addEntry);
    return entries;
}

bool WebStorage::save(std::string_view store, std::span<const Entry* const> changes) {
    for (const Entry* change : changes) stage(change->first.c_str(), change->second);
    return storage_commit(std::string(store).c_str());
}

}  // namespace kalvire
