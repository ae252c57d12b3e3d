/*
 * Makes a uniquely named folder and deletes it, contents included, with the object.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>

namespace lanternook {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "lanternook-XXXXXX";
    // Replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace lanternook
