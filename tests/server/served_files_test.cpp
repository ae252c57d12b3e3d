/*
 * Puts pipes, endless devices, folders and an oversized file where the server looks for its code
 * list or a package, and checks that it refuses them instead of blocking or reading on. Each case
 * has a fresh temporary folder and a server started on it after the odd file is in place. Requests
 * go through the fixture's Send, which returns the finished response.
 */
#include "engine/core/background.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/temporary_folder.h"
#include "server/server.h"
#include "support/engine_test.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

/// What may lie in the server's folders in place of a file: the operator's, or in the game the player's.
const auto Specials = std::to_array<std::pair<const char*, void (*)(const fs::path&)>>({
    {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"a link to /dev/urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
    {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
});

class ServedFilesTest : public EngineTest {
protected:
    // A wait would be for ever, and this ends the test instead.
    ServedFilesTest() {
        // Send reads the response after a single Frame, which relies on lockstep.
        Background::SetLockstep(true);
        alarm(60);
    }
    // Cancels the pending alarm, whose signal would otherwise end the process during a later test.
    ~ServedFilesTest() override { alarm(0); }

    static HttpResponse Send(HttpRequest request) {
        const auto response = Http::Send(std::move(request));
        Frame();
        return *response;
    }
};

TEST_F(ServedFilesTest, CodesThatAreNoPlainFileOfTheirSizeAreRefusedWithoutAWait) {
    for (const auto& [what, make] : Specials) {
        const TemporaryFolder folder;
        make(folder / "redeem_codes.txt");
        const Server server({.data = folder / "."});
        const HttpResponse reply = Send({.url = server.Address() + "redeem.php", .form = HttpForm{{"code", "PURR42"}}});
        EXPECT_THAT(reply.body, StartsWith("error")) << what;
    }
    const TemporaryFolder folder;
    std::string codes;
    // The limit is 2,097,152 bytes and a line has 14, so the loop stops after 149,797 lines, at
    // 2,097,158 bytes. Every line holds the code asked for, so its absence cannot explain the
    // error.
    while (codes.size() < (2 << 20))
        codes += "PURR42 Hint=1\n";
    std::ofstream(folder / "redeem_codes.txt") << codes;
    const Server server({.data = folder / "."});
    EXPECT_THAT(Send({.url = server.Address() + "redeem.php", .form = HttpForm{{"code", "PURR42"}}}).body,
                StartsWith("error"));
}

TEST_F(ServedFilesTest, APackageThatIsNoPlainFileIsNotServed) {
    for (const auto& [what, make] : Specials) {
        const TemporaryFolder folder;
        // The folders above the package are real, which leaves the entry named 12 as the only odd
        // thing on the path.
        fs::create_directories(folder / "development/Android");
        make(folder / "development/Android/12");
        const Server server({.packages = folder.Path()});
        EXPECT_EQ(Send({.url = server.Address() + "development/Android/12"}).status, 404) << what;
    }
}

} // namespace
} // namespace lanternook
