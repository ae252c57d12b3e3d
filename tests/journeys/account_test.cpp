#include "engine/core/strings.h"
#include "journeys/journey.h"
#include "server/scripted_server.h"
#include "server/server.h"

#include <atomic>
#include <fstream>

#include <httplib.h>

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* UserId = "zorla_sign_in_user_id";
constexpr const char* DeletingUserId = "zorla_deleting_user_id";
constexpr const char* DeletingAccounts = "zorla_deleting_accounts";
constexpr const char* SignedOutText = "Your account was deleted on another device, so you are now signed out here. "
                                      "Your progress on this device stays, and you can keep playing.";

/// Passes every form on to the game's server, and while it loses replies, hangs up half way through the answer, as a
/// phone between networks does. While it fails or refuses deletions, it answers them itself, as the server would.
class ReplyLosingFront {
public:
    explicit ReplyLosingFront(const std::string& server) : _server(server.substr(0, server.size() - 1)) {
        _http.Post("/.*", [this](const httplib::Request& request, httplib::Response& response) {
            ++asked;
            if (isFailing) {
                response.status = 503;
                response.set_content("error: the server failed", "text/plain");
                return;
            }
            if (isFailingSignInLoads && request.path == "/loaduser.php" && request.get_param_value("signin") == "1") {
                response.status = 503;
                response.set_content("error: the server failed", "text/plain");
                return;
            }
            if ((isFailingDeletions || isRefusingDeletions) && request.path == "/deleteuser.php") {
                response.status = isFailingDeletions ? 503 : 200;
                response.set_content(isFailingDeletions ? "error: the server failed" : "error: not now", "text/plain");
                return;
            }
            const httplib::Result answer = httplib::Client(_server).Post(request.path, request.params);
            std::string body = answer ? answer->body : "";
            if (!isLosing && !(isLosingDeletions && request.path == "/deleteuser.php")) {
                response.set_content(body, "text/plain");
                return;
            }
            const std::size_t size = body.size();
            response.set_content_provider(size, "text/plain",
                                          [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        });
        _address = Format("http://127.0.0.1:{}/", _http.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::yield();
    }

    ~ReplyLosingFront() {
        _http.stop();
        _listener.join();
    }

    const std::string& Address() const { return _address; }

    std::atomic<bool> isLosing = true;
    /// With status 503.
    std::atomic<bool> isFailingDeletions = false;
    std::atomic<bool> isRefusingDeletions = false;
    /// Every form is answered with the server's own failure, and none reaches it.
    std::atomic<bool> isFailing = false;
    /// So is every load that follows a sign-in.
    std::atomic<bool> isFailingSignInLoads = false;
    /// The server deletes, and its answer is lost.
    std::atomic<bool> isLosingDeletions = false;
    std::atomic<int> asked = 0;

private:
    std::string _server;
    httplib::Server _http;
    std::string _address;
    std::thread _listener;
};

class AccountJourney : public Journey {
protected:
    void StartInSettings(const Json::Map& prefs, int level = 5) {
        StartOnNewDevice(PlayerAt(level, prefs));
        Tap("settingsButton");
    }

    void StartOnNewDevice(const Json::Map& prefs = {}, const Json::Map& set = {}) {
        StartDevice(++_devices, prefs, set);
    }

    /// The device's game, started anew with what it stored. Whichever game ran before is stopped as a phone would.
    void StartDevice(int device, const Json::Map& prefs = {}, const Json::Map& set = {}) {
        const Json::Map remote{{"server_parameters", _serverAddress},
                               {"redeem_parameters", Json::Map{{"is_active", true}}},
                               {"signin_parameters", Json::Map{{"is_active", true}, {"google_login", true}}}};
        Start({.playerFolder = _data / ("device" + std::to_string(device)),
               .prefs = prefs,
               .remote = remote,
               .set = set});
    }

    /// What the server answers to a form, as another device would send it.
    std::string AskTheServer(const std::string& form, const httplib::Params& fields) const {
        const httplib::Result answer =
            httplib::Client(_server->Address().substr(0, _server->Address().size() - 1)).Post("/" + form, fields);
        return answer ? answer->body : "no answer";
    }

    /// Saves a record of the account as another device would, in `session` when it says one.
    std::string SaveOnTheServer(const std::string& id, int level, int hints, std::optional<int> session = {}) const {
        httplib::Params fields{
            {"id", id},    {"level", std::to_string(level)}, {"legendary", "0"}, {"endless", "0"},
            {"epic", "0"}, {"hint", std::to_string(hints)},  {"rocket", "0"},    {"platform", "GOOGLE"}};
        if (session)
            fields.emplace("session", std::to_string(*session));
        return AskTheServer("saveuserv2.php", fields);
    }

    /// What the server holds for the account, asked as a session after `deletions` deletions of it.
    std::string StoredOnTheServer(const std::string& id, int deletions) const {
        const httplib::Result stored =
            httplib::Client(_server->Address().substr(0, _server->Address().size() - 1))
                .Post("/loaduser.php", httplib::Params{{"id", id}, {"session", std::to_string(deletions)}});
        return stored ? stored->body : "no answer";
    }

    void SignIn() {
        Tap("saveProgressButton");
        Tap("googleLoginButton");
        Wait(3);
    }

    void Redeem(std::string_view code) {
        Tap("redeemButton");
        WaitForPopup("RedeemPopup");
        Wait(1);
        EXPECT_THAT(Buttons(), Not(Contains("okButton")));
        Type(code);
        Tap("okButton");
    }

    void DeleteAccount() {
        Tap("deleteAccountButton");
        Tap("acceptButton");
    }

    TemporaryFolder _data;
    std::optional<Server> _server{Server::Options{.data = _data / "."}};
    std::string _serverAddress = _server->Address();
    int _devices = 0;
};

TEST_F(AccountJourney, OnlyAGoodCodeGrantsAndNoneTakesAway) {
    std::ofstream(_data / "redeem_codes.txt") << "PURR42 Level=2 Hint=3 Rocket=2000000000\n";
    StartInSettings({{"zorla_no_ad_status", 1}, {"zorla_rocket", 2000000000}});
    Redeem("hiss00");
    WaitForText("That code didn't work.");
    Tap("closeButton");
    Redeem("purr42");
    Wait(2);
    WaitForButton("playButton");

    EXPECT_EQ(Pref("zorla_hint"), 7);
    EXPECT_EQ(Pref("zorla_rocket"), std::numeric_limits<int>::max());
    EXPECT_EQ(Pref("zorla_level"), 5);
    EXPECT_EQ(Pref("zorla_no_ad_status"), 1);
}

TEST_F(AccountJourney, ACodeWhoseReplyIsLostIsPaidOnceAndUsedOnce) {
    std::ofstream(_data / "redeem_codes.txt") << "K00001 Hint=5 Rocket=1 Uses=1\nK00002 Hint=5 Rocket=1 Uses=1\n";
    ReplyLosingFront front(_server->Address());
    _serverAddress = front.Address();
    for (const bool isRestarted : {true, false}) {
        SCOPED_TRACE(isRestarted ? "the game is started again" : "the player presses OK again");
        const char* const code = isRestarted ? "k00001" : "k00002";
        StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}, {"zorla_rocket", 0}}),
                         {{"deviceId", Format("device{}", _devices + 1)}});
        Tap("settingsButton");
        front.isLosing = true;
        front.asked = 0;
        {
            // The code is sent only once the game has kept it.
            const HeldWriteLock lock(Folder() / "preferences.db");
            Redeem(code);
            Wait(2);
            EXPECT_EQ(front.asked, 0);
        }
        Wait(2);
        EXPECT_EQ(front.asked, 1);
        EXPECT_EQ(Pref("zorla_hint"), 0);

