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
    CREATE TABLE IF NOT EXISTS deleted_players (id TEXT PRIMARY KEY) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS deletion_takes_the_record AFTER INSERT ON deleted_players BEGIN
        DELETE FROM players WHERE id = NEW.id;
    END;
)";

void Check(int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errstr(status));
}

/// The last version kept no ask with a grant; its grants stay, and no ask is theirs.
void AddAskToRedeemers(sqlite3* connection) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, "SELECT 1 FROM pragma_table_info('redeemers') WHERE name = 'ask'", -1,
                             &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    const int status = sqlite3_step(prepared);
    Check(status == SQLITE_ROW ? SQLITE_OK : status);
    if (status == SQLITE_DONE)
        Check(sqlite3_exec(connection, "ALTER TABLE redeemers ADD COLUMN ask TEXT", nullptr, nullptr, nullptr));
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
    AddAskToRedeemers(opened);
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
