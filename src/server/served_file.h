#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace lanternook {

/// A file that the server has but cannot read: its own failure, not the client's, nor the operator's content.
struct UnreadableServedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The whole of a plain file of at most `largest` bytes, or nothing when there is none. Never waits on a pipe or a
/// device; anything but a plain file, or a larger one, is a `std::runtime_error` that says why, and a file that the
/// system would not open or read an `UnreadableServedFile`.
std::optional<std::string> ReadServedFile(const std::filesystem::path& path, std::uintmax_t largest);

} // namespace lanternook
