#include "engine/storage/player_folder.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

/// The home of the account that runs the game, as the system knows it, whatever the environment says.
fs::path AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16 * 1024);
    passwd account{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

/// Why `folder` cannot be made, in the player's words: what stands in the way on the path to it, if anything does.
std::string WhyNotMade(const fs::path& folder, const std::error_code& error) {
    fs::path path;
    for (const fs::path& part : fs::absolute(folder)) {
        path /= part;
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(path, ignored);
        const auto which = [&] { return path == fs::absolute(folder) ? std::string("it") : path.string(); };
        if (fs::is_symlink(status) && !fs::exists(path, ignored))
            return Format("{} is a link to nothing", which());
        if (fs::exists(status) && !fs::is_directory(path, ignored))
            return Format("{} is a file, not a folder", which());
    }
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
        return "the game may not write there";
    if (error == std::errc::filename_too_long)
        return "the path is too long; choose a shorter --data folder";
    return error.message();
}

} // namespace

fs::path PlayerFolder::Default() {
    const fs::path data = FromEnvironment("XDG_DATA_HOME");
    if (data.is_absolute())
        return data / "lanternook";
    // Some desktops and services start programs with no home in the environment, and the working folder is no home.
    fs::path home = FromEnvironment("HOME");
    if (!home.is_absolute())
        home = AccountHome();
    return home.is_absolute() ? home / ".local/share/lanternook" : fs::path();
}

void PlayerFolder::Open(const fs::path& folder) {
    if (folder.empty())
        throw StorageError("There is no home folder to keep your progress in. Start Lanternook with --data and a "
                           "folder of your choice.");
    const auto cannotUse = [&](std::string_view reason) {
        return StorageError(Format("The folder {} cannot be used: {}.", folder.string(), reason));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw cannotUse(WhyNotMade(folder, error));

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
