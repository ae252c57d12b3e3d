#include "engine/assets/content.h"
#include "engine/core/background.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/prefs/stock_prefs.h"
#include "game/foundation/startup/session.h"
#include "game/services/account/account_events.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/sign_in_manager.h"
#include "server/scripted_server.h"
#include "server/server.h"
#include "support/game_test.h"

#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TextPref SignedInUser{"zorla_sign_in_user_id"};
constexpr TextPref PaidCodes{"zorla_redeem_paid_codes"};

/// One ask of a code as the server heard it.
struct HeardAsk {
    std::string code;
    std::string id;
    std::string ask;
    /// "-" when the form said none.
    std::string session = "-";

    bool operator==(const HeardAsk&) const = default;
    friend void PrintTo(const HeardAsk& heard, std::ostream* out) {
        *out << heard.code << " for " << heard.id << " as " << heard.ask << " in session " << heard.session;
    }
};

/// Stands between the game and its server. It passes each form on, unless it stands in for a server that failed, and
/// then answers the game with the server's reply or with `instead`, as a network between them may.
class RedeemFront {
public:
    explicit RedeemFront(const std::string& server) : _server(server.substr(0, server.size() - 1)) {
        _http.Post("/.*", [this](const httplib::Request& request, httplib::Response& response) {
            std::optional<ScriptedServer::Answer> answer;
            bool isPassed = false;
            {
                const std::scoped_lock lock(_mutex);
                _heard.push_back({request.get_param_value("code"), request.get_param_value("id"),
                                  request.get_param_value("ask"),
                                  request.has_param("session") ? request.get_param_value("session") : "-"});
                answer = _instead;
                isPassed = _isPassing;
            }
            std::optional<std::string> reply;
            if (isPassed)
                if (const httplib::Result passed = httplib::Client(_server).Post(request.path, request.params))
                    reply = passed->body;
            if (!answer)
                answer = ScriptedServer::Answer{reply.value_or(""), reply ? 200 : 502};
            response.status = answer->status;
            if (!answer->isCutShort) {
                response.set_content(answer->body, "text/plain");
                return;
            }
            response.set_content_provider(answer->body.size(), "text/plain",
                                          [body = answer->body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        });
        // The game's connection is not kept waiting for a next request, so that the front stops at once.
        _http.set_keep_alive_max_count(1);
        _address = Format("http://127.0.0.1:{}/", _http.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running())
            std::this_thread::yield();
    }

    ~RedeemFront() {
        _http.stop();
        _listener.join();
    }

    const std::string& Address() const { return _address; }

    /// From now on the server hears a form only while `isPassing`, and the game hears `instead` when it is set.
    void Answer(bool isPassing, std::optional<ScriptedServer::Answer> instead = std::nullopt) {
        const std::scoped_lock lock(_mutex);
        _isPassing = isPassing;
        _instead = std::move(instead);
    }

    /// The asks since the last call.
    std::vector<HeardAsk> TakeAsks() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_heard, {});
    }

private:
    std::string _server;
    httplib::Server _http;
    std::string _address;
    std::thread _listener;
    std::mutex _mutex;
    bool _isPassing = true;
    std::optional<ScriptedServer::Answer> _instead;
    std::vector<HeardAsk> _heard;
};

class RedeemTest : public GameTest {
protected:
    RedeemTest() {
        Background::SetLockstep(true);
        ServiceLocator::Register<RequestManager>(std::make_shared<RequestManager>());
        ServiceLocator::Register<IPopupManager>(std::make_shared<PopupManager>());
        // The scene that a paid code makes anew is an empty one here.
        std::filesystem::create_directories(_content / "screens/Scenes");
        std::ofstream(_content / "screens/Scenes/Game.xml") << R"(<Node name="game"/>)";
        Content::SetFolder(_content.Path());
        std::ofstream(_data / "redeem_codes.txt") << "SW0001 Hint=5 Rocket=1 Uses=100\nSW0002 Hint=5 Uses=100\n";
        Tuning().ServerURL = _front.Address();
    }

    /// Redeems as the popup does, and says whether the player was told that the code did not work.
    bool Redeem(const std::string& code) {
        bool isToldItFailed = false;
        RedeemManager::Redeem(code, Unbound([&isToldItFailed] { isToldItFailed = true; }));
        Wait(0.1f);
        return isToldItFailed;
    }

