#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bake {

/// An empty folder that is removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "lanternook-bake-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(_path); }

    std::filesystem::path operator/(const std::filesystem::path& inner) const { return _path / inner; }

private:
    std::filesystem::path _path;
};

} // namespace bake
