#include "server/database.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include <sqlite3.h>

namespace lanternook {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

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

/// The records are held, by another program or by another form that SQLite will not let this one wait for.
struct Busy : std::runtime_error {
    using runtime_error::runtime_error;
};

void Check(int status) {
    if ((status & 0xff) == SQLITE_BUSY)
        throw Busy(sqlite3_errstr(status));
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

StoredValue ReadValue(sqlite3_stmt* prepared, int column) {
    StoredValue value;
    switch (sqlite3_column_type(prepared, column)) {
    case SQLITE_INTEGER:
        value.kind = StoredValue::Kind::Integer;
        value.integer = sqlite3_column_int64(prepared, column);
        return value;
    case SQLITE_FLOAT: value.kind = StoredValue::Kind::Real; break;
    case SQLITE_TEXT: value.kind = StoredValue::Kind::Text; break;
    case SQLITE_BLOB: value.kind = StoredValue::Kind::Blob; break;
    default: return value;
    }
    // The bytes of a blob, or a text as SQLite writes the value; their length only once they are made.
    const auto* const bytes = static_cast<const char*>(
        value.kind == StoredValue::Kind::Blob ? sqlite3_column_blob(prepared, column)
                                              : static_cast<const void*>(sqlite3_column_text(prepared, column)));
    value.bytes.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(prepared, column)));
    return value;
}

} // namespace

struct Database::Connection {
    sqlite3* handle = nullptr;
    /// Opened, with the tables made.
    bool isReady = false;
    /// Of the form it serves.
    Clock::time_point deadline;

    ~Connection() { sqlite3_close(handle); }

    void Execute(const char* statement) const { Check(sqlite3_exec(handle, statement, nullptr, nullptr, nullptr)); }

    /// Called by SQLite while another holds the records: false gives up.
    static int WaitAWhile(void* connection, int count) {
        constexpr milliseconds LongestNap(20);
        const auto left =
            std::chrono::ceil<milliseconds>(static_cast<Connection*>(connection)->deadline - Clock::now());
        if (left <= milliseconds::zero())
            return 0;
        std::this_thread::sleep_for(std::min({left, LongestNap, milliseconds(1 << std::min(count, 5))}));
        return 1;
    }
};

namespace {

/// The connection of the form that this thread is answering.
thread_local Database::Connection* tConnection = nullptr;

} // namespace

Database::Database(std::filesystem::path file, std::chrono::milliseconds wait, int mostAtOnce)
    : _file(std::move(file)), _wait(wait), _mostAtOnce(std::max(mostAtOnce, 1)) {}

Database::~Database() {
    for (Connection* connection : _idle)
        delete connection;
}

std::string Database::Answer(const std::function<std::string()>& form) {
    if (tConnection)
        return form();
    const Clock::time_point deadline = Clock::now() + _wait;
    {
        const std::scoped_lock lock(_mutex);
        if (_atOnce >= _mostAtOnce)
            throw std::runtime_error("too many forms are at the records");
        ++_atOnce;
    }
    struct Leave {
        Database& records;
        ~Leave() {
            const std::scoped_lock lock(records._mutex);
            --records._atOnce;
        }
    } const leave{*this};

    // SQLite answers at once, without waiting, a form that would otherwise wait for another that waits for it; the
    // form starts again from the top.
    for (;;) {
        Connection* const connection = Take(deadline);
        connection->deadline = deadline;
        tConnection = connection;
        try {
            if (!connection->isReady)
                Open(*connection);
            connection->Execute("BEGIN");
            std::string answer = form();
            connection->Execute("COMMIT");
            tConnection = nullptr;
            Give(connection, true);
            return answer;
        } catch (const Busy&) {
            tConnection = nullptr;
            Give(connection, true);
            if (Clock::now() >= deadline)
                throw std::runtime_error("the records are held by another program");
            std::this_thread::sleep_for(milliseconds(2));
        } catch (...) {
            tConnection = nullptr;
            Give(connection, false);
            throw;
        }
    }
}

std::vector<StoredValue> Database::Run(const char* statement, const std::vector<std::string>& values) {
    if (!tConnection) {
        std::vector<StoredValue> row;
        Answer([&] {
            row = Run(statement, values);
            return std::string();
        });
        return row;
    }

    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(tConnection->handle, statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    int parameter = 0;
    for (const std::string& value : values)
        Check(sqlite3_bind_text(prepared, ++parameter, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));

    int status = sqlite3_step(prepared);
    std::vector<StoredValue> row(sqlite3_data_count(prepared));
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = ReadValue(prepared, static_cast<int>(column));
    while (status == SQLITE_ROW)
        status = sqlite3_step(prepared);
    Check(status);
    return row;
}

Database::Connection* Database::Take(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    for (;;) {
        if (!_idle.empty()) {
            Connection* const connection = _idle.back();
            _idle.pop_back();
            return connection;
        }
        if (!_file.empty() || _open == 0) {
            ++_open;
            return new Connection;
        }
        if (_freed.wait_until(lock, deadline) == std::cv_status::timeout && _idle.empty())
            throw std::runtime_error("the records are held by another form");
    }
}

// What the memory holds would go with its connection.
void Database::Give(Connection* connection, bool isSound) {
    if (connection->handle && !sqlite3_get_autocommit(connection->handle))
        sqlite3_exec(connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    // One that could only read, in a folder that could not be written at the time, is opened anew by the next form.
    if (connection->handle && sqlite3_db_readonly(connection->handle, "main") == 1)
        isSound = false;
    {
        const std::scoped_lock lock(_mutex);
        if (isSound || (_file.empty() && connection->isReady)) {
            _idle.push_back(connection);
        } else {
            --_open;
            delete connection;
        }
    }
    _freed.notify_one();
}

void Database::Open(Connection& connection) {
    sqlite3_close(std::exchange(connection.handle, nullptr));
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path());
    const int status = sqlite3_open_v2(_file.empty() ? ":memory:" : _file.c_str(), &connection.handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check(status);
    sqlite3_busy_handler(connection.handle, &Connection::WaitAWhile, &connection);
    connection.Execute(Schema);
    Upgrade(connection.handle);
    connection.isReady = true;
}

} // namespace lanternook
