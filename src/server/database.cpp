#include "server/database.h"

#include <algorithm>
#include <memory>
#include <optional>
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

/// The records are held by another program.
struct Busy : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Thrown by the first statement that writes in a form that began as a reader: it begins again as a writer.
struct WritesFirst {};

void Check(int status) {
    if ((status & 0xff) == SQLITE_BUSY)
        throw Busy(sqlite3_errstr(status));
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errstr(status));
}

/// Says what failed in SQLite's own words, such as the column that a file has already.
void Check(int status, sqlite3* connection) {
    if ((status & 0xff) == SQLITE_BUSY)
        throw Busy(sqlite3_errmsg(connection));
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* statement) {
    Check(sqlite3_exec(connection, statement, nullptr, nullptr, nullptr), connection);
}

/// The text of the first column of the statement's first row.
std::string TextOf(sqlite3* connection, const char* statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr), connection);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    const int status = sqlite3_step(prepared);
    Check(status, connection);
    const unsigned char* const text = status == SQLITE_ROW ? sqlite3_column_text(prepared, 0) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool HasColumn(sqlite3* connection, const char* table, const char* column) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?", -1, &prepared, nullptr),
          connection);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    Check(sqlite3_bind_text(prepared, 1, table, -1, SQLITE_STATIC), connection);
    Check(sqlite3_bind_text(prepared, 2, column, -1, SQLITE_STATIC), connection);
    const int status = sqlite3_step(prepared);
    Check(status, connection);
    return status == SQLITE_ROW;
}

