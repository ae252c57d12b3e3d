#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace lanternook {

/// The server's SQLite file, shared by its threads. It is made by the first statement that needs it.
class Database {
public:
    /// An empty path keeps everything in memory.
    explicit Database(std::filesystem::path file) : _file(std::move(file)) {}
    ~Database();

    /// Runs one statement with `values` bound to its parameters. Returns the numbers of its first row, if it has one.
    /// Throws `std::runtime_error`.
    std::vector<int> Run(const char* statement, const std::vector<std::string>& values);

private:
    void Open();

    std::filesystem::path _file;
    std::mutex _mutex;
    sqlite3* _connection = nullptr;
};

} // namespace lanternook
