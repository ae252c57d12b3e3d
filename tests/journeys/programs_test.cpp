#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/temporary_folder.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lanternook {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

/// Runs the built programs themselves, in a folder of their own and with no display.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    /// A program still running, whose standard output is a pipe that the test reads.
    struct Running {
        pid_t pid = -1;
        int output = -1;
    };

    /// Standard error as a launcher leaves it that has closed its log: a pipe whose reader went before the start.
    static constexpr const char* ReaderGone = "2>&3";

    ~Programs() override { ResetGlobals(); }

    /// Starts `command` in the folder, as a launcher would: with every signal at its default and none blocked, whatever
    /// this process has done to its own. `errors` redirects standard error; descriptor 3 is a pipe whose reader has
    /// gone.
    Running Start(std::string_view command, std::string_view input, std::string_view errors) const {
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::ofstream(_folder / "in") << input;
        const std::string line = Format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                        "export XDG_RUNTIME_DIR='{0}' && exec '{1}'/{2} <in {3} 3>&-",
                                        _folder.Path().string(), programs.string(), command, errors);
        // Made in this order, neither pipe's writing end can already have the number it is given.
        int output[2];
        int gone[2];
        if (pipe2(output, O_CLOEXEC) != 0 || pipe2(gone, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        close(gone[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, gone[1], 3);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const char* const arguments[] = {"sh", "-c", line.c_str(), nullptr};
        Running running;
        const int error =
            posix_spawn(&running.pid, "/bin/sh", &actions, &attributes, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(output[1]);
        close(gone[1]);
        if (error != 0) {
            close(output[0]);
            throw std::system_error(error, std::generic_category(), "posix_spawn");
        }
        running.output = output[0];
        return running;
    }

    /// Runs `command` to its end. `errors` redirects standard error, into the file "errors" unless told otherwise.
    Outcome Launch(std::string_view command, std::string_view input = "", std::string_view errors = "2>errors") const {
        const Running running = Start(command, input, errors);
        std::vector<std::string> output;
        while (std::optional<std::string> line = ReadLine(running.output))
            output.push_back(*std::move(line));
        return {Wait(running), std::move(output), Lines("errors")};
    }

    /// The next line of the program's output, or nothing at its end.
    static std::optional<std::string> ReadLine(int output) {
        std::string line;
        for (char c = 0;;) {
            const ssize_t count = read(output, &c, 1);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return line.empty() ? std::nullopt : std::optional(line);
            if (c == '\n')
                return line;
            line += c;
        }
    }

    /// Its exit status, or the signal that ended it as a negative number.
    static int Wait(const Running& running) {
        close(running.output);
        int status = 0;
        while (waitpid(running.pid, &status, 0) < 0 && errno == EINTR)
            continue;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    std::vector<std::string> Lines(const char* file) const {
        std::vector<std::string> lines;
        std::ifstream stream(_folder / file);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    TemporaryFolder _folder;
};

TEST_F(Programs, DriveAnswersEveryLineAndKeepsItsFolder) {
    std::ofstream(_folder / "prefs.json") << R"({"level": 3, "name": "Miso", "volume": 0.5})";
    const Outcome first = Launch("lanternook-drive --data player --scene '' --prefs prefs.json",
                                 "{\"do\":\"wait\",\"seconds\":1}\nmeow\n{\"do\":\"purr\"}\n"
                                 "{\"do\":\"quit\"}\n{\"do\":\"see\"}\n");
    const auto failure = StartsWith(R"({"ok":false,"error":")");
    EXPECT_THAT(first.output, ElementsAre(R"({"ok":true})", failure, failure, R"({"ok":true})"));
    EXPECT_THAT(first.errors, IsEmpty());
    EXPECT_EQ(first.status, 0);

    const Outcome second = Launch("lanternook-drive --data player --scene ''", R"({"do":"prefs"})");
    EXPECT_THAT(second.output, ElementsAre(R"({"ok":true,"prefs":{"level":3,"name":"Miso","volume":0.5}})"));
}

TEST_F(Programs, TheGameSaysInOneLineWhyItCannotStart) {
    const Outcome withoutDisplay = Launch("lanternook --data player");
    EXPECT_THAT(withoutDisplay.errors, ElementsAre(HasSubstr("display")));
    EXPECT_EQ(withoutDisplay.status, 1);

    std::filesystem::create_symlink("gone", _folder / "link");
    const Outcome linkToNothing = Launch("lanternook --data link");
    EXPECT_THAT(linkToNothing.errors, ElementsAre(HasSubstr("link cannot be used: it is a link to nothing")));
    EXPECT_EQ(linkToNothing.status, 1);

    // A message that cannot be written, to an error output that is closed, full or no longer read, ends nothing sooner
    // or otherwise.
    for (const char* errors : {"2>&-", "2>/dev/full", ReaderGone}) {
        for (const char* refused :
             {"lanternook --data player", "lanternook --data link", "lanternook-drive --data link --scene ''"})
            EXPECT_EQ(Launch(refused, "", errors).status, 1) << refused << ' ' << errors;
    }

    PlayerFolder::Open(_folder / "player");
    const Outcome secondCopy = Launch("lanternook --data player");
    EXPECT_THAT(secondCopy.errors, ElementsAre(HasSubstr("already running")));
    EXPECT_EQ(secondCopy.status, 1);
}

TEST_F(Programs, TheDrivePlaysOnWhenNobodyReadsItsErrors) {
    // A remote value that cannot be read is a warning. The outside server is never reached, and the embedded one, whose
    // library keeps the signal of a pipe without a reader away by itself, is not made.
    std::ofstream(_folder / "remote.json") << R"({"att_popup_remote_config": "{not json"})";
    const auto drive = [](const char* folder) {
        return Format("lanternook-drive --data {} --remote remote.json --now 2025-03-07T12:00:00 "
                      "--server http://lanternook.invalid --set '{{\"network\":false}}'",
                      folder);
    };
    const char* const commands = "{\"do\":\"wait\",\"seconds\":3}\n{\"do\":\"find\"}\n{\"do\":\"wait\",\"seconds\":3}\n"
                                 "{\"do\":\"see\"}\n{\"do\":\"quit\"}\n";
    const Outcome read = Launch(drive("read"), commands);
    EXPECT_THAT(read.errors, Contains(HasSubstr("att_popup_remote_config")));
    EXPECT_THAT(read.output, SizeIs(5));
    EXPECT_THAT(read.output, Each(StartsWith(R"({"ok":true)")));

    const Outcome unread = Launch(drive("unread"), commands, ReaderGone);
    EXPECT_EQ(unread.status, 0);
    EXPECT_EQ(unread.output, read.output);
}

TEST_F(Programs, TheServerAnswersWhenNobodyReadsItsErrors) {
    const char* const badPort = "lanternook-server --port 70000";
    const int refused = Launch(badPort).status;
    EXPECT_GT(refused, 0);
    EXPECT_EQ(Launch(badPort, "", ReaderGone).status, refused);

    // A code whose line cannot be read is refused as one that is not there, and the operator hears why.
    std::filesystem::create_directory(_folder / "server-data");
    std::ofstream(_folder / "server-data/redeem_codes.txt") << "SW0001 Hint=many\n";
    for (const char* errors : {"2>errors", ReaderGone}) {
        const Running server = Start("lanternook-server --port 0", "", errors);
        constexpr std::string_view Listening = "Listening on ";
        const std::optional<std::string> line = ReadLine(server.output);
        EXPECT_THAT(line, Optional(StartsWith(Listening))) << errors;
        if (line && line->starts_with(Listening) && line->ends_with('/')) {
            // The client takes the address without its last slash.
            httplib::Client client(line->substr(Listening.size(), line->size() - Listening.size() - 1));
            for (int ask = 0; ask < 2; ++ask) {
                const httplib::Result answer = client.Post("/redeem.php", httplib::Params{{"code", "SW0001"}});
                ASSERT_TRUE(answer) << errors;
                EXPECT_EQ(answer->status, 200) << errors;
                EXPECT_EQ(answer->body, "error: no such code") << errors;
            }
        }
        kill(server.pid, SIGTERM);
        EXPECT_EQ(Wait(server), 0) << errors;
    }
    EXPECT_THAT(Lines("errors"), Contains(HasSubstr("redeem")));
}

TEST_F(Programs, TheServerRefusesABadNumberForAnOptionInOneLineThatSaysWhatItTakes) {
    const std::pair<const char*, const char*> options[] = {
        {"--connections-per-address", "takes a whole number from 0 to 100000"},
        {"--connections", "takes a whole number from 1 to 100000"},
        {"--port", "takes a whole number from 0 to 65535"},
        {"--read-timeout", "takes a number of seconds from 0.001 to 86400"},
        {"--write-timeout", "takes a number of seconds from 0.001 to 86400"},
        {"--request-timeout", "takes a number of seconds from 0.001 to 86400"}};
    for (const auto& [option, takes] : options)
        for (const char* value : {"abc", "-1", "''", "1e400", "100001", "2x", "nan"}) {
            const Outcome refused = Launch(Format("lanternook-server {} {}", option, value));
            EXPECT_THAT(refused.errors, ElementsAre(Format("{} {}", option, takes))) << option << ' ' << value;
            EXPECT_GT(refused.status, 0) << option << ' ' << value;
        }
}

// An option given twice, one without its value or one the server does not have is refused as a bad value is: in one
// line, with the one status of a refused start.
TEST_F(Programs, TheServerRefusesEveryBadOptionInOneLineAndWithOneStatus) {
    constexpr int Refused = 105;
    const std::pair<const char*, testing::Matcher<std::string>> options[] = {
        {"--port 1 --port 2", "--port is given more than once"},
        {"--port 1 --port=1", "--port is given more than once"},
        {"--data a --data b", "--data is given more than once"},
        {"--read-timeout 1 --port 0 --read-timeout 2", "--read-timeout is given more than once"},
        {"--port", "--port needs a value"},
        {"--host", "--host needs a value"},
        {"--port=", "--port needs a value"},
        {"--connections 0", "--connections takes a whole number from 1 to 100000"},
        {"--nope", HasSubstr("--nope")},
        {"-x", HasSubstr("-x")},
        {"--port 1 2", HasSubstr("2")},
        {"--packages nowhere", HasSubstr("nowhere")}};
    for (const auto& [arguments, line] : options) {
        const Outcome refused = Launch(Format("lanternook-server {}", arguments));
        EXPECT_THAT(refused.errors, ElementsAre(line)) << arguments;
        EXPECT_EQ(refused.status, Refused) << arguments;
    }
    const Outcome help = Launch("lanternook-server --help");
    EXPECT_THAT(help.output, Contains(HasSubstr("--connections-per-address")));
    EXPECT_EQ(help.status, 0);
}

} // namespace
} // namespace lanternook
