/*
 * Checks which folder a player's data goes to by default and in what words an unusable folder is
 * refused. Two scope guards change state of the whole process, the environment and the working
 * folder, and put it back when they go, so tests can nest them. Taking on another account cannot
 * be undone, so that happens in a forked child, which answers through its exit status.
 */
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sets a variable of the environment, or unsets it for nothing, until it goes.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // getenv points into the environment itself, which setenv may overwrite, so the old value
        // is copied before the change.
        if (const char* const old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // The pointer is kept as given, so the name has to outlive the guard, as string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

/// Works in another folder until it goes.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(_old); }

private:
    // This initializer runs before the constructor's body, so it records where the process was
    // before the move.
    fs::path _old = fs::current_path();
};

using PlayerFolderTest = EngineTest;

TEST_F(PlayerFolderTest, WithoutAHomeInTheEnvironmentTheAccountsOwnIsUsedFromAnyWorkingFolder) {
    const passwd* const account = getpwuid(getuid());
    ASSERT_TRUE(account && *account->pw_dir);
    const fs::path expected = fs::path(account->pw_dir) / ".local/share/lanternook";
    const Variable noDataHome("XDG_DATA_HOME", nullptr);
    const TemporaryFolder folders;
    // Unset, empty and relative homes all count as no home. Two working folders show that the
    // answer does not depend on where the process stands.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"})
        for (const char* working : {"one", "two"}) {
            const Variable variable("HOME", home);
            fs::create_directories(folders / working);
            const WorkingFolder inside(folders / working);
            EXPECT_EQ(PlayerFolder::Default(), expected) << (home ? home : "unset") << " in " << working;
        }
    const Variable home("HOME", "/somewhere/else");
    EXPECT_EQ(PlayerFolder::Default(), "/somewhere/else/.local/share/lanternook");
}

TEST_F(PlayerFolderTest, AnAccountWithNoHomeIsRefusedRatherThanPlayedInTheWorkingFolder) {
    if (getuid() != 0)
        GTEST_SKIP() << "only the superuser can take on an account that the system does not know";
    uid_t stranger = 54321;
    while (getpwuid(stranger))
        ++stranger;
    const TemporaryFolder working;
    // The stranger may write here, so the folder staying empty shows that nothing was made, not
    // that making it was forbidden.
    fs::permissions(working.Path(), fs::perms::all);
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        fs::current_path(working.Path());
        bool isRefused = false;
        if (setuid(stranger) == 0 && PlayerFolder::Default().empty()) {
            try {
                PlayerFolder::Open(PlayerFolder::Default());
            } catch (const StorageError& error) {
                isRefused = std::string_view(error.what()).find("--data") != std::string_view::npos;
            }
        }
        // _exit ends the child at once, without running destructors or going on with the parent's
        // remaining tests.
        _exit(isRefused && fs::is_empty(working.Path()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PlayerFolderTest, AFolderThatCannotBeUsedIsRefusedInWordsThatSayWhy) {
    const TemporaryFolder folder;
    fs::create_symlink(folder / "gone", folder / "link");
    std::ofstream(folder / "file") << "hello";
    // Within what the system allows of a path, but beyond what the database takes.
    const fs::path deep = folder / std::string(200, 'a') / std::string(200, 'b') / std::string(100, 'c');
    fs::create_directories(folder / "pipe");
    // Opening a pipe can block until a writer comes, and /dev/zero has no end, so such files have
    // to be refused by their kind.
    ASSERT_EQ(mkfifo((folder / "pipe/preferences.db").c_str(), 0600), 0);
    fs::create_directories(folder / "device");
    fs::create_symlink("/dev/zero", folder / "device/preferences.db");
    const std::pair<fs::path, const char*> cases[] = {
        {folder / "link", "is a link to nothing"},
        {folder / "file", "is a file, not a folder"},
        {folder / "file" / "inside", "is a file, not a folder"},
        {deep, "the path is too long for the database; choose a shorter --data folder"},
        {"", "--data"},
        {folder / "pipe", "preferences.db: it is not a plain file"},
        {folder / "device", "preferences.db: it is not a plain file"},
    };
    for (const auto& [path, reason] : cases) {
        ResetGlobals();
        EXPECT_THAT([&] { PlayerFolder::Open(path); }, ThrowsMessage<StorageError>(HasSubstr(reason))) << path;
    }
}

} // namespace
} // namespace lanternook
