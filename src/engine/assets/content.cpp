/*
 * Finds the content folder and reads whole files from it.
 */
#include "engine/assets/content.h"

#include "engine/core/global.h"

#include <fstream>
#include <sstream>

namespace lanternook {
namespace {

// Drops the program's name and its folder: /usr/bin/game gives the prefix /usr and so
// /usr/share/lanternook. If that does not exist, as for /work/build/bin/game, the result is
// /work/content.
std::filesystem::path FindFolder() {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share/lanternook";
    return exists(installed) ? installed : prefix.parent_path() / "content";
}

struct ContentFolder {
    std::filesystem::path path = FindFolder();
};

} // namespace

void Content::SetFolder(std::filesystem::path folder) {
    Global<ContentFolder>().path = std::move(folder);
}

std::filesystem::path Content::Path(const std::filesystem::path& relative) {
    // An absolute `relative` replaces the folder altogether, as `/` does for paths.
    return Global<ContentFolder>().path / relative;
}

std::string Content::Read(const std::filesystem::path& relative) {
    const std::ifstream file(Path(relative), std::ios::binary);
    if (!file)
        throw ContentError("Cannot read " + Path(relative).string());
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which is not consulted, so the result is an
    // empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace lanternook
