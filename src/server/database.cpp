#include "server/database.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

namespace lanternook {
namespace {

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                                        endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
    CREATE TABLE IF NOT EXISTS redemptions (code TEXT PRIMARY KEY, uses INTEGER);
    CREATE TABLE IF NOT EXISTS redeemers (code TEXT, player TEXT, level INTEGER, legendary INTEGER, endless INTEGER,
                                          hint INTEGER, rocket INTEGER, no_ad INTEGER, ask TEXT,
                                          PRIMARY KEY (code, player)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS redeemer_takes_a_use AFTER INSERT ON redeemers BEGIN
        INSERT INTO redemptions VALUES (NEW.code, 1) ON CONFLICT (code) DO UPDATE SET uses = uses + 1;
    END;
    CREATE TABLE IF NOT EXISTS deleted_players (id TEXT PRIMARY KEY, deletions INTEGER NOT NULL DEFAULT 1)
                                                WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS deletion_takes_the_record AFTER INSERT ON deleted_players BEGIN
        DELETE FROM players WHERE id = NEW.id;
    END;
)";

void Check(int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errstr(status));
}

bool HasColumn(sqlite3* connection, const char* table, const char* column) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?", -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    Check(sqlite3_bind_text(prepared, 1, table, -1, SQLITE_STATIC));
    Check(sqlite3_bind_text(prepared, 2, column, -1, SQLITE_STATIC));
    const int status = sqlite3_step(prepared);
    Check(status == SQLITE_ROW ? SQLITE_OK : status);
    return status == SQLITE_ROW;
}

/// What the versions before kept less of. The last but one kept no ask with a grant: its grants stay, and no ask is
/// theirs. The last kept a deleted id without counting its deletions: each was deleted once, so every device signed in
/// before that is still from before it.
void Upgrade(sqlite3* connection) {
    if (!HasColumn(connection, "redeemers", "ask"))
        Check(sqlite3_exec(connection, "ALTER TABLE redeemers ADD COLUMN ask TEXT", nullptr, nullptr, nullptr));
    if (!HasColumn(connection, "deleted_players", "deletions"))
        Check(sqlite3_exec(connection, "ALTER TABLE deleted_players ADD COLUMN deletions INTEGER NOT NULL DEFAULT 1",
                           nullptr, nullptr, nullptr));
    // A deletion of an account made anew takes the new record too.
    Check(sqlite3_exec(connection,
                       "CREATE TRIGGER IF NOT EXISTS deletion_again_takes_the_record AFTER UPDATE OF deletions ON "
                       "deleted_players BEGIN DELETE FROM players WHERE id = NEW.id; END;",
                       nullptr, nullptr, nullptr));
}

} // namespace

Database::~Database() {
    sqlite3_close(_connection);
}

void Database::Open() {
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path());
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(_file.empty() ? ":memory:" : _file.c_str(), &opened);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    Check(status);
    Check(sqlite3_busy_timeout(opened, static_cast<int>(_wait.count())));
    Check(sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr));
    Upgrade(opened);
    _connection = connection.release();
}

std::vector<int> Database::Run(const char* statement, const std::vector<std::string>& values) {
    const std::scoped_lock lock(_mutex);
    if (!_connection)
        Open();

    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection, statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    int parameter = 0;
    for (const std::string& value : values)
        Check(sqlite3_bind_text(prepared, ++parameter, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));

    int status = sqlite3_step(prepared);
    std::vector<int> row(sqlite3_data_count(prepared));
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = sqlite3_column_int(prepared, static_cast<int>(column));
    // A write is committed only by its last step.
    while (status == SQLITE_ROW)
        status = sqlite3_step(prepared);
    Check(status);
    return row;
}

} // namespace lanternook
