#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanternook {

/// The downloaded packages in the player's folder, one version of each. Everything in it can be fetched again, so a
/// disk that refuses is no error: the package is then simply not there. A name that is not plain is never there.
class PackageCache {
public:
    static std::optional<std::string> Find(const std::string& name, unsigned version);
    /// Replaces any other version. The file appears whole or not at all.
    static void Store(const std::string& name, unsigned version, std::string_view zip);
    /// The same for a download that has proved sound, which moves in.
    static void Keep(const std::string& name, unsigned version, const std::filesystem::path& download);
    /// A new place for a download to wait in until it is known to be a package, so that none waits in memory. What an
    /// earlier run left there is gone by then.
    static std::filesystem::path DownloadPath();
    /// Says whether there was anything to remove.
    static bool Remove(const std::string& name);
    static void Clear();
};

} // namespace lanternook