        front.isLosing = false;
        if (isRestarted)
            KillAndRestart();
        else
            Tap("okButton");
        WaitForButton("playButton");
        Wait(1);
        EXPECT_EQ(Pref("zorla_hint"), 5);
        EXPECT_EQ(Pref("zorla_rocket"), 1);

        // Typed once more, it pays nothing.
        Tap("settingsButton");
        Redeem(code);
        WaitForText("That code didn't work.");
        Restart();
        WaitForButton("playButton");
        Wait(1);
        EXPECT_EQ(Pref("zorla_hint"), 5);
        EXPECT_EQ(Pref("zorla_rocket"), 1);
    }

    // Each code's one use was taken once.
    StartInSettings({});
    for (const char* code : {"k00001", "k00002"}) {
        Redeem(code);
        WaitForText("That code didn't work.");
        Tap("closeButton");
    }
}

TEST_F(AccountJourney, ACodeIsPaidToAPlayerOnceWhicheverInstallAsks) {
    std::ofstream(_data / "redeem_codes.txt") << "K00002 Hint=5 Rocket=1 Uses=2\n";
    // The same device's id after a new install; then another device, which finds the code's second use still there.
    const std::tuple<const char*, int> installs[] = {{"phone-A", 5}, {"phone-A", 0}, {"phone-B", 5}};
    for (const auto& [device, hints] : installs) {
        SCOPED_TRACE(Format("{} on a new install", device));
        StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}, {"zorla_rocket", 0}}), {{"deviceId", device}});
        Tap("settingsButton");
        Redeem("k00002");
        if (hints == 0)
            WaitForText("That code didn't work.");
        else
            WaitForButton("playButton");
        Restart();
        WaitForButton("playButton");
        Wait(1);
        EXPECT_EQ(Pref("zorla_hint"), hints);
        EXPECT_EQ(Pref("zorla_rocket"), hints / 5);
    }
}

