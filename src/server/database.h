#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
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

/// The server's SQLite file, shared by its threads. Each form has a connection of its own, so that one held up by
/// another program's lock holds up no other that SQLite lets through, and a read goes on beside another program's
/// write. A connection is opened, and the file made, when a form needs one; one that failed is closed, so that records
/// that could not be opened or written are opened again by the next form.
class Database {
public:
    /// An empty path keeps everything in memory. A form is given `wait` in all: for its turn, and for the file while
    /// another program holds it. At most `mostAtOnce` forms are at the records at once.
    Database(std::filesystem::path file, std::chrono::milliseconds wait, int mostAtOnce);
    ~Database();

    /// Runs `form` as one transaction, whose statements are `Run` on this thread. What it returns, or throws, is
    /// kept. A form that cannot finish within the wait, because the records are held, or because too many forms are
    /// at them, changes nothing and throws `std::runtime_error`; so does a failure of the records.
    std::string Answer(const std::function<std::string()>& form);

    /// Runs one statement of the form being answered on this thread, or of a form of its own, with `values` bound to
    /// its parameters. Returns the values of its first row, if it has one, as they are stored. Throws
    /// `std::runtime_error`.
    std::vector<StoredValue> Run(const char* statement, const std::vector<std::string>& values);

    struct Connection;

private:
    Connection* Take(std::chrono::steady_clock::time_point deadline);
    void Give(Connection* connection, bool isSound);
    void Open(Connection& connection);

    std::filesystem::path _file;
    std::chrono::milliseconds _wait;
    int _mostAtOnce;
    std::mutex _mutex;
    std::condition_variable _freed;
    int _atOnce = 0;
    /// Idle connections.
    std::vector<Connection*> _idle;
    /// A file holds many at once; the memory, which each connection would have anew, one.
    int _open = 0;
};

} // namespace lanternook
