#include "platform/desktop/sqlite_storage.h"

namespace kalvire {

namespace {

namespace fs = std::filesystem;

// How long to wait for a lock that another copy of the game holds.
constexpr int kLongPatience = 500;  // ms: at launch and on quitting, when no frame is due
constexpr int kFramePatience = 2;   // ms: enough for its save, and a small part of a frame

/// Every SQLite file is a whole number of these.
constexpr std::uintmax_t kSmallestPage = 512;  // bytes

fs::path withSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

bool hasLog(const fs::path& file) {
    return sizeOf(withSuffix(file, "-wal")) > 0;
}

bool isCutShort(const fs::path& file) {
    // SQLite would take the file for a new one, and delete the log.
    if (hasLog(file)) return sizeOf(file) <= 1;
    // SQLite would take the missing end of a page for zeros, and read wrong values without a word.
    return sizeOf(file) % kSmallestPage != 0;
}

/// SQLite makes the log and its index with the permissions that the file has then. Those left by a
/// run on a read-only file would bar every later save.
void makeLogWritable(const fs::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code missing;
        fs::permissions(withSuffix(file, suffix), fs::perms::owner_write, fs::perm_options::add,
                        missing);
    }
}

void waitForLocks(Database& database, int ms) {
    database.run(("PRAGMA busy_timeout = " + std::to_string(ms)).c_str());
}

/// The table's columns; none if there is no table. A type on `value` would convert what is stored.
std::vector<Database::Row> columnsOf(Database& database) {
    return database.run(
        "SELECT name || iif(name = 'value', type, '') FROM pragma_table_info('entries')");
}

Storage::Values readStore(Database& database, const std::string& store) {
    Storage::Values values;
    for (const Database::Row& row :
         database.run("SELECT key, value FROM entries WHERE store = ?", {store})) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (key && !std::holds_alternative<std::monostate>(row[1])) values[*key] = row[1];
    }
    return values;
}

void write(Database& database, const std::string& store, const Storage::Values& changes) {
    for (const auto& [key, value] : changes) {
        database.run("DELETE FROM entries WHERE store = ? AND key = ?", {store, key});
        if (std::holds_alternative<std::monostate>(value)) continue;
        database.run("INSERT INTO entries VALUES (?, ?, ?)", {store, key, value});
    }
}

}  // namespace

template <class Step>
bool SqliteStorage::attempt(Step step) {
    try {
        try {
            step();
        } catch (const Database::Damage& damage) {
            database_.reset();
            setAside(damage.what());
            step();
        }
        failing_ = false;
    } catch (const std::runtime_error& failure) {
        database_.reset();
        if (!failing_) device_.log("Can't save to " + file_.string() + ": " + failure.what());
        failing_ = true;
    }
    return !failing_;
}

SqliteStorage::SqliteStorage(const fs::path& folder, Device& device)
    : file_(folder / "progress.sqlite3"), device_(device) {
    if (!attempt([this] { stores_ = open(kLongPatience); })) {
        peek();
    } else if (hasLog(file_)) {
        attempt([this] {
            if (!database_) open(kLongPatience);
            database_->run("PRAGMA wal_checkpoint(TRUNCATE)");
        });
    }
}

SqliteStorage::~SqliteStorage() {
    if (database_) database_->checkpointOnClose();
}

Storage::Values SqliteStorage::load(std::string_view store) {
    return stores_[std::string(store)];
}

bool SqliteStorage::update(std::string_view store, const Update& changesTo) {
    const std::string name(store);
    return attempt([&] {
        const int patienceMs = quitting_ ? kLongPatience : kFramePatience;
        if (!database_) open(patienceMs);
        waitForLocks(*database_, patienceMs);
        database_->run("BEGIN IMMEDIATE");
        Values values = readStore(*database_, name);
        const Values changes = changesTo(values);
        write(*database_, name, changes);
        database_->run("COMMIT");

        apply(changes, values);
        stores_[name] = std::move(values);
    });
}

SqliteStorage::Stores SqliteStorage::open(int patienceMs) {
    fs::create_directories(file_.parent_path());
    if (isCutShort(file_)) throw Database::Damage("it is cut short");
    makeLogWritable(file_);
    Database& database = database_.emplace(file_, Database::Access::Write);
    waitForLocks(database, patienceMs);
    Stores held = read(database);

    // A save only appends to the log. Folding that in waits for the disk, so it is left to closing
    // and to the next launch.
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA wal_autocheckpoint = 0");

    if (columnsOf(database).empty()) {
        database.run("BEGIN IMMEDIATE");
        database.run(
            "CREATE TABLE IF NOT EXISTS entries"
            "(store TEXT, key TEXT, value, PRIMARY KEY (store, key)) WITHOUT ROWID");
        for (const auto& [store, values] : stores_) write(database, store, values);
        database.run("COMMIT");
    }
    waitForLocks(database, kFramePatience);
    return held;
}

/// In a folder that can't be written even reading fails, for want of a log. But a file that was
/// closed properly is whole without one.
void SqliteStorage::peek() {
    if (hasLog(file_) || isCutShort(file_)) return;
    try {
        Database database(file_, Database::Access::Peek);
        stores_ = read(database);
    } catch (const Database::Failure&) {
        // The player has been told already.
    }
}

SqliteStorage::Stores SqliteStorage::read(Database& database) {
    using Rows = std::vector<Database::Row>;
    if (database.run("PRAGMA integrity_check(1)") != Rows{{"ok"}}) {
        throw Database::Damage("it fails the integrity check");
    }
    const Rows columns = columnsOf(database);
    if (columns.empty()) return {};
    if (columns != Rows{{"store"}, {"key"}, {"value"}}) {
        throw Database::Damage("its table is not the game's");
    }

    Stores stores;
    for (const Database::Row& row : database.run("SELECT DISTINCT store FROM entries")) {
        if (const auto* store = std::get_if<std::string>(&row[0])) {
            stores[*store] = readStore(database, *store);
        }
    }
    return stores;
}

void SqliteStorage::setAside(const std::string& reason) {
    fs::path aside;
    int number = 0;
    do {
        aside = withSuffix(file_, ".damaged-" + std::to_string(++number));
    } while (fs::exists(aside) || fs::exists(withSuffix(aside, "-wal")));

    // The log goes first: left behind without its file, it would be deleted.
    if (hasLog(file_)) fs::rename(withSuffix(file_, "-wal"), withSuffix(aside, "-wal"));
    if (fs::exists(file_)) fs::rename(file_, aside);
    fs::remove(withSuffix(file_, "-shm"));
    device_.log("The progress file is damaged (" + reason + ") and has been set aside as " +
                aside.string());
}

}  // namespace kalvire
