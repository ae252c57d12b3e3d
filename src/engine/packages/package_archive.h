#pragma once

#include "engine/assets/content.h"

#include <map>
#include <string>
#include <string_view>

namespace lanternook {

/// The most that a package may weigh, packed or unpacked.
inline constexpr std::size_t MostPackageBytes = 32 << 20;

/// Whether it is short, made of letters, digits, "_", "-" and ".", and does not begin with a dot. Such a name cannot
/// lead out of a folder or change an address.
bool IsPlainName(std::string_view name);

/// Bytes in which no zip's directory can be read, such as a page, text or nothing at all. Whatever they are, they are
/// no package that was sent damaged.
struct NotAZip : ContentError {
    using ContentError::ContentError;
};

/// The files of a zip, by name. Throws `NotAZip` when it has no readable directory, and `ContentError` when it is
/// damaged, when a name is not plain or comes twice, and, before anything is unpacked, when it is too large.
std::map<std::string, std::string> Unzip(std::string_view zip);

} // namespace lanternook
