/*
 * Wraps one SQLite connection. `run` takes a statement through preparing, binding, stepping and
 * finalizing in a single call, and returns its rows as variants. The results of these steps and of
 * opening go through `check`, which sorts errors into `Damage` and `Failure`.
 */
#include "platform/desktop/database.h"

#include <sqlite3.h>

namespace kalvire {

namespace {

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char character : file.native()) {
        switch (character) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3f"; break;
            case '#': uri += "%23"; break;
            default: uri += character;
        }
    }
    return uri;
}

int bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *whole);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // `SQLITE_STATIC` makes SQLite use the text without copying it, so the value must outlive
        // the statement, as the parameters of `run` do.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

StoredValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // Built from the byte count, so text with a zero byte inside arrives whole.
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        // Nulls and blobs both end up as the default value.
        default: return {};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access)
    : connection_(nullptr, sqlite3_close) {
    // `mode=ro` narrows the read-write flags below, and `immutable=1` turns off locking and change
    // detection.
    const std::string uri = uriOf(file) + (access == Access::Peek ? "?mode=ro&immutable=1" : "");
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(uri.c_str(), &opened,
                        SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a connection even when opening fails, so it needs its owner before
    // `check` can throw.
    connection_.reset(opened);
    check(result);
    // Closing then leaves a write-ahead log unmerged, unless `checkpointOnClose` is called first.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<Database::Row> Database::run(const char* statement,
                                         std::initializer_list<StoredValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    // Finalizes the statement on every way out, exceptions included; `sqlite3_close` refuses while
    // one is still open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const StoredValue& parameter : parameters) check(bindValue(prepared, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(columnValue(prepared, column));
        }
    }
    // `SQLITE_DONE` passes; an error after some rows throws, and those rows are lost.
    check(result);
    return rows;
}

void Database::checkpointOnClose() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::check(int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_DONE: return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        // The game's statements are fixed, so one that is refused has met a table not its own.
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT: throw Damage(sqlite3_errstr(result));
        default: throw Failure(sqlite3_errstr(result));
    }
}

}  // namespace kalvire
