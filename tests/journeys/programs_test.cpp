#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/temporary_folder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Runs the built programs themselves, in a folder of their own and with no display.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    ~Programs() override { ResetGlobals(); }

    /// `errors` redirects standard error, into the file "errors" unless told otherwise.
    Outcome Launch(std::string_view command, std::string_view input = "", std::string_view errors = "2>errors") const {
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::ofstream(_folder / "in") << input;
        const std::string line = Format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                        "XDG_RUNTIME_DIR='{0}' '{1}'/{2} <in >out {3}",
                                        _folder.Path().string(), programs.string(), command, errors);
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lines("out"), Lines("errors")};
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

    // A message that cannot be written, to an error output that is closed or full, ends nothing sooner or otherwise.
    for (const char* errors : {"2>&-", "2>/dev/full"}) {
        for (const char* refused :
             {"lanternook --data player", "lanternook --data link", "lanternook-drive --data link --scene ''"})
            EXPECT_EQ(Launch(refused, "", errors).status, 1) << refused << ' ' << errors;
    }

    PlayerFolder::Open(_folder / "player");
    const Outcome secondCopy = Launch("lanternook --data player");
    EXPECT_THAT(secondCopy.errors, ElementsAre(HasSubstr("already running")));
    EXPECT_EQ(secondCopy.status, 1);
}

} // namespace
} // namespace lanternook
