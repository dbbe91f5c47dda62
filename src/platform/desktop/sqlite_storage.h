// Lasting storage in one SQLite file, progress.sqlite3, as a table entries(store, key, value).
//
// No trouble with the file stops the game, and none costs progress that could have been kept:
// - A damaged file is set aside, and a new one starts with whatever had been read or saved.
// - A save that fails is logged, once until one succeeds, and the next save tries afresh.
// - A write-ahead log that a sudden end has left behind is folded into the file at launch.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/platform.h"
#include "platform/desktop/database.h"

namespace kalvire {

class SqliteStorage final : public Storage {
public:
    /// Reads all the stores. The folder, an absolute path, is made if it is missing.
    SqliteStorage(const std::filesystem::path& folder, Device& device);
    ~SqliteStorage() override;

    Values load(std::string_view store) override;
    bool update(std::string_view store, const Update& changesTo) override;

    /// From now on a save waits out another copy's lock, since there will be no second try.
    void prepareToQuit() { quitting_ = true; }

private:
    using Stores = std::map<std::string, Values>;

    /// Runs a step, and once more on a new file if it meets damage. Returns whether it got through.
    template <class Step>
    bool attempt(Step step);
    /// Opens the file, ready for writing, and returns what it held.
    Stores open(int patienceMs);
    void peek();
    /// Checks the whole file, so that damage never shows only after half of it has been believed.
    static Stores read(Database& database);
    void setAside(const std::string& reason);

    std::filesystem::path file_;
    Device& device_;
    /// Closed after any failure, which also rolls back.
    std::optional<Database> database_;
    /// What the file holds, as far as this run knows.
    Stores stores_;
    bool failing_ = false;
    bool quitting_ = false;
};

}  // namespace kalvire
