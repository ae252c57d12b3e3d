#pragma once

#include <filesystem>

namespace lanternook {

/// Where everything of one player lives: preferences, downloads and logs. One running game has it to itself.
class PlayerFolder {
public:
    /// `lanternook` under the XDG data folder, of the account's own home where the environment names none. Empty when
    /// the account has no home either.
    static std::filesystem::path Default();

    /// Makes the folder, claims it for as long as this game runs and opens its preferences. Throws `StorageError` when
    /// another copy of the game has it, or when it cannot be used.
    static void Open(const std::filesystem::path& folder);

    /// Before `Open`, as in a unit test, this is a temporary folder that goes with the other globals.
    static const std::filesystem::path& Path();
    /// For what can be downloaded again.
    static std::filesystem::path CachePath() { return Path() / "cache"; }
};

} // namespace lanternook
