/*
 * Keeps settings as rows of one SQLite table. Each read or write opens its own connection and
 * closes it on return. Reading checks the file's integrity before it trusts a row, and writing
 * puts all changes into one transaction. Failed SQLite calls become exceptions that tell damaged
 * content from other trouble.
 */
#include "engine/storage/save_file.h"

#include <sqlite3.h>

#include <memory>

namespace engine::save_file {
namespace {

// How long a call waits for another connection's lock before it fails, which is thrown as a plain
// `Error`.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 250;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A connection whose every failure is thrown. Closing it rolls back an unfinished transaction.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        // An absolute path cannot be mistaken for a special name such as ":memory:".
        const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed and lets the message be read from it.
        connection.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MILLISECONDS);
    }

    void run(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    void bind(const Statement& statement, int index, int value) {
        check(sqlite3_bind_int(statement.get(), index, value));
    }
    void bind(const Statement& statement, int index, float value) {
        check(sqlite3_bind_double(statement.get(), index, value));
    }
    void bind(const Statement& statement, int index, const std::string& value) {
        // SQLite does not copy the text, so `value` must outlive the step that uses it.
        check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// False after the last row, when the statement is ready to run again.
    bool step(const Statement& statement) {
        if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
        // Reset repeats the error of a failed step, so this one check tells the end of the rows
        // from a failure.
        check(sqlite3_reset(statement.get()));
        return false;
    }

private:
    void check(int result) const {
        if (result == SQLITE_OK) return;
        // The statements are fixed, so a plain error means a table of another shape.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        if (damaged) throw Damaged(sqlite3_errmsg(connection.get()));
        throw Error(sqlite3_errmsg(connection.get()));
    }

    // `sqlite3_close` refuses while statements are open, so each `Statement` must be destroyed
    // before its `Database`.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The byte count is asked for after the text, so it fits the UTF-8 form. NULL becomes an empty
    // string.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

std::optional<Value> valueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return float(sqlite3_column_double(row.get(), column));
        case SQLITE_TEXT: return textAt(row, column);
        // NULL and blobs have no counterpart in `Value`; `read` skips such rows.
        default: return std::nullopt;
    }
}

void checkIntegrity(Database& database) {
    // The argument ends the check at the first problem; a sound file gives the single row "ok".
    const Statement verdict = database.prepare("PRAGMA integrity_check(1)");
    if (database.step(verdict) && textAt(verdict, 0) != "ok") throw Damaged("its pages are inconsistent");
}

}  // namespace

Values read(const std::filesystem::path& file) {
    Database database(file);
    checkIntegrity(database);
    // A first write that was cut short leaves a file without a table.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_master"))) return {};

    Values values;
    const Statement rows = database.prepare("SELECT key, value FROM settings");
    while (database.step(rows)) {
        if (auto value = valueAt(rows, 1)) values.emplace(textAt(rows, 0), std::move(*value));
    }
    return values;
}

void write(const std::filesystem::path& file, const Changes& changes) {
    Database database(file);
    // Taking the write lock at once makes a competing writer fail here and not halfway through.
    // `value` has no declared type, so numbers and text come back as the kind they were stored as.
    database.run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Runs before the loop: after a clear followed by setting one key, only that key remains.
    if (changes.removeAll) database.run("DELETE FROM settings");
    const Statement store = database.prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    const Statement remove = database.prepare("DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : changes.values) {
        const Statement& statement = value ? store : remove;
        database.bind(statement, 1, key);
        // Only the insert has a second parameter.
        if (value) std::visit([&](const auto& held) { database.bind(statement, 2, held); }, *value);
        // Neither statement returns rows, so one step finishes it and resets it for the next key.
        database.step(statement);
    }
    // A throw before this point closes the connection without a commit, which rolls everything
    // back.
    database.run("COMMIT");
}

}  // namespace engine::save_file
