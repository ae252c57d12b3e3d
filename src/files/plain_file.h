#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lanternook {

/// A file of the player's folder is anything that somebody put there: a folder, a pipe, a device or a file without
/// end. The message says why it cannot be used.
struct UnusableFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What is there may be a plain file, but the system would not open or read it: it is not to be read by this program,
/// the descriptors are used up, a read failed.
struct UnreadableFile : UnusableFile {
    using UnusableFile::UnusableFile;
};

/// A descriptor of `path` opened with `flags` (such as `O_RDONLY`, or `O_WRONLY | O_APPEND | O_CREAT`), or -1 with
/// `errno` set to `ENOENT` when there is no such file and `flags` does not make one. Never waits on a pipe or a device,
/// and throws `UnusableFile` for anything but a plain file, `UnreadableFile` when the system refuses or fails; only to
/// be written, a character device such as /dev/null serves too, since it takes what it is given without waiting. The
/// caller closes it.
int OpenPlainFile(const std::filesystem::path& path, int flags);

/// Writes the whole of `bytes` to a descriptor of `OpenPlainFile`. False when they could not all be written.
bool WriteAll(int descriptor, std::string_view bytes);

/// The whole of a plain file of at most `largest` bytes, or nothing when there is no file. Throws `UnusableFile` for
/// anything else, `UnreadableFile` when the system refuses or fails.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& path, std::uintmax_t largest);

} // namespace lanternook
