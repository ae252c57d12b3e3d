/*
 * Plays the game against level and section packages that come late, come as something else or do
 * not come at all, and checks what the player sees and keeps. Some journeys use the game's
 * embedded server; the others start the game with the address of a front that holds requests back
 * until the test calls Answer. Such a test plays on while packages are missing, lets the front
 * answer and then checks that the running or restarted game recovers.
 */
#include "engine/assets/content.h"
#include "engine/storage/temporary_folder.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/journey.h"
#include "server/server.h"

#include <fstream>
#include <httplib.h>

namespace lanternook {
namespace {

/// The game's own server behind a front that, until it is told to answer, takes every request and says nothing, or, as
/// a station's network does before its login, answers every request for a package, or for the one package named, with a
/// page of its own.
class FrontServer {
public:
    enum class Meanwhile { Silence, LoginPage };

    explicit FrontServer(Meanwhile meanwhile = Meanwhile::Silence, std::string package = "")
        : _meanwhile(meanwhile), _package(std::move(package)) {
        const auto pass = [this](const httplib::Request& asked, httplib::Response& reply) {
            // The slash before the name keeps a package such as 28 from also matching one called
            // 128. With no name given, each path with /development/ in it counts.
            const bool isPackage = asked.path.find("/development/") != std::string::npos &&
                                   (_package.empty() || asked.path.ends_with("/" + _package));
            if (_isHeld && _meanwhile == Meanwhile::LoginPage && isPackage) {
                reply.set_content("<html><body>Please log in to use the network.</body></html>", "text/html");
                return;
            }
            // A silent request is parked rather than dropped: its thread looks at the flag every
            // 20 milliseconds and, once released, forwards the request as if it had just come.
            while (_isHeld && _meanwhile == Meanwhile::Silence)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The client wants scheme, host and port without a path, so the slash that ends the
            // address is cut off.
            httplib::Client server(_server.Address().substr(0, _server.Address().size() - 1));
            const auto answer = asked.method == "POST"
                                    ? server.Post(asked.target, asked.body, asked.get_header_value("Content-Type"))
                                    : server.Get(asked.target);
            if (answer) {
                reply.status = answer->status;
                reply.body = answer->body;
            }
        };
        _front.Get(".*", pass);
        _front.Post(".*", pass);
        _address = "http://127.0.0.1:" + std::to_string(_front.bind_to_any_port("127.0.0.1")) + "/";
        _thread = std::jthread([this] { _front.listen_after_bind(); });
        while (!_front.is_running())
            std::this_thread::yield();
    }

    ~FrontServer() {
        // Parked requests must be let go first, or their loops would never end and the front could
        // not finish stopping.
        Answer();
        _front.stop();
    }