TEST_F(AccountJourney, ACodeAskedForByOneAccountIsPaidToThatAccountAloneAndNeverStopsAnothersOwn) {
    std::ofstream(_data / "redeem_codes.txt") << "SW0001 Hint=5 Rocket=1 Uses=5\n";
    httplib::Client server(_serverAddress.substr(0, _serverAddress.size() - 1));
    const auto hintsOf = [&server](const char* id) {
        const httplib::Result record = server.Post("/loaduser.php", httplib::Params{{"id", id}});
        return record ? Json::Parse(record->body)["HintCount"] : Json();
    };
    // u2 saved from another device.
    ASSERT_TRUE(server.Post("/saveuserv2.php", httplib::Params{{"id", "u2"},
                                                               {"level", "25"},
                                                               {"legendary", "0"},
                                                               {"endless", "0"},
                                                               {"epic", "0"},
                                                               {"hint", "10"},
                                                               {"rocket", "1"},
                                                               {"platform", "EDITOR"}}));
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    _serverAddress = front.Address();
    StartInSettings({{UserId, "u1"}, {"zorla_sign_in_platform", "EDITOR"}, {"zorla_hint", 0}, {"zorla_rocket", 0}});
    Wait(2);
    // u1's reply is lost.
    front.isLosing = true;
    Redeem("sw0001");
    Wait(2);
    front.isLosing = false;
    EXPECT_EQ(Pref("zorla_hint"), 0);
    Tap("closeButton");
    Tap("saveProgressButton");
    Tap("acceptButton");
    const auto redeemedFor = [this] {
        Strings ids;
        for (const Json& call : TakeCalls("http"))
            if (call["name"].AsString().ends_with("redeem.php"))
                ids.push_back(call["params"]["id"].AsString());
        return ids;
    };
    TakeCalls("http");

    // u2 signs in, and takes their record.
    Set({{"signIn", "u2"}});
    Tap("settingsButton");
    SignIn();
    WaitForButton("playButton");
    Wait(2);
    EXPECT_THAT(redeemedFor(), testing::IsEmpty()) << "u1's ask waits for u1";
    EXPECT_EQ(Pref("zorla_hint"), 10);
    EXPECT_EQ(Pref("zorla_rocket"), 1);

    // u2's own ask is u2's.
    Tap("settingsButton");
    Redeem("sw0001");
    WaitForButton("playButton");
    Wait(2);
    EXPECT_THAT(redeemedFor(), ElementsAre("u2"));
    EXPECT_EQ(Pref("zorla_hint"), 15);
    EXPECT_EQ(Pref("zorla_rocket"), 2);
    EXPECT_EQ(hintsOf("u2"), 15);
    EXPECT_EQ(hintsOf("u1"), 0);

    // u1 again: the start that follows asks for u1's code as it was first asked, and pays it once.
    Tap("settingsButton");
    Tap("saveProgressButton");
    Tap("acceptButton");
    Set({{"signIn", "u1"}});
    Tap("settingsButton");
    SignIn();
    EXPECT_EQ(Pref("zorla_hint"), 15);
    for (const bool isAsked : {true, false}) {
        Restart();
        WaitForButton("playButton");
        Wait(2);
        EXPECT_EQ(redeemedFor().size(), isAsked ? 1u : 0u);
        EXPECT_EQ(Pref("zorla_hint"), 20);
        EXPECT_EQ(Pref("zorla_rocket"), 3);
    }
    EXPECT_EQ(hintsOf("u1"), 20);
}

TEST_F(AccountJourney, OnlyTheNewestCodesWaitingForAReplyAreAskedAgain) {
    std::ofstream(_data / "redeem_codes.txt") << "K00999 Hint=5\nK00100 Hint=5\n";
    // Left by the last version, which kept no ask of its own with a code.
    Json::List waiting;
    for (int code = 0; code < 1000; ++code)
        waiting.emplace_back(Json::Map{{"code", Format("K{:05}", code)}, {"id", "phone-A"}});
    StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}, {"zorla_redeem_asked_codes", waiting}}),
                     {{"deviceId", "phone-A"}});
    WaitForButton("playButton");
    Wait(2);

    Strings asked;
    int unnamedAsks = 0;
    for (const Json& call : TakeCalls("http"))
        if (call["name"].AsString().ends_with("redeem.php")) {
            asked.push_back(call["params"]["code"].AsString());
            unnamedAsks += call["params"]["ask"].IsNull();
        }
    EXPECT_THAT(asked, testing::UnorderedElementsAre("K00992", "K00993", "K00994", "K00995", "K00996", "K00997",
                                                     "K00998", "K00999"));
    EXPECT_EQ(unnamedAsks, 0);
    EXPECT_EQ(Pref("zorla_hint"), 5) << "the newest, and no older one";
    EXPECT_EQ(Pref("zorla_redeem_asked_codes"), "[]");
}

TEST_F(AccountJourney, AWinLeftBehindAtHomeIsPaidOnceACodeHasMadeTheSceneAgain) {
    std::ofstream(_data / "redeem_codes.txt") << "PURR42 Hint=3\n";
    StartOnNewDevice(PlayerAt(8, {{"zorla_hint", 4}}), {{"interstitial", "unavailable"}});
    EnterLevel();
    FindCats();
    // Home while the last cat is still on its way to the strip.
    Do("tap", {{"button", "inGameSettingsButton"}});
    Tap("homeButton");
    Tap("settingsButton");
    Redeem("purr42");
    WaitUntil("the owed win", [this] { return Pref("zorla_level") == 9; });
    WaitForPopup("RewardClaimPopup");
    EXPECT_EQ(Pref("zorla_hint"), 10) << "the code's hints and the level's reward";
}

TEST_F(AccountJourney, ACodeThatMovesThePlayerOnWaitsForAWinLeftBehindAtHome) {
    std::ofstream(_data / "redeem_codes.txt") << "SKIP40 Level=40 Hint=3\n";
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped ? "the game stops at the level's end" : "the player leaves the level's end");
        // Two players, as a code is paid to one player once.
        StartOnNewDevice(PlayerAt(8, {{"zorla_hint", 4}}),
                         {{"interstitial", "unavailable"}, {"deviceId", Format("device{}", _devices + 1)}});
        EnterLevel();
        FindCats();
        Do("tap", {{"button", "inGameSettingsButton"}});
        Tap("homeButton");
        Tap("settingsButton");
        TakeCalls("analytics");
        Redeem("skip40");
        // The level's end is shown as after any win, and the player goes on to the code's levels once it is left.
        WaitForPopup("RewardClaimPopup");
        EXPECT_EQ(Pref("zorla_level"), 9);
        EXPECT_EQ(Pref("zorla_hint"), 10) << "the code's hints and the level's reward";
        EXPECT_THAT(TakeCallNames("analytics"), Contains("level_completed"));
        if (isStopped) {
            KillAndRestart();
        } else {
            Tap("closeButton");
            Tap("levelEndNextButton");
        }
        WaitForButton("playButton");
        EXPECT_THAT(Texts(), Contains("Level 40"));
        Restart();
        WaitForButton("playButton");
        EXPECT_EQ(Pref("zorla_level"), 40);
        EXPECT_EQ(Pref("zorla_hint"), 10) << "nothing is paid twice";
    }
}

