#include "engine/core/background.h"
#include "engine/net/http.h"
#include "engine/storage/temporary_folder.h"
#include "server/server.h"
#include "support/engine_test.h"

#include <fstream>

namespace lanternook {
namespace {

class ServerTest : public EngineTest {
protected:
    static HttpResponse Get(const std::string& url) {
        Background::SetLockstep(true);
        const auto response = Http::Send({.url = url});
        Frame();
        return *response;
    }
};

TEST_F(ServerTest, HandsOutPackagesAndNothingElse) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "served/development/Android/folder");
    std::ofstream(folder / "served/development/Android/12") << "twelve";
    std::ofstream(folder / "secret") << "secret";
    const Server server({.packages = folder / "served"});

    EXPECT_EQ(Get(server.Address() + "development/Android/12").body, "twelve");
    // The slashes are encoded, or the client itself would resolve the dots.
    for (const char* name : {"13", "", "folder", "..%2F..%2F..%2Fsecret", "..%2FAndroid%2F12", "%2E%2E", "12%00"})
        EXPECT_EQ(Get(server.Address() + "development/Android/" + name).status, 404) << name;
}

TEST_F(ServerTest, RefusesAPortThatIsTaken) {
    const Server first({});
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
}

} // namespace
} // namespace lanternook