    /// Asks again as a start of the home screen does.
    void AskAgain() {
        RedeemManager::AskAgain();
        Wait(0.1f);
    }

    static void PlayAs(const std::string& player) { SignedInUser.Set(player); }
    static bool IsSceneRemade() { return std::exchange(Launch::Get().isProgressReplaced, false); }

    TemporaryFolder _content;
    TemporaryFolder _data;
    Server _server{Server::Options{.data = _data / "."}};
    RedeemFront _front{_server.Address()};
};

TEST_F(RedeemTest, OnlyARefusalIsToldAndEndsTheAskAndWhatCouldNotBeHeardIsPaidOnceOnItsNextAsk) {
    struct Case {
        const char* what;
        const char* code;
        bool isPassed;
        std::optional<ScriptedServer::Answer> instead;
        bool isTold;
        bool isPaid;
        bool waits;
    };
    const Case cases[] = {
        {"a grant", "SW0001", true, std::nullopt, false, true, false},
        {"a refusal", "HISS00", true, std::nullopt, true, false, false},
        {"the server's own failure", "SW0001", false, ScriptedServer::Answer{"the server failed", 503}, false, false,
         true},
        {"a gateway with no server behind it", "SW0001", false, std::nullopt, false, false, true},
        {"a reply cut short", "SW0001", true, ScriptedServer::Answer{.body = R"({"Hint":5})", .isCutShort = true},
         false, false, true},
        {"a login page", "SW0001", true, ScriptedServer::Answer{"<html><body>Please log in</body></html>"}, false,
         false, true},
        {"half a record", "SW0001", true, ScriptedServer::Answer{R"({"Hint": 5, "Rocket")"}, false, false, true},
        {"a count as text", "SW0001", true, ScriptedServer::Answer{R"({"Hint": "five"})"}, false, false, true},
    };
    int player = 0;
    for (const Case& answered : cases) {
        SCOPED_TRACE(answered.what);
        PlayAs(Format("player{}", ++player));
        const int hints = StockPrefs::GetHintCount();
        _front.Answer(answered.isPassed, answered.instead);
        EXPECT_EQ(Redeem(answered.code), answered.isTold);
        EXPECT_EQ(StockPrefs::GetHintCount(), hints + (answered.isPaid ? 5 : 0));
        EXPECT_EQ(IsSceneRemade(), answered.isPaid);
        const std::vector<HeardAsk> first = _front.TakeAsks();
        ASSERT_EQ(first.size(), 1u);

        // The server is answered as it should be from now on.
        _front.Answer(true);
        AskAgain();
        const std::vector<HeardAsk> again = _front.TakeAsks();
        if (answered.waits)
            EXPECT_THAT(again, ElementsAre(first[0])) << "the same ask";
        else
            EXPECT_THAT(again, IsEmpty());
        const int paid = hints + (answered.isPaid || answered.waits ? 5 : 0);
        EXPECT_EQ(StockPrefs::GetHintCount(), paid);
        EXPECT_EQ(IsSceneRemade(), answered.waits);
        AskAgain();
        EXPECT_THAT(_front.TakeAsks(), IsEmpty());
        EXPECT_EQ(StockPrefs::GetHintCount(), paid);
    }
}

TEST_F(RedeemTest, ACodeIsPaidOnlyToThePlayerWhoAskedForIt) {
    const int hints = StockPrefs::GetHintCount();
    // u1's reply is lost.
    PlayAs("u1");
    _front.Answer(true, ScriptedServer::Answer{.body = R"({"Hint":5})", .isCutShort = true});
    EXPECT_FALSE(Redeem("SW0001"));
    const std::vector<HeardAsk> u1Asked = _front.TakeAsks();
    ASSERT_EQ(u1Asked.size(), 1u);
    EXPECT_EQ(u1Asked[0].id, "u1");
    _front.Answer(true);

    // Signed out, and then signed in as u2, the device does not ask for u1.
    for (const char* other : {"", "u2"}) {
        PlayAs(other);
        AskAgain();
        EXPECT_THAT(_front.TakeAsks(), IsEmpty()) << other;
        EXPECT_EQ(StockPrefs::GetHintCount(), hints) << other;
    }

    // u2's own ask of the same code is u2's, and is paid; asked anew, it is refused.
    EXPECT_FALSE(Redeem("SW0001"));
    const std::vector<HeardAsk> u2Asked = _front.TakeAsks();
    ASSERT_EQ(u2Asked.size(), 1u);
    EXPECT_EQ(u2Asked[0].id, "u2");
    EXPECT_NE(u2Asked[0].ask, u1Asked[0].ask);
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5);
    EXPECT_TRUE(Redeem("SW0001"));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5);

    // u1 plays again: the first ask goes out as it was, is granted as it was first, and is paid once.
    PlayAs("u1");
    AskAgain();
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(u1Asked[0]));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 10);
    AskAgain();
    EXPECT_THAT(_front.TakeAsks(), IsEmpty());
}

