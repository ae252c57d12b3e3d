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

    static std::string Post(const Server& server, const std::string& path, const HttpForm& form) {
        Background::SetLockstep(true);
        const auto response = Http::Send({.url = server.Address() + path, .form = form});
        Frame();
        EXPECT_EQ(response->status, 200) << path;
        return response->body;
    }

    static HttpForm Progress(const std::string& id, const std::string& level) {
        return {{"id", id},    {"level", level}, {"legendary", "1"}, {"endless", "2"},
                {"epic", "0"}, {"hint", "3"},    {"rocket", "4"},    {"platform", "EDITOR"}};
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

TEST_F(ServerTest, HostileFormsAreRefusedAndChangeNothing) {
    const Server server({});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");

    const std::vector<std::string> hostile{"",
                                           "' OR 1=1; DROP TABLE players; --",
                                           "\xff\xfe",
                                           std::string("tom\0", 4),
                                           std::string(500, '9'),
                                           std::string(100'000, '9')};
    for (const std::string& text : hostile)
        for (const std::string& reply :
             {Post(server, "redeem.php", {{"code", text}}), Post(server, "loaduser.php", {{"id", text}}),
              Post(server, "deleteuser.php", {{"id", text}}), Post(server, "saveuserv2.php", Progress(text, "1")),
              Post(server, "saveuserv2.php", Progress("tom", text))})
            EXPECT_TRUE(reply.starts_with("error") && reply != "error: no such user") << reply;

    EXPECT_EQ(Post(server, "loaduser.php", {{"id", "tom"}}),
              R"({"Level":7,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4})");
}

TEST_F(ServerTest, ACodeIsUsedUpForGoodAndAMistypedOneGrantsNothing) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "TWICE2 Hint=1 Uses=2 # a gift\nTYPO00 Hnit=1\n#HIDDEN Hint=1\n";
    const auto isGranted = [&](const char* code) {
        return Post(Server({.data = folder / "."}), "redeem.php", {{"code", code}}).starts_with('{');
    };
    EXPECT_TRUE(isGranted("TWICE2"));
    EXPECT_TRUE(isGranted("TWICE2"));
    for (const char* code : {"TWICE2", "TYPO00", "HIDDEN"})
        EXPECT_FALSE(isGranted(code)) << code;
}

TEST_F(ServerTest, RefusesAPortThatIsTaken) {
    const Server first({});
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
}

} // namespace
} // namespace lanternook