    const std::string& Address() const { return _address; }
    void Answer() { _isHeld = false; }

private:
    // Declared before the front and its thread, and so destroyed after them, as requests under way
    // still call it.
    Server _server{{.packages = Content::Path("served")}};
    httplib::Server _front;
    const Meanwhile _meanwhile;
    const std::string _package;
    std::atomic<bool> _isHeld = true;
    std::string _address;
    // The last member is destroyed first, so the thread is joined while the front it runs still
    // exists.
    std::jthread _thread;
};

TEST_F(Journey, AServedLevelComesFromTheEmbeddedServerAndNextTimeFromTheCache) {
    const auto hasArrived = [] {
        return AddressableManager::LoadedLevel("29") && !SectionManager::GetCurrentSection()->catHeaderString.empty();
    };
    Start({.prefs = Json::Map{{"zorla_level", 16}}});
    WaitUntil("the level and its section", hasArrived);
    EXPECT_THAT(TakeCallNames("http"), testing::Contains(testing::EndsWith("/development/Android/29")));

    // With the network off before the restart, only what the first run kept can supply the level
    // and its section.
    Set({{"network", false}});
    Restart();
    WaitUntil("the same without a network", hasArrived);
}

// A fresh start fetches the most at once: the levels, days and sections ahead. Each fetch that failed would be
// reported.
TEST_F(Journey, TheFirstStartsFetchesAreAllAnsweredByTheEmbeddedServer) {
    for (const int level : {1, 40}) {
        // A new folder for each level keeps the second start from finding the first one's
        // packages.
        const TemporaryFolder player;
        Start({.playerFolder = player.Path(), .prefs = PlayerAt(level)});
        Wait(20);
        EXPECT_THAT(TakeCallNames("http"), testing::Contains(testing::HasSubstr("/development/Android/"))) << level;
        EXPECT_THAT(TakeCalls("crash"), testing::IsEmpty()) << level;
        // The game has to end before its folder is deleted at the close of the round.
        Do("quit");
    }
}

TEST_F(Journey, ALevelThatNoServerHasIsPlayedAsTheBuiltInOneOfItsOrderAndKept) {
    Json::Map remote = Json::Parse(Content::Read("remote_config.json")).Members();
    Json::Map sections = remote["section_parameters"].Members();
    Json::Map mistyped = sections["4"].Members();
    // Section 4 holds levels 11 to 15, so level 13 is its third entry, the id 9359 that no server
    // has. The built-in order has 35 in that place.
    mistyped["levels"] = "34,32,9359,31,33";
    sections["4"] = std::move(mistyped);
    remote["section_parameters"] = std::move(sections);
    Start({.prefs = PlayerAt(13), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
    WaitForPopup("FortuneWheelPopup");
    Tap("closeButton");
    EnterLevel();
    EXPECT_TRUE(AddressableManager::LoadedLevel("35"));
    FindCats();
    WaitUntil("the win to be stored", [this] { return Pref("zorla_level") == 14; });

    Restart();
    WaitForText("Level 14");
    EXPECT_EQ(Pref("zorla_level"), 14);
}

/// Level 16 plays 28, whose built-in level is 29: both are served, and have as many cats.
Json::Map RemoteWithLevel28At16() {
    Json::Map sections = Json::Parse(Content::Read("remote_config.json"))["section_parameters"].Members();
    Json::Map swapped = sections["5"].Members();
    // The first entry is level 16, so it asks for 28, while the built-in order still has 29 there.
    swapped["levels"] = "28,29,26,30,h-27";
    sections["5"] = std::move(swapped);
    return {{"section_parameters", std::move(sections)}};
}

/// The level ids of the wins reported since the last ask.
std::vector<std::string> WonLevelIds(const Json::List& analytics) {
    std::vector<std::string> ids;
    for (const Json& call : analytics)
        if (call["name"].AsString() == "level_completed")
            ids.push_back(call["params"]["levelId"].AsString());
    return ids;
}

class StandInJourney : public Journey {
protected:
    void StartAt16() {
        Start({.prefs = PlayerAt(16),
               .remote = RemoteWithLevel28At16(),
               .set = Json::Map{{"interstitial", "unavailable"}},
               .start = {.serverUrl = server.Address()}});
    }

    void GoHome() {
        Tap("inGameSettingsButton");
        Tap("homeButton");
        WaitForButton("playButton");
    }

    FrontServer server{FrontServer::Meanwhile::LoginPage, "28"};
};

TEST_F(StandInJourney, TheFindsInAStandInStayWithItsPictureWhenTheRealLevelComes) {
    StartAt16();
    EnterLevel();
    ASSERT_EQ(SectionManager::GetLevelIdString(16), "29") << "the built-in level stands in for this Play";
    FindCats(4);
    GoHome();
    EnterLevel();
    EXPECT_EQ(CountCats("found"), 4) << "the page is still there, and so is the stand-in";
    GoHome();

    server.Answer();
    EnterLevel();
    ASSERT_EQ(SectionManager::GetLevelIdString(16), "28");
    // Finds belong to the level's id and not to its number: the four made in 29 must not appear in
    // 28, though both are played as level 16.
    EXPECT_EQ(CountCats("found"), 0) << "the real level starts afresh";
    FindCats(2);
    // Killing skips the clean quit, so the two finds must already have been stored by now.
    KillAndRestart();
    EnterLevel();
    EXPECT_EQ(CountCats("found"), 2) << "and keeps its own finds";
}

TEST_F(StandInJourney, AStandInWonAsTheGameStoppedIsPaidAsItselfOnceTheRealLevelIsBack) {
    StartAt16();
    EnterLevel();
    // FindCats returns before the win is stored, which leaves a moment to stop the game with the
    // win still owed.
    FindCats();
    ASSERT_EQ(Pref("zorla_level"), 16) << "the last cat is still on its way";
    TakeCalls("analytics");

    // Answering before the restart makes 28 available when the win is paid, so a win paid by the
    // current id would be reported as 28 and not as 29.
    server.Answer();
    KillAndRestart();
    WaitUntil("the owed win", [this] { return Pref("zorla_level") == 17; });
    // Three more seconds give a second report of the same win time to show up; exactly one is
    // accepted.
    Wait(3);
    EXPECT_THAT(WonLevelIds(TakeCalls("analytics")), testing::ElementsAre("29"));
    EXPECT_TRUE(Pref("zorla_save_load_key").IsNull()) << "the next level starts afresh";
    EXPECT_EQ(SectionManager::GetLevelIdString(16), "28") << "the page has gone";
}

TEST_F(Journey, AHungContentServerEndsInTheNoConnectionPopupAndPlayWorksOnceItAnswers) {
    FrontServer server;
    const TemporaryFolder folder;
    // The settings have to be in the folder before the start. The front accepts connections and
    // then says nothing, so it is the stall limit of one second that ends a request.
    std::ofstream(folder / "settings.json") << R"({"connectTimeoutSeconds": 1, "stallTimeoutSeconds": 1})";
    Start({.playerFolder = folder.Path(), .prefs = PlayerAt(20), .start = {.serverUrl = server.Address()}});
    // The level waits neither for ever nor behind the fetches ahead that are just as stuck: one failed try at each
    // server, which is seconds here, against a player's minute.
    WaitForButton("playButton");
    const auto tapped = std::chrono::steady_clock::now();
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
    EXPECT_LT(std::chrono::steady_clock::now() - tapped, std::chrono::minutes(1));
    Tap("confirmButton");

    server.Answer();
    Tap("playButton");
    WaitForText("Level 20");
    WaitForState("IDLE");
}

TEST_F(Journey, ASectionThatASilentServerKeptBackArrivesWhenItIsNextShown) {
    FrontServer server;
    const TemporaryFolder folder;
    std::ofstream(folder / "settings.json") << R"({"connectTimeoutSeconds": 1, "stallTimeoutSeconds": 1})";
    Start({.playerFolder = folder.Path(), .prefs = PlayerAt(16), .start = {.serverUrl = server.Address()}});
    WaitForButton("playButton");
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
    Tap("confirmButton");
    // Both requests of the start, each with its retry, have given up on the section.
    const auto asked = std::make_shared<int>(0);
    WaitUntil("the section's fetches to end", [&] {
        // Taking the calls empties the list, so the count is carried over between polls. Two
        // requests with two tries each make the four waited for.
        for (const std::string& url : TakeCallNames("http"))
            *asked += url.ends_with("/section_5");
        return *asked >= 4 && SectionManager::GetCurrentSection()->catImage == SectionManager::UnknownCatSprite();
    });
    Wait(2.5);

    server.Answer();
    Tap("playButton");
    WaitForText("Find Pip's neighbours");
    WaitForState("IDLE");
    Tap("inGameSettingsButton");
    Tap("homeButton");
    WaitForText("Pip");
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("???")));
    EXPECT_TRUE(std::filesystem::exists(folder / "cache/packages/section_5"));
}

TEST_F(Journey, ASectionThatALoginPageStoodInForArrivesWhenHomeIsNextShown) {
    FrontServer server(FrontServer::Meanwhile::LoginPage);
    const TemporaryFolder folder;
    // The page comes at once and with a success status, so no short timeouts are needed, and only
    // its content shows that it is no package.
    Start({.playerFolder = folder.Path(), .prefs = PlayerAt(16), .start = {.serverUrl = server.Address()}});
    WaitForButton("playButton");
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
    Tap("confirmButton");
    WaitUntil("the section's fetches to end",
              [] { return SectionManager::GetCurrentSection()->catImage == SectionManager::UnknownCatSprite(); });

    // A page is no word of the content server's, so the level and the section are both asked for again.
    server.Answer();
    Tap("playButton");
    WaitForText("Find Pip's neighbours");
    WaitForState("IDLE");
    ASSERT_TRUE(AddressableManager::LoadedLevel("29"));
    EXPECT_EQ(AddressableManager::LoadedLevel("29")->cats.size(), 21);
    Tap("inGameSettingsButton");
    Tap("homeButton");
    WaitForText("Pip");
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("???")));
    EXPECT_TRUE(std::filesystem::exists(folder / "cache/packages/section_5"));
}

} // namespace
} // namespace lanternook