TEST_F(RedeemTest, AReplyThatComesWhileAnotherPlayerPlaysIsNeitherPaidNorToldToThem) {
    // A grant waits for its player; a refusal ends the ask.
    for (const auto& [code, isGranted] : {std::pair{"SW0002", true}, std::pair{"HISS00", false}}) {
        SCOPED_TRACE(code);
        const int hints = StockPrefs::GetHintCount();
        PlayAs("u1");
        bool isToldItFailed = false;
        RedeemManager::Redeem(code, Unbound([&isToldItFailed] { isToldItFailed = true; }));
        Frame();
        PlayAs("u2");
        Wait(0.1f);
        EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::id, "u1")));
        EXPECT_FALSE(isToldItFailed);
        EXPECT_FALSE(IsSceneRemade());
        EXPECT_EQ(StockPrefs::GetHintCount(), hints);

        AskAgain();
        EXPECT_THAT(_front.TakeAsks(), IsEmpty());
        PlayAs("u1");
        AskAgain();
        EXPECT_EQ(_front.TakeAsks().size(), isGranted ? 1u : 0u);
        EXPECT_EQ(StockPrefs::GetHintCount(), hints + (isGranted ? 5 : 0));
        EXPECT_EQ(IsSceneRemade(), isGranted);
    }
}

TEST_F(RedeemTest, ACodeThatTheLastVersionPaidIsPaidToNobodyElseOnThisDeviceAndTheListStaysShort) {
    // As the last version kept them: bare codes, each paid to whoever played then.
    std::string older;
    for (int code = 0; code < 100; ++code)
        older += Format("K{:05},", code);
    PaidCodes.Set(older + "SW0001");
    PlayAs("u3");
    const int hints = StockPrefs::GetHintCount();
    EXPECT_TRUE(Redeem("SW0001"));
    EXPECT_THAT(_front.TakeAsks(), IsEmpty()) << "no use is taken that would not be paid";

    EXPECT_FALSE(Redeem("SW0002"));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5);
    EXPECT_TRUE(Redeem("SW0002")) << "paid to u3 now";
    EXPECT_TRUE(Redeem("SW0001")) << "the newest of the older list are kept";
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::code, "SW0002")));
    EXPECT_LE(Json::Parse(PaidCodes.Get()).Items().size(), 32u);
    // The oldest have gone, and the server is asked.
    EXPECT_TRUE(Redeem("K00000"));
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::code, "K00000")));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5);
}

// The code's first ask got the server's own failure; meanwhile another player took its only use. The next start's ask
// is refused, and its player is told, once; the ask is over.
TEST_F(RedeemTest, AWaitingCodeRefusedAtAStartIsToldToItsPlayerOnce) {
    std::ofstream(_data / "redeem_codes.txt", std::ios::app) << "ONCE01 Hint=5 Uses=1\n";
    const int hints = StockPrefs::GetHintCount();
    PlayAs("u1");
    _front.Answer(false, ScriptedServer::Answer{"the server failed", 503});
    EXPECT_FALSE(Redeem("ONCE01"));
    _front.Answer(true);
    PlayAs("u2");
    EXPECT_FALSE(Redeem("ONCE01"));
    _front.TakeAsks();

    int told = 0;
    const auto start = [&told] {
        RedeemManager::AskAgain(Unbound([&told] { ++told; }));
        Wait(0.1f);
    };
    start();
    EXPECT_EQ(told, 0) << "u1's ask waits for u1";
    EXPECT_THAT(_front.TakeAsks(), IsEmpty());
    PlayAs("u1");
    start();
    EXPECT_EQ(told, 1);
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::id, "u1")));
    start();
    EXPECT_EQ(told, 1);
    EXPECT_THAT(_front.TakeAsks(), IsEmpty());
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5) << "u2's use only";
}

