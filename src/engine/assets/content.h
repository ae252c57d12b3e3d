#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lanternook {

/// Something that came with the game is missing or wrong. The message says where.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The folder of everything that comes with the game.
class Content {
public:
    /// By default the folder is found beside the running program, in the build tree or installed.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Path(const std::filesystem::path& relative);
    /// Throws `ContentError` when the file cannot be read.
    static std::string Read(const std::filesystem::path& relative);
};

} // namespace lanternook
