#pragma once

#include "engine/storage/preferences.h"

#include <memory>
#include <set>

struct sqlite3;

namespace lanternook {

/// The SQLite database behind `Preferences`. Failures are `StorageError`s.
class PreferencesFile {
public:
    /// Opens or creates the file and reads all of it. Only damage, and no other failure, makes it set a file aside.
    static std::unique_ptr<PreferencesFile> Open(const std::filesystem::path& path, Preferences::Values& values);

    /// Stores the value of each of `keys`, or deletes the key when it has none, in one transaction.
    void Write(const std::set<std::string>& keys, const Preferences::Values& values);

private:
    explicit PreferencesFile(std::filesystem::path path) : _path(std::move(path)) {}

    Preferences::Values Load();

    std::filesystem::path _path;
    std::shared_ptr<sqlite3> _database;
};

} // namespace lanternook