TEST_F(AccountJourney, ProgressFollowsThePlayerUntilTheAccountIsDeleted) {
    StartInSettings({{"zorla_hint", 9}}, 4);
    TakeCalls("user_property");
    SignIn();
    EXPECT_THAT(TakeCallNames("user_property"), Contains("user_id"));
    EnterLevel();
    FindCats();
    Wait(5);
    const Json hints = Pref("zorla_hint");
    Do("quit");

    // A new install: its first level, and the settings at that level's end.
    StartOnNewDevice();
    WaitUntil("the first level", [this] { return !(See()["state"] == Json()); });
    FindCats();
    Tap("levelEndSettingsButton");
    SignIn();
    EXPECT_EQ(Pref("zorla_level"), 5);
    EXPECT_EQ(Pref("zorla_hint"), hints);
    Tap("settingsButton");
    DeleteAccount();
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit");

    StartInSettings({}, 2);
    SignIn();
    EXPECT_EQ(Pref("zorla_level"), 2);
}

// The server failed, or its answer never came: it may have deleted the account, so nothing is said or opened now, and
// the next start asks again.
TEST_F(AccountJourney, ADeletionTheServerFailedWipesNothingNowAndTheNextStartFinishesIt) {
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    front.isFailingDeletions = true;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(17, {{UserId, "player"}, {"zorla_sign_in_platform", "EDITOR"}}));
    for (const char* failure : {"the server failed", "unanswered"}) {
        Tap("settingsButton");
        DeleteAccount();
        Wait(1);
        EXPECT_THAT(Popups(), testing::IsEmpty()) << failure;
        EXPECT_EQ(Pref(UserId), "player") << failure;
        EXPECT_THAT(Pref(DeletingAccounts).AsString(), testing::HasSubstr(R"("id":"player")")) << failure;
        EXPECT_EQ(Pref("zorla_level"), 17) << failure;
        front.isFailingDeletions = false;
        front.isLosing = true;
    }

    front.isLosing = false;
    Restart();
    WaitForPopup("AccountDeletedPopup");
    Tap("okButton");
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit");
}

// The server refused: nothing was deleted, the player is told so in their language, and is back where they asked.
TEST_F(AccountJourney, ARefusedDeletionIsToldAndOverAndTheNextStartKeepsTheAccount) {
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    front.isRefusingDeletions = true;
    _serverAddress = front.Address();
    StartInSettings({{UserId, "u1"}, {"zorla_sign_in_platform", "EDITOR"}, {"zorla_selected_language", "German"}}, 17);
    DeleteAccount();
    WaitForPopup("DeletionRefusedPopup");
    WaitForText("Dein Konto konnte gerade nicht gelöscht werden. Es hat sich nichts geändert. Versuch es später "
                "noch einmal.");
    EXPECT_EQ(Pref(DeletingAccounts), "[]");
    Tap("okButton");
    WaitForPopup("SettingsPopup");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("SettingsPopup"));

    front.isRefusingDeletions = false;
    Restart();
    WaitForButton("playButton");
    Wait(3);
    EXPECT_THAT(Popups(), Not(Contains("DeletionRefusedPopup")));
    EXPECT_EQ(Pref("zorla_level"), 17);
    EXPECT_EQ(Pref(UserId), "u1");
    const httplib::Result stored = httplib::Client(_server->Address().substr(0, _server->Address().size() - 1))
                                       .Post("/loaduser.php", httplib::Params{{"id", "u1"}});
    ASSERT_TRUE(stored);
    EXPECT_THAT(stored->body, testing::StartsWith(R"({"Level":17,)"));
}

// A start that asks again for a deletion whose answer was lost, and is refused, says so and plays on with the account.
TEST_F(AccountJourney, ADeletionRefusedWhenAStartAsksAgainIsToldAtHome) {
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    front.isRefusingDeletions = true;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(17, {{UserId, "u2"}, {"zorla_sign_in_platform", "EDITOR"}, {DeletingUserId, "u2"}}));
    WaitForPopup("DeletionRefusedPopup");
    WaitForText("Your account could not be deleted right now. Nothing has changed. Please try again later.");
    EXPECT_EQ(Pref(DeletingUserId), "");
    Tap("okButton");
    WaitForButton("playButton");
    EXPECT_THAT(Popups(), Not(Contains("DeletionRefusedPopup")));
    EXPECT_EQ(Pref(UserId), "u2");
    EXPECT_EQ(Pref("zorla_level"), 17);
}

/// A player at level 20 who signed in long ago, and a game server that takes every save without keeping it and answers
/// every load with what `loadReply` gives.
/// The server's record of a player at a normal level, with hints and nothing else.
std::string Record(int level, int hints) {
    return Format(R"({{"Level":{},"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":{},"RocketCount":0}})",
                  level, hints);
}

