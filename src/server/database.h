#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace lanternook {

/// One value of a row as it is stored. SQLite keeps whatever a program wrote into a column, whatever its type.
struct StoredValue {
    enum class Kind { Integer, Real, Text, Blob, Null };
    Kind kind = Kind::Null;
    /// Of an integer.
    std::int64_t integer = 0;
    /// Of a real as SQLite writes it, of a text, or a blob's bytes.
    std::string bytes;
};

/// The server's SQLite file, shared by its threads. The file is written ahead of itself (its `-wal` and `-shm` files
/// beside it), so a form that only reads goes on beside any writer, and a writer beside any reader. Forms that write
/// take their turns in the order they came, one at a time, so that SQLite's own lock is waited for only while another
/// program holds it. Each form has a connection of its own, opened when a form needs one; one that failed is closed,
/// so that records that could not be opened or written are opened again by the next form.
class Database {
public:
    /// An empty path keeps everything in memory, where every form takes its turn. A form is given `wait` in all: for
    /// its turn, for a connection, and for the file while another program holds it. At most `mostWaiting` connections
    /// are open, and forms beyond them wait for one, in the order they came. While another program holds the records,
    /// at most `mostWaiting` forms wait for their turns, and at most `mostWaitingFromOneAddress` of one address.
    Database(std::filesystem::path file, std::chrono::milliseconds wait, int mostWaiting,
             int mostWaitingFromOneAddress);
    ~Database();

    /// Runs `form` as one transaction, whose statements are `Run` on this thread. What it returns, or throws, is
    /// kept. A form that cannot finish within the wait, because another program holds the records or its turn did
    /// not come, changes nothing and throws `std::runtime_error`; so does one that would wait beyond the most that may
    /// wait for another program, from everywhere or from `address`, and so does a failure of the records. A form that
    /// `writes` surely begins as a writer, in its turn.
    std::string Answer(const std::function<std::string()>& form, const std::string& address = {}, bool writes = false);

    /// Runs one statement of the form being answered on this thread, or of a form of its own, with `values` bound to
    /// its parameters. Returns the values of its first row, if it has one, as they are stored. Throws
    /// `std::runtime_error`.
    std::vector<StoredValue> Run(const char* statement, const std::vector<std::string>& values);

    struct Connection;

private:
    /// The turn of a form that writes, from its construction to its destruction.
    class Turn;
    struct Waiter {
        std::condition_variable called;
        bool isCalled = false;
        /// Handed over by the form that gave it back, or none, for a new one in the place of one that failed.
        Connection* connection = nullptr;
    };
    friend Connection;

    Connection* Take(std::chrono::steady_clock::time_point deadline);
    Connection* Make();
    void Give(Connection* connection, bool isSound);
    void Open(Connection& connection) const;
    void BringUpToDate(Connection& connection);

    std::filesystem::path _file;
    std::chrono::milliseconds _wait;
    std::mutex _mutex;
    /// Idle connections. The memory, which each connection would have anew, has one.
    std::vector<Connection*> _idle;
    /// Open connections, idle or not, and the forms that wait for one, first come first.
    int _open = 0;
    std::deque<Waiter*> _waitingForAConnection;
    /// Whether a form holds the turn, and those that wait for it, first come first.
    bool _isTaken = false;
    std::deque<Waiter*> _waiting;
    const int _mostWaiting;
    const int _mostWaitingFromOneAddress;
    /// The forms that hold the turn or wait for it, by the address they came from.
    std::map<std::string, int> _turnsOf;
    /// Forms whose statements wait for another program.
    std::atomic<int> _napping = 0;
    /// Another program has held the records since the turn was last free: the forms that waited for it may still be
    /// waiting for their turns.
    std::atomic<bool> _wasHeld = false;
    /// The file has the tables of this version. Until then every form takes its turn, and the first brings it up to
    /// date; so does the next form after a connection has failed.
    std::atomic<bool> _isUpToDate = false;
};

} // namespace lanternook
