#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace lanternook {

/// The whole of a plain file of at most `largest` bytes, or nothing when there is none. Never waits on a pipe or a
/// device; anything but a plain file, or a larger one, is a `std::runtime_error` that says why.
std::optional<std::string> ReadServedFile(const std::filesystem::path& path, std::uintmax_t largest);

} // namespace lanternook