// An account's ask says the session it was made in. Refused because a deletion ended that session, it pays nobody and
// signs the device out as a load would; the device's own asks say none. One typed before the sign-in's load was
// answered waits for that answer and goes with its session.
TEST_F(RedeemTest, AnAccountsAskSaysItsSessionAndOneThatADeletionEndedPaysNobody) {
    constexpr TextPref SigningIn{"zorla_signing_in_user_id"};
    constexpr IntPref Session{"zorla_sign_in_session", -1, -1};
    ServiceLocator::Register<SignInManager>(New<SignInManager>());
    const auto told = std::make_shared<std::vector<AccountNotice>>();
    GlobalBus().Subscribe<AccountNoticeEvent>(
        Unbound([told](const AccountNoticeEventParameters& notice) { told->push_back(notice.notice); }));
    httplib::Client(_server.Address().substr(0, _server.Address().size() - 1))
        .Post("/deleteuser.php", httplib::Params{{"id", "tom"}});
    const int hints = StockPrefs::GetHintCount();

    PlayAs("tom");
    Session.Set(0);
    EXPECT_FALSE(Redeem("SW0001")) << "no code was judged";
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::session, "0")));
    EXPECT_EQ(SignedInUser.Get(), "");
    EXPECT_THAT(*told, ElementsAre(AccountNotice::DeletedElsewhere));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints);
    AskAgain();
    EXPECT_THAT(_front.TakeAsks(), IsEmpty()) << "the ask is over";

    // Signed out, the device's own ask says no session, and is paid.
    EXPECT_FALSE(Redeem("SW0001"));
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::session, "-")));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 5);

    // Typed before ann's sign-in had its session, the ask waits for it, also across a start.
    PlayAs("ann");
    SigningIn.Set("ann");
    EXPECT_FALSE(Redeem("SW0002"));
    AskAgain();
    EXPECT_THAT(_front.TakeAsks(), IsEmpty());
    SigningIn.Set("");
    Session.Set(2);
    RedeemManager::AskOnceTheSessionIsKnown();
    Wait(0.1f);
    EXPECT_THAT(_front.TakeAsks(), ElementsAre(testing::Field(&HeardAsk::session, "2")));
    EXPECT_EQ(StockPrefs::GetHintCount(), hints + 10);
    EXPECT_THAT(*told, ElementsAre(AccountNotice::DeletedElsewhere)) << "told once";
}

TEST_F(RedeemTest, ACodeWaitingFromASessionThatALoadHearsEndedIsOverAndPaysNobody) {
    constexpr IntPref Session{"zorla_sign_in_session", -1, -1};
    ServiceLocator::Register<SignInManager>(New<SignInManager>());
    const int hints = StockPrefs::GetHintCount();
    PlayAs("tom");
    Session.Set(0);
    // The reply is lost, and the game stops before it asks again.
    _front.Answer(false);
    EXPECT_FALSE(Redeem("SW0001"));
    _front.Answer(true);
    httplib::Client(_server.Address().substr(0, _server.Address().size() - 1))
        .Post("/deleteuser.php", httplib::Params{{"id", "tom"}});

    // The next start's load hears of the deletion before the code is asked again.
    Service<SignInManager>().LoadUserProgress();
    Wait(0.1f);
    ASSERT_EQ(SignedInUser.Get(), "") << "signed out";
    EXPECT_EQ(Preferences::GetString("zorla_redeem_asked_codes"), "[]") << "nothing of the ended session waits";

    // Whoever makes the account anew and signs in here is not sent that ask, nor paid it.
    _front.TakeAsks();
    PlayAs("tom");
    Session.Set(1);
    AskAgain();
    EXPECT_THAT(_front.TakeAsks(), IsEmpty());
    EXPECT_EQ(StockPrefs::GetHintCount(), hints);
}

} // namespace
} // namespace lanternook
