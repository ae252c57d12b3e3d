#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lanternook {

/// The most that a package may weigh, packed or unpacked.
inline constexpr std::size_t MostPackageBytes = 32 << 20;

/// Whether it is short, made of letters, digits, "_", "-" and ".", and does not begin with a dot. Such a name cannot
/// lead out of a folder or change an address.
bool IsPlainName(std::string_view name);

/// The files of a zip, by name. Throws `ContentError` when it is damaged, when a name is not plain or comes twice, and,
/// before anything is unpacked, when it is too large.
std::map<std::string, std::string> Unzip(std::string_view zip);

} // namespace lanternook
