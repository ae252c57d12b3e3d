/*
 * Reads a file through ReadPlainFile and adds the path to its failures, keeping the two kinds
 * apart because the package route rethrows one and answers 404 to the other.
 */
#include "server/served_file.h"

#include "files/plain_file.h"

#include <fmt/format.h>

namespace lanternook {

std::optional<std::string> ReadServedFile(const std::filesystem::path& path, std::uintmax_t largest) {
    try {
        return ReadPlainFile(path, largest);
    } catch (const UnreadableFile& why) {
        throw UnreadableServedFile(fmt::format("{} cannot be read: {}", path.string(), why.what()));
    } catch (const UnusableFile& why) {
        throw std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), why.what()));
    }
}

} // namespace lanternook
