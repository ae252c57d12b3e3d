/*
 * Keeps packages on disk, each in a folder of its name and a file named by its version. `Store`
 * writes bytes and `Keep` moves in a finished download; both first clear the package's folder, so
 * one version remains, and both remove it again on failure. Names are checked before they become
 * part of a path.
 */
#include "engine/packages/package_cache.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/packages/package_archive.h"
#include "engine/storage/player_folder.h"

#include <fstream>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

fs::path Root() {
    return PlayerFolder::CachePath() / "packages";
}

struct Downloads {
    // Clearing out old downloads lets the numbering start again at 1.
    Downloads() {
        std::error_code error;
        fs::remove_all(Folder(), error);
    }

    static fs::path Folder() { return PlayerFolder::CachePath() / "downloads"; }

    unsigned made = 0;
};

bool Write(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closed before the test, since buffered bytes may fail to reach the disk only now.
    stream.close();
    return !stream.fail();
}

} // namespace

std::optional<std::string> PackageCache::Find(const std::string& name, unsigned version) {
    if (!IsPlainName(name))
        return std::nullopt;
    const fs::path file = Root() / name / std::to_string(version);
    std::error_code error;
    // A missing file sets the error. The size is tested before a string of that length is made.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > MostPackageBytes)
        return std::nullopt;

    std::string zip(size, '\0');
    // Reading fewer bytes than the size promised counts as not found.
    if (!std::ifstream(file, std::ios::binary).read(zip.data(), std::ssize(zip)))
        return std::nullopt;
    return zip;
}

namespace {

/// An empty folder for the package, whatever version of it was kept before; none for a name that is no plain name.
std::optional<fs::path> FreshFolder(const std::string& name) {
    if (!IsPlainName(name))
        return std::nullopt;
    PackageCache::Remove(name);
    const fs::path folder = Root() / name;
    std::error_code error;
    // A failure here is not examined, because the write or rename that follows then fails and
    // leads to `GiveUp`.
    fs::create_directories(folder, error);
    return folder;
}

void GiveUp(const std::string& name, const fs::path& folder) {
    Console::Warning("Cannot keep the package " + name + " in " + folder.string());
    PackageCache::Remove(name);
}

} // namespace

void PackageCache::Store(const std::string& name, unsigned version, std::string_view zip) {
    const std::optional<fs::path> folder = FreshFolder(name);
    if (!folder)
        return;
    std::error_code error;
    // `Find` looks for a version number, so it cannot pick up a half-written file under this name.
    const bool isWhole = Write(*folder / "partial", zip);
    if (isWhole)
        fs::rename(*folder / "partial", *folder / std::to_string(version), error);
    if (!isWhole || error)
        GiveUp(name, *folder);
}

void PackageCache::Keep(const std::string& name, unsigned version, const fs::path& download) {
    const std::optional<fs::path> folder = FreshFolder(name);
    if (!folder)
        return;
    std::error_code error;
    // The download must be complete, as its contents are not looked at here.
    fs::rename(download, *folder / std::to_string(version), error);
    if (error)
        GiveUp(name, *folder);
}

fs::path PackageCache::DownloadPath() {
    Downloads& downloads = Global<Downloads>();
    // The first path ends in 1. The folder is not made here; a `Transfer` makes it when it opens
    // its file.
    return Downloads::Folder() / std::to_string(++downloads.made);
}

bool PackageCache::Remove(const std::string& name) {
    std::error_code error;
    // When nothing was there the count is 0 and the answer false. On an error the count is the
    // largest value, not 0, so the error has to be tested as well.
    return IsPlainName(name) && fs::remove_all(Root() / name, error) > 0 && !error;
}

void PackageCache::Clear() {
    std::error_code error;
    fs::remove_all(Root(), error);
}

} // namespace lanternook
