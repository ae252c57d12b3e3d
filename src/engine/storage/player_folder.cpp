#include "engine/storage/player_folder.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    ~FolderState() {
        if (lock >= 0)
            close(lock);
    }

    fs::path path;
    /// The system lets go of it however the process ends, so it is never stale.
    int lock = -1;
};

fs::path FromEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

} // namespace

fs::path PlayerFolder::Default() {
    const fs::path data = FromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : FromEnvironment("HOME") / ".local/share") / "lanternook";
}

void PlayerFolder::Open(const fs::path& folder) {
    const auto cannotUse = [&](std::string_view reason) {
        return StorageError(Format("The folder {} cannot be used: {}.", folder.string(), reason));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw cannotUse(error.message());

    auto& state = Global<FolderState>();
    state.lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (state.lock < 0 || flock(state.lock, LOCK_EX | LOCK_NB) != 0)
        throw cannotUse(errno == EWOULDBLOCK ? "Lanternook is already running there" : std::strerror(errno));
    state.path = fs::absolute(folder);
    Preferences::Open(state.path / "preferences.db");
}

const fs::path& PlayerFolder::Path() {
    const fs::path& opened = Global<FolderState>().path;
    return opened.empty() ? Global<TemporaryFolder>().Path() : opened;
}

} // namespace lanternook