/// What the versions before kept less of. The last but one kept no ask with a grant: its grants stay, and no ask is
/// theirs. The last kept a deleted id without counting its deletions: each was deleted once, so every device signed in
/// before that is still from before it.
void Upgrade(sqlite3* connection) {
    if (!HasColumn(connection, "redeemers", "ask"))
        Execute(connection, "ALTER TABLE redeemers ADD COLUMN ask TEXT");
    if (!HasColumn(connection, "deleted_players", "deletions"))
        Execute(connection, "ALTER TABLE deleted_players ADD COLUMN deletions INTEGER NOT NULL DEFAULT 1");
    // A deletion of an account made anew takes the new record too.
    Execute(connection, "CREATE TRIGGER IF NOT EXISTS deletion_again_takes_the_record AFTER UPDATE OF deletions ON "
                        "deleted_players BEGIN DELETE FROM players WHERE id = NEW.id; END;");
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
    /// Of the form it serves.
    Clock::time_point deadline;
    /// The form began as a reader, without the turn.
    bool isReader = false;
    /// Counted among the forms that wait for another program.
    bool isNapping = false;
    Database* records = nullptr;
    /// The statements it has run, kept for the next form.
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;

    ~Connection() {
        for (const auto& [text, statement] : statements)
            sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    /// Called by SQLite while another program holds the records: false gives up.
    static int WaitAWhile(void* opaque, int count) {
        constexpr milliseconds LongestNap(20);
        auto& connection = *static_cast<Connection*>(opaque);
        const auto left = std::chrono::ceil<milliseconds>(connection.deadline - Clock::now());
        if (left <= milliseconds::zero())
            return 0;
        if (!std::exchange(connection.isNapping, true)) {
            ++connection.records->_napping;
            connection.records->_wasHeld = true;
        }
        std::this_thread::sleep_for(std::min({left, LongestNap, milliseconds(1 << std::min(count, 5))}));
        return 1;
    }

    void StopNapping() {
        if (std::exchange(isNapping, false))
            --records->_napping;
    }
};

namespace {

/// The connection of the form that this thread is answering.
thread_local Database::Connection* tConnection = nullptr;

} // namespace

class Database::Turn {
public:
    /// Waits for the turn, behind every form that came before, until `deadline`. Throws `std::runtime_error` past it,
    /// and at once when another program holds the records and as many forms as may wait for it wait already.
    Turn(Database& records, Clock::time_point deadline, const std::string& address)
        : _records(records), _address(address) {
        std::unique_lock lock(records._mutex);
        if (records._napping == 0 && !records._isTaken && records._waiting.empty())
            records._wasHeld = false;
        if (records._napping > 0 || records._wasHeld) {
            const auto fromThere = records._turnsOf.find(address);
            const int waiting = static_cast<int>(records._waiting.size()) + (records._isTaken ? 1 : 0);
            if (waiting >= records._mostWaiting ||
                (fromThere != records._turnsOf.end() && fromThere->second >= records._mostWaitingFromOneAddress))
                throw std::runtime_error("another program holds the records, and the most forms that may wait wait");
        }
        ++records._turnsOf[address];
        if (!records._isTaken && records._waiting.empty()) {
            records._isTaken = true;
            return;
        }
        Waiter waiter;
        records._waiting.push_back(&waiter);
        if (!waiter.called.wait_until(lock, deadline, [&] { return waiter.isCalled; })) {
            records._waiting.erase(std::ranges::find(records._waiting, &waiter));
            Forget();
            throw std::runtime_error("the form's turn at the records did not come in time");
        }
    }

    /// Hands the turn to the form that has waited longest.
    ~Turn() {
        const std::scoped_lock lock(_records._mutex);
        Forget();
        if (_records._waiting.empty()) {
            _records._isTaken = false;
            return;
        }
        Waiter* const next = _records._waiting.front();
        _records._waiting.pop_front();
        next->isCalled = true;
        next->called.notify_one();
    }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    void Forget() {
        if (--_records._turnsOf[_address] == 0)
            _records._turnsOf.erase(_address);
    }

    Database& _records;
    const std::string& _address;
};

Database::Database(std::filesystem::path file, std::chrono::milliseconds wait, int mostWaiting,
                   int mostWaitingFromOneAddress)
    : _file(std::move(file)), _wait(wait), _mostWaiting(std::max(mostWaiting, 1)),
      _mostWaitingFromOneAddress(std::max(mostWaitingFromOneAddress, 1)) {}

Database::~Database() {
    for (Connection* connection : _idle)
        delete connection;
}

std::string Database::Answer(const std::function<std::string()>& form, const std::string& address, bool writes) {
    if (tConnection)
        return form();
    const Clock::time_point deadline = Clock::now() + _wait;
    // A form that only reads needs no turn. One that writes learns it from its first statement that writes, and
    // begins again as a writer, so that it never waits for SQLite's lock while holding a snapshot that another writer
    // may have made old. One known to write begins as a writer at once.
    bool isWriter = writes || _file.empty();
    std::optional<Turn> turn;
    for (;;) {
        if ((isWriter || !_isUpToDate) && !turn)
            turn.emplace(*this, deadline, address);
        Connection* const connection = Take(deadline);
        connection->deadline = deadline;
        connection->isReader = !isWriter;
        tConnection = connection;
        try {
            if (!connection->handle)
                Open(*connection);
            if (turn && !_isUpToDate)
                BringUpToDate(*connection);
            if (!isWriter)
                turn.reset();
            Execute(connection->handle, isWriter ? "BEGIN IMMEDIATE" : "BEGIN");
            std::string answer = form();
            Execute(connection->handle, "COMMIT");
            tConnection = nullptr;
            Give(connection, true);
            return answer;
        } catch (const WritesFirst&) {
            tConnection = nullptr;
            Give(connection, true);
            isWriter = true;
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

    sqlite3_stmt*& prepared = tConnection->statements[statement];
    if (!prepared)
        Check(sqlite3_prepare_v3(tConnection->handle, statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        return sqlite3_clear_bindings(used);
    });
    if (tConnection->isReader && !sqlite3_stmt_readonly(prepared))
        throw WritesFirst();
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

Database::Connection* Database::Take(Clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    if (_waitingForAConnection.empty() && !_idle.empty()) {
        Connection* const connection = _idle.back();
        _idle.pop_back();
        return connection;
    }
    // The memory is one connection's.
    if (_waitingForAConnection.empty() && _open < (_file.empty() ? 1 : _mostWaiting)) {
        ++_open;
        return Make();
    }
    Waiter waiter;
    _waitingForAConnection.push_back(&waiter);
    if (!waiter.called.wait_until(lock, deadline, [&] { return waiter.isCalled; })) {
        _waitingForAConnection.erase(std::ranges::find(_waitingForAConnection, &waiter));
        throw std::runtime_error("no connection to the records came free in time");
    }
    return waiter.connection ? waiter.connection : Make();
}

Database::Connection* Database::Make() {
    auto* const connection = new Connection;
    connection->records = this;
    return connection;
}

// What the memory holds would go with its connection.
void Database::Give(Connection* connection, bool isSound) {
    connection->StopNapping();
    if (connection->handle && !sqlite3_get_autocommit(connection->handle))
        sqlite3_exec(connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    // One that could only read, in a folder that could not be written at the time, is opened anew by the next form.
    if (connection->handle && sqlite3_db_readonly(connection->handle, "main") == 1)
        isSound = false;
    const std::scoped_lock lock(_mutex);
    if (!isSound && !(_file.empty() && connection->handle)) {
        delete connection;
        connection = nullptr;
        _isUpToDate = false;
    }
    if (!_waitingForAConnection.empty()) {
        Waiter* const next = _waitingForAConnection.front();
        _waitingForAConnection.pop_front();
        next->connection = connection;
        next->isCalled = true;
        next->called.notify_one();
    } else if (connection) {
        _idle.push_back(connection);
    } else {
        --_open;
    }
}

void Database::Open(Connection& connection) const {
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path());
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(_file.empty() ? ":memory:" : _file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(opened, sqlite3_close);
    Check(status);
    sqlite3_busy_handler(opened, &Connection::WaitAWhile, &connection);
    // What a form answered 200 has written is on the disk before the answer goes.
    Execute(opened, "PRAGMA synchronous = FULL");
    // The write-ahead files stay when the server stops, so that records that can then only be read are still read.
    int isKept = 1;
    sqlite3_file_control(opened, "main", SQLITE_FCNTL_PERSIST_WAL, &isKept);
    connection.handle = owner.release();
}

// Once, under the turn, before any form reads or writes: no two forms add the same column. Two servers of one file may
// both find it old, and SQLite starts the later one again once the other has written.
void Database::BringUpToDate(Connection& connection) {
    sqlite3* const handle = connection.handle;
    if (TextOf(handle, "PRAGMA journal_mode") != "wal" && !_file.empty() && sqlite3_db_readonly(handle, "main") == 0)
        Execute(handle, "PRAGMA journal_mode = WAL");
    Execute(handle, "BEGIN");
    Execute(handle, Schema);
    Upgrade(handle);
    Execute(handle, "COMMIT");
    _isUpToDate = true;
}

} // namespace lanternook