class SavedProgressJourney : public Journey {
protected:
    void StartSignedIn(std::function<std::string()> loadReply) {
        _server.AnswerWith([loadReply = std::move(loadReply)](const std::string& form) {
            return ScriptedServer::Answer{form == "loaduser.php" ? loadReply() : "ok"};
        });
        Start({.prefs = PlayerAt(20, {{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}}),
               .remote = Json::Map{{"server_parameters", _server.Address()}}});
    }

    ScriptedServer _server;
    TemporaryFolder _devices;
};

TEST_F(SavedProgressJourney, ARecordPastTheLastLegendaryLevelBringsThePlayerHome) {
    StartSignedIn([] {
        return R"({"Level":60,"LegendaryLevel":502,"EndlessLevel":0,"EpicLevel":0,"HintCount":9,"RocketCount":3})";
    });
    WaitForButton("playButton");
    EXPECT_EQ(Pref("zorla_level"), 60);
    EXPECT_EQ(Pref("zorla_legendary_level"), 501);
    EXPECT_EQ(Pref("zorla_hint"), 9);
}

TEST_F(SavedProgressJourney, AServerThatIsFurtherAtEveryLoadMakesTheSceneAnewOnce) {
    auto level = std::make_shared<std::atomic<int>>(40);
    StartSignedIn([level] { return Record(++*level, 3); });
    WaitForButton("playButton");
    Wait(5);
    EXPECT_EQ(Pref("zorla_level"), 41);
    EXPECT_THAT(Buttons(), Contains("playButton"));
}

TEST_F(SavedProgressJourney, AWinOwedOnThisDeviceIsPaidBeforeTheFurtherRecordIsTaken) {
    _server.AnswerWith(
        [](const std::string& form) { return ScriptedServer::Answer{form == "loaduser.php" ? Record(30, 3) : "ok"}; });
    // The game stopped while the last cat of level 20 was on its way to the strip.
    Start({.prefs = PlayerAt(20, {{UserId, "tom"},
                                  {"zorla_sign_in_platform", "EDITOR"},
                                  {"zorla_save_load_key", R"({"levelIndex":19,"isLevelWon":true})"}}),
           .remote = Json::Map{{"server_parameters", _server.Address()}},
           .set = Json::Map{{"interstitial", "unavailable"}}});
    // The level's end is shown as after any win, and the record is taken as the player leaves it.
    Tap("levelCompleteTapToClaimButton");
    WaitForPopup("RewardClaimPopup");
    Tap("closeButton");
    WaitForButton("levelEndNextButton");
    Wait(1);
    EXPECT_EQ(Pref("zorla_level"), 21);
    EXPECT_THAT(TakeCallNames("analytics"), Contains("level_completed")) << "the win of level 20 is paid";
    Tap("levelEndNextButton");
    WaitUntil("the further record", [this] { return Pref("zorla_level") == 30; });
    WaitForButton("playButton");
    EXPECT_EQ(Pref("zorla_hint"), 3);
}

// The server's record stands for all the player has, so a hint spent in the daily level before it came is not given
// back on top of it.
TEST_F(SavedProgressJourney, AHintSpentInTheDailyLevelBeforeTheRecordCameIsNotGivenBackOnTopOfIt) {
    auto isReadable = std::make_shared<std::atomic<bool>>(false);
    _server.AnswerWith([isReadable](const std::string& form) {
        if (form != "loaduser.php")
            return ScriptedServer::Answer{"ok"};
        return ScriptedServer::Answer{*isReadable ? Record(40, 20) : "<html><body>Please log in</body></html>"};
    });
    Start({.prefs = PlayerAt(33, {{UserId, "u1"},
                                  {"zorla_sign_in_platform", "EDITOR"},
                                  {"zorla_hint", 10},
                                  {"zorla_rocket_introduction", 1},
                                  {"zorla_welcome_gift_shown", 1},
                                  {"zorla_starter_pack_popup_shown_count", 9},
                                  {"zorla_daily_game_introduction_tutorial", 1},
                                  {"zorla_daily_game_level_start_tutorial", 1},
                                  {"zorla_daily_game_progress_tutorial", 1}}),
           .remote = Json::Map{{"server_parameters", _server.Address()},
                               {"daily_puzzle_parameters",
                                Json::Map{{"is_active", true}, {"starting_level", 10}, {"life_count", 5}}}},
           .set = Json::Map{{"interstitial", "unavailable"}}});
    Tap("dailyButton");
    Tap("playButton");
    WaitForState("IDLE");
    Tap("hintButton");
    Wait(1);
    ASSERT_EQ(Pref("zorla_hint"), 9);
    *isReadable = true;
    WaitUntil("the record", [this] { return Pref("zorla_level") == 40; });
    WaitForButton("playButton");
    EXPECT_EQ(Pref("zorla_hint"), 20);
    Restart();
    WaitForButton("playButton");
    EXPECT_EQ(Pref("zorla_hint"), 20);
}

