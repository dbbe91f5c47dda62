// A connection to an SQLite file, whose failures are exceptions.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/services/storage.h"

struct sqlite3;

namespace kalvire {

class Database {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// The fault is in what the file holds, not in the way to it: trying again won't help.
    struct Damage : Failure {
        using Failure::Failure;
    };

    enum class Access {
        Write,  ///< creates a missing file
        Peek,   ///< needs no right to write, but takes no lock and ignores the write-ahead log
    };
    /// Blobs and NULLs come as no value.
    using Row = std::vector<StoredValue>;

    Database(const std::filesystem::path& file, Access access);

    /// Runs one statement, and returns its rows.
    std::vector<Row> run(const char* statement, std::initializer_list<StoredValue> parameters = {});

    /// Closing will fold the write-ahead log into the file. Otherwise it leaves both as they are.
    void checkpointOnClose();

private:
    static void check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kalvire
