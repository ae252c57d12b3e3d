#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace lanternook {

/// The server's SQLite file, shared by its threads. It is opened, and made, by the first statement that needs it; one
/// that could not open it leaves that to the next.
class Database {
public:
    /// An empty path keeps everything in memory. While another program holds the file, a statement waits up to `wait`
    /// for it.
    Database(std::filesystem::path file, std::chrono::milliseconds wait) : _file(std::move(file)), _wait(wait) {}
    ~Database();

    /// Runs one statement with `values` bound to its parameters. Returns the numbers of its first row, if it has one.
    /// Throws `std::runtime_error`.
    std::vector<int> Run(const char* statement, const std::vector<std::string>& values);

private:
    void Open();

    std::filesystem::path _file;
    std::chrono::milliseconds _wait;
    std::mutex _mutex;
    sqlite3* _connection = nullptr;
};

} // namespace lanternook