TEST_F(SavedProgressJourney, ADeletionWhoseAnswerIsLostIsFinishedAtTheNextStartAndNothingBringsTheAccountBack) {
    // The server deletes the record, and its answer is lost on the way; from then on it holds no such user.
    auto isDeleted = std::make_shared<std::atomic<bool>>(false);
    _server.AnswerWith([isDeleted](const std::string& form) {
        if (form == "deleteuser.php")
            return ScriptedServer::Answer{.body = "ok", .isCutShort = !isDeleted->exchange(true)};
        if (form == "loaduser.php" && *isDeleted)
            return ScriptedServer::Answer{"error: no such user"};
        return ScriptedServer::Answer{form == "loaduser.php" ? Record(20, 3) : "ok"};
    });
    Start({.prefs = PlayerAt(20, {{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}}),
           .remote = Json::Map{{"server_parameters", _server.Address()}}});
    WaitForButton("playButton");
    Tap("settingsButton");
    Tap("deleteAccountButton");
    Tap("acceptButton");
    Wait(1);
    EXPECT_THAT(_server.TakeRequests(), Contains("deleteuser.php"));
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_EQ(Pref(UserId), "tom");

    // The next start asks again before anything else, finishes the deletion, and says so before it closes.
    Restart();
    WaitForPopup("AccountDeletedPopup");
    WaitForText("Your account has been deleted. Thank you for playing! The game will close now.");
    EXPECT_EQ(Pref(UserId), "tom");
    Tap("okButton");
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit");
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php"));

    // The one after it is a new player's, who is not signed in and saves nothing anywhere.
    KillAndRestart();
    WaitUntil("the first level", [this] { return !(See()["state"] == Json()); });
    FindCats();
    Wait(5);
    EXPECT_EQ(Pref("zorla_level"), 2);
    EXPECT_EQ(Pref(UserId), Json());
    EXPECT_THAT(_server.TakeRequests(), testing::IsEmpty());
}

// Device A has deleted the account that this device is still signed in to; the server refuses its loads and saves of
// it, until someone signs in to it anew.
TEST_F(SavedProgressJourney, AnAccountDeletedOnAnotherDeviceIsSignedOutOfHereOnceAndTheProgressHereStays) {
    for (const std::string refused : {"loaduser.php", "saveuserv2.php"}) {
        SCOPED_TRACE(refused);
        _server.AnswerWith([refused](const std::string& form) {
            if (form == refused)
                return ScriptedServer::Answer{"error: the account was deleted"};
            return ScriptedServer::Answer{form == "loaduser.php" ? Record(18, 7) : "ok"};
        });
        // The game starts again on device B.
        Start({.playerFolder = _devices / refused,
               .prefs = PlayerAt(18, {{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}, {"zorla_hint", 7}}),
               .remote = Json::Map{{"server_parameters", _server.Address()}},
               .set = Json::Map{{"interstitial", "unavailable"}}});
        WaitForPopup("SignedOutPopup");
        WaitForText(SignedOutText);
        EXPECT_EQ(Pref(UserId), "");
        EXPECT_EQ(Pref("zorla_level"), 18);
        // The save that follows a load is refused as well.
        const Strings asked =
            refused == "saveuserv2.php" ? Strings{"loaduser.php", "saveuserv2.php"} : Strings{"loaduser.php"};
        EXPECT_EQ(_server.TakeRequests(), asked);
        Tap("okButton");
        Wait(1);
        EXPECT_THAT(Popups(), Not(Contains("SignedOutPopup")));

        // It plays on signed out, asks nothing more for that account, and says it no more.
        Restart();
        EnterLevel();
        FindCats();
        Wait(6);
        EXPECT_THAT(_server.TakeRequests(), testing::IsEmpty());
        EXPECT_THAT(Popups(), Not(Contains("SignedOutPopup")));
        EXPECT_EQ(Pref(UserId), "");
    }
}

// The server's further record is taken, and the save after it says that the account was deleted meanwhile: the scene
// that is made anew for the record is the one that tells the player.
TEST_F(SavedProgressJourney, ANoticeThatComesAsTheSceneIsMadeAnewIsShownInTheNewSceneOnce) {
    _server.AnswerWith([](const std::string& form) {
        return ScriptedServer::Answer{form == "loaduser.php" ? Record(30, 9) : "error: the account was deleted"};
    });
    Start({.prefs = PlayerAt(20, {{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}}),
           .remote = Json::Map{{"server_parameters", _server.Address()}}});
    WaitUntil("the record", [this] { return Pref("zorla_level") == 30; });
    WaitForPopup("SignedOutPopup");
    WaitForText(SignedOutText);
    Wait(1);
    EXPECT_THAT(Texts(), Contains("Level 30")) << "the scene made anew";
    EXPECT_EQ(Pref(UserId), "");
    EXPECT_THAT(Popups(), ElementsAre("SignedOutPopup"));
    Tap("okButton");
    WaitForButton("playButton");
    Wait(2);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php"));
}

// "Signed out" and "Not deleted" are stored with what they tell: killed while one is open, the next start shows it
// again, and once read it is shown no more.
TEST_F(SavedProgressJourney, AnAccountNoticeKilledBeforeItsOKIsShownAgainUntilItIsRead) {
    const std::pair<const char*, Json::Map> notices[] = {
        {"SignedOutPopup", {}},
        {"DeletionRefusedPopup", {{DeletingUserId, "tom"}}},
    };
    auto isDeleted = std::make_shared<std::atomic<bool>>();
    _server.AnswerWith([isDeleted](const std::string& form) {
        if (form == "deleteuser.php")
            return ScriptedServer::Answer{"error: not now"};
        if (*isDeleted)
            return ScriptedServer::Answer{"error: the account was deleted"};
        return ScriptedServer::Answer{form == "loaduser.php" ? Record(18, 4) : "ok"};
    });
    for (const auto& [popup, more] : notices) {
        SCOPED_TRACE(popup);
        *isDeleted = std::string_view(popup) == "SignedOutPopup";
        Json::Map prefs{{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}};
        for (const auto& [key, value] : more)
            prefs[key] = value;
        Start({.playerFolder = _devices / popup,
               .prefs = PlayerAt(18, prefs),
               .remote = Json::Map{{"server_parameters", _server.Address()}}});
        WaitForPopup(popup);
        KillAndRestart();
        WaitForPopup(popup);
        Tap("okButton");
        Wait(1);
        EXPECT_THAT(Popups(), Not(Contains(popup)));
        KillAndRestart();
        WaitForButton("playButton");
        Wait(2);
        EXPECT_THAT(Popups(), Not(Contains(popup)));
        EXPECT_EQ(Pref("zorla_level"), 18);
    }
}

