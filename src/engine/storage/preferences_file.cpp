#include "engine/storage/preferences_file.h"

#include "engine/core/console.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

struct SqliteFailure {
    int code;

    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
};

void Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw SqliteFailure{code};
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    /// True while there are rows.
    bool Step() {
        const int code = sqlite3_step(_statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_statement.get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(_statement.get(), index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : "";
    }

    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(_statement.get(), column)) {
        case SQLITE_INTEGER: {
            // The file may hold any 64-bit number, and one beyond an int must not wrap round to the other end.
            using Limits = std::numeric_limits<int>;
            const sqlite3_int64 value = sqlite3_column_int64(_statement.get(), column);
            return static_cast<int>(std::clamp<sqlite3_int64>(value, Limits::min(), Limits::max()));
        }
        case SQLITE_TEXT: return Text(column);
        default: return static_cast<float>(sqlite3_column_double(_statement.get(), column));
        }
    }

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        throw SqliteFailure{SQLITE_CORRUPT};
}

void WriteKey(sqlite3* database, const std::string& key, const Preferences::Values& values) {
    const auto found = values.find(key);
    const bool isDeleted = found == values.end();
    Statement statement(database, isDeleted ? "DELETE FROM preferences WHERE key = ?"
                                            : "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    statement.Bind(1, key);
    if (!isDeleted)
        std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
    statement.Step();
}

StorageError CannotUse(const fs::path& path, std::string_view reason) {
    return StorageError(Format("Your progress cannot be read or saved in {}: {}.", path.string(), reason));
}

/// What the player can make of a failure of SQLite's.
std::string InPlayersWords(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN: return "the file cannot be opened";
    case SQLITE_READONLY:
    case SQLITE_PERM: return "the game may not write it";
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_IOERR: return "the disk could not be read or written";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using it";
    default: return sqlite3_errstr(code);
    }
}

/// SQLite opens no file whose name, or that of its journal, is longer than its own bound, and says only that it
/// cannot open it.
bool IsTooLongForSqlite(const fs::path& path) {
    constexpr std::size_t LongestSuffix = std::string_view("-journal").size();
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(path), error);
    const sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system && (error ? fs::absolute(path) : full).string().size() + LongestSuffix >
                         static_cast<std::size_t>(system->mxPathname);
}

void SetAside(const fs::path& path) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = Format("{}.damaged-{}", path.string(), number);

    fs::rename(path, aside, error);
    if (error)
        throw CannotUse(path, error.message());
    // A log left behind would be replayed into the new file.
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(path.string() + companion, aside + companion, error);
    Console::Warning(Format("The preferences were damaged. They are kept as {}, and the game starts afresh.", aside));
}

} // namespace

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const fs::path& path, Preferences::Values& values) {
    if (IsTooLongForSqlite(path))
        throw CannotUse(path, "the path is too long for the database; choose a shorter --data folder");
    // SQLite would only call a pipe or a device a failing disk.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw CannotUse(path, fs::is_directory(status) ? "it is a folder" : "it is not a plain file");
    for (bool isFirstAttempt = true;; isFirstAttempt = false) {
        try {
            std::unique_ptr<PreferencesFile> file(new PreferencesFile(path));
            values = file->Load();
            return file;
        } catch (const SqliteFailure& failure) {
            if (!failure.IsDamage() || !isFirstAttempt)
                throw CannotUse(path, InPlayersWords(failure.code));
            SetAside(path);
        }
    }
}

Preferences::Values PreferencesFile::Load() {
    // SQLite takes an empty file for a new database. Once opened, the game's file always holds at least its header, so
    // an empty one was cut short or wiped, and the player must hear that their progress is gone.
    std::error_code error;
    if (fs::is_regular_file(_path, error) && fs::file_size(_path, error) == 0)
        throw SqliteFailure{SQLITE_NOTADB};

    sqlite3* database = nullptr;
    const int opened = sqlite3_open(fs::absolute(_path).c_str(), &database);
    _database.reset(database, sqlite3_close);
    Check(opened);
    if (sqlite3_db_readonly(database, "main"))
        throw SqliteFailure{SQLITE_READONLY};
    CheckIntegrity(database);

    // With a write-ahead log a commit is whole or absent after any crash, and a frame need not wait for the disk.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Preferences::Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferencesFile::Write(const std::set<std::string>& keys, const Preferences::Values& values) {
    try {
        Execute(_database.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : keys)
            WriteKey(_database.get(), key, values);
        Execute(_database.get(), "COMMIT");
    } catch (const SqliteFailure& failure) {
        // Some failures have rolled back already, so this one's own result says nothing.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw CannotUse(_path, InPlayersWords(failure.code));
    }
}

} // namespace lanternook