// B signed in to the account before A deleted it, and was never told; C signs in to it anew and plays. B's next start
// is told that the account was deleted, signs out, keeps its own progress and writes nothing into C's account.
TEST_F(AccountJourney, ADeviceSignedInBeforeADeletionNeverWritesIntoTheAccountMadeAnew) {
    const Json::Map tom{{UserId, "tom"}, {"zorla_sign_in_platform", "EDITOR"}};
    StartOnNewDevice(PlayerAt(18, tom));
    WaitForButton("playButton");
    Wait(1);
    EXPECT_THAT(StoredOnTheServer("tom", 0), testing::StartsWith(R"({"Level":18,)")) << "B";

    StartOnNewDevice(PlayerAt(5, tom));
    WaitUntil("the record", [this] { return Pref("zorla_level") == 18; });
    WaitForButton("playButton");
    Tap("settingsButton");
    DeleteAccount();
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit") << "A";

    StartOnNewDevice(PlayerAt(5, {}), {{"signIn", "tom"}});
    WaitForButton("playButton");
    Tap("settingsButton");
    SignIn();
    EXPECT_EQ(Pref(UserId), "tom") << "C";
    EXPECT_EQ(Pref("zorla_level"), 5) << "C";
    EXPECT_THAT(StoredOnTheServer("tom", 1), testing::StartsWith(R"({"Level":5,)"));

    for (int start = 0; start < 2; ++start) {
        StartDevice(1);
        if (start == 0) {
            WaitForPopup("SignedOutPopup");
            WaitForText(SignedOutText);
            Tap("okButton");
        }
        WaitForButton("playButton");
        Wait(1);
        EXPECT_THAT(Popups(), Not(Contains("SignedOutPopup"))) << start;
        EXPECT_EQ(Pref(UserId), "") << start;
        EXPECT_EQ(Pref("zorla_level"), 18) << start;
        EXPECT_THAT(StoredOnTheServer("tom", 1), testing::StartsWith(R"({"Level":5,)")) << start;
    }
}

// The player signs in to an account deleted before, and the game stops before the load is answered: the next start's
// load still follows the sign-in, and the player plays on signed in to the account made anew.
TEST_F(AccountJourney, ASignInStoppedBeforeItsLoadIsAnsweredIsStillOneAtTheNextStart) {
    ASSERT_EQ(httplib::Client(_server->Address().substr(0, _server->Address().size() - 1))
                  .Post("/deleteuser.php", httplib::Params{{"id", "tom"}})
                  ->body,
              "ok");
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(6, {}), {{"signIn", "tom"}});
    WaitForButton("playButton");
    front.isFailing = true;
    Tap("settingsButton");
    SignIn();
    EXPECT_EQ(Pref(UserId), "tom");
    front.isFailing = false;
    KillAndRestart();
    WaitForButton("playButton");
    Wait(2);
    EXPECT_THAT(Popups(), Not(Contains("SignedOutPopup")));
    EXPECT_EQ(Pref(UserId), "tom");
    EXPECT_THAT(StoredOnTheServer("tom", 1), testing::StartsWith(R"({"Level":6,)"));
}

// The code's first ask got the server's own failure, and another player took its only use meanwhile: at the next start
// its player is told, once home is shown, and only once.
TEST_F(AccountJourney, AWaitingCodeRefusedAtAStartIsToldOnceHomeIsShown) {
    std::ofstream(_data / "redeem_codes.txt") << "ONCE01 Hint=5 Uses=1\n";
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}}), {{"deviceId", "phone-A"}});
    Tap("settingsButton");
    front.isFailing = true;
    Redeem("once01");
    Wait(1);
    EXPECT_THAT(Texts(), Not(Contains("That code didn't work.")));
    front.isFailing = false;
    StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}}), {{"deviceId", "phone-B"}});
    Tap("settingsButton");
    Redeem("once01");
    WaitForButton("playButton");

    StartDevice(1, {}, {{"deviceId", "phone-A"}});
    WaitForButton("playButton");
    WaitForText("That code didn't work.");
    EXPECT_EQ(Pref("zorla_hint"), 0);
    Restart();
    WaitForButton("playButton");
    Wait(2);
    EXPECT_THAT(Texts(), Not(Contains("That code didn't work.")));
}

// B signed in to tom and stayed open while tom was deleted and C made it anew. B's codes are refused for the session
// that ended, whether B hears that at once or at a start after its reply was lost: B is signed out as by a load, is
// paid nothing, and C, the account's owner now, is granted the code.
TEST_F(AccountJourney, ARedeemOfASessionThatEndedIsRefusedAndTheAccountsNewOwnerIsGrantedTheCode) {
    std::ofstream(_data / "redeem_codes.txt") << "FIVE00 Hint=5 Rocket=1 Uses=5\nFIVE01 Hint=5 Rocket=1 Uses=5\n";
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    _serverAddress = front.Address();
    for (const bool isLost : {false, true}) {
        SCOPED_TRACE(isLost ? "B's reply is lost" : "B hears the refusal");
        const std::string code = isLost ? "FIVE01" : "FIVE00";
        const int deletions = isLost ? 1 : 0;
        StartOnNewDevice(PlayerAt(5, {{"zorla_hint", 0}, {"zorla_rocket", 0}}), {{"signIn", "tom"}});
        Tap("settingsButton");
        SignIn();
        ASSERT_EQ(Pref(UserId), "tom");
        // A deletes the account, and C signs in to it anew.
        ASSERT_EQ(AskTheServer("deleteuser.php", {{"id", "tom"}, {"session", std::to_string(deletions)}}), "ok");
        ASSERT_EQ(AskTheServer("loaduser.php", {{"id", "tom"}, {"signin", "1"}}),
                  Format("error: no such user (session {})", deletions + 1));

        front.isLosing = isLost;
        Tap("settingsButton");
        Redeem(code);
        Wait(2);
        if (isLost) {
            front.isLosing = false;
            KillAndRestart();
        }
        WaitForPopup("SignedOutPopup");
        WaitForText(SignedOutText);
        Tap("okButton");
        EXPECT_EQ(Pref(UserId), "");
        EXPECT_EQ(Pref("zorla_hint"), 0);
        EXPECT_EQ(Pref("zorla_rocket"), 0);
        EXPECT_EQ(Pref("zorla_redeem_asked_codes"), "[]") << "the ask is dropped";
        // Signed in to the account made anew, the device is paid nothing for the ask of the session that ended.
        if (isLost)
            Tap("settingsButton");
        else
            Tap("closeButton");
        SignIn();
        Restart();
        WaitForButton("playButton");
        Wait(2);
        EXPECT_EQ(Pref("zorla_hint"), 0);

        EXPECT_THAT(
            AskTheServer(
                "redeem.php",
                {{"code", code}, {"id", "tom"}, {"ask", "asked-by-C"}, {"session", std::to_string(deletions + 1)}}),
            testing::StartsWith("{"))
            << "C";
    }
}

// X asks to delete tom while every load after its sign-in fails: the deletion waits for that load, goes with its
// session, and its answer is lost. C then signs in to tom anew and plays. X's next start asks again and is done, and
// C's account stays.
TEST_F(AccountJourney, ADeletionAskedBeforeTheDeviceKnewItsSessionDeletesOnceAndNeverTheAccountMadeAnew) {
    ASSERT_EQ(SaveOnTheServer("tom", 9, 1), "ok");
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    front.isFailingSignInLoads = true;
    front.isLosingDeletions = true;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(5, {}), {{"signIn", "tom"}});
    Tap("settingsButton");
    SignIn();
    Tap("settingsButton");
    DeleteAccount();
    Wait(2);
    EXPECT_THAT(StoredOnTheServer("tom", 0), testing::StartsWith(R"({"Level":9,)")) << "nothing is sent yet";
    front.isFailingSignInLoads = false;
    Wait(6);
    EXPECT_EQ(StoredOnTheServer("tom", 0), "error: the account was deleted") << "sent once the load was answered";

    EXPECT_EQ(AskTheServer("loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 1)") << "C";
    ASSERT_EQ(SaveOnTheServer("tom", 3, 2, 1), "ok");

    front.isLosingDeletions = false;
    KillAndRestart();
    WaitForPopup("AccountDeletedPopup");
    EXPECT_THAT(StoredOnTheServer("tom", 1), testing::StartsWith(R"({"Level":3,)")) << "C's account stays";
    Tap("okButton");
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit");
    EXPECT_EQ(AskTheServer("loaduser.php", {{"id", "tom"}, {"signin", "1"}}).substr(0, 10), R"({"Level":3)");
}

// Tom's deletion waits, as the server failed it; Ann, signed in on the same device since, deletes hers. Both are
// asked until the server has done them, and only Ann's data, the account signed in at the answer, leave the device.
TEST_F(AccountJourney, EveryDeletionAskedOnADeviceIsDoneWhoeverSignsInMeanwhile) {
    for (const char* const id : {"tom", "ann"})
        ASSERT_EQ(SaveOnTheServer(id, 9, 1), "ok");
    ReplyLosingFront front(_server->Address());
    front.isLosing = false;
    front.isFailingDeletions = true;
    _serverAddress = front.Address();
    StartOnNewDevice(PlayerAt(12, {}), {{"signIn", "tom"}});
    Tap("settingsButton");
    SignIn();
    Tap("settingsButton");
    DeleteAccount();
    Wait(1);
    EXPECT_EQ(Pref(UserId), "tom");
    // Tom signs out, and Ann signs in and deletes her account.
    Tap("settingsButton");
    Tap("saveProgressButton");
    Tap("acceptButton");
    Set({{"signIn", "ann"}});
    Tap("settingsButton");
    SignIn();
    EXPECT_EQ(Pref(UserId), "ann");
    Tap("settingsButton");
    DeleteAccount();
    Wait(1);
    KillAndRestart();
    WaitForButton("playButton");

    front.isFailingDeletions = false;
    WaitForPopup("AccountDeletedPopup");
    for (const char* const id : {"tom", "ann"})
        EXPECT_EQ(StoredOnTheServer(id, 0), "error: the account was deleted") << id;
    Tap("okButton");
    ErrorOf("wait", {{"seconds", 1}});
    EXPECT_EQ(ErrorOf("see"), "the game has quit");
}

} // namespace
} // namespace lanternook
