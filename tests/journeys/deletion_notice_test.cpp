#include "journeys/journey.h"
#include "server/scripted_server.h"

#include <atomic>

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* UserId = "zorla_sign_in_user_id";
constexpr const char* DeletingUserId = "zorla_deleting_user_id";

/// A player who asked for the account's deletion in an earlier run, whose answer never came. The server answers the
/// deletion only once `_isAnswering` is set; until then each ask is cut short, and is asked again a few seconds later.
class DeletionNoticeJourney : public Journey {
protected:
    DeletionNoticeJourney() {
        _server.AnswerWith([isAnswering = _isAnswering](const std::string& form) {
            if (form == "deleteuser.php")
                return ScriptedServer::Answer{.body = "ok", .isCutShort = !*isAnswering};
            return ScriptedServer::Answer{"ok"};
        });
    }

    void StartDeleting(Json::Map prefs, Json::Map remote = {}) {
        prefs[UserId] = "tom";
        prefs["zorla_sign_in_platform"] = "EDITOR";
        prefs[DeletingUserId] = "tom";
        remote["server_parameters"] = _server.Address();
        Start({.prefs = prefs, .remote = remote, .set = Json::Map{{"rewarded", "pay"}}});
    }

    /// Waits for the notice to have opened and come to rest.
    void WaitForNotice() {
        *_isAnswering = true;
        WaitForPopup("AccountDeletedPopup");
        WaitForButton("okButton");
        Wait(1);
    }

    /// OK wipes the device and closes the game; the next start is a new player's.
    void ExpectOkToWipeAndQuit() {
        Tap("okButton");
        ErrorOf("wait", {{"seconds", 1}});
        EXPECT_EQ(ErrorOf("see"), "the game has quit");
        KillAndRestart();
        EXPECT_EQ(Pref(UserId), Json());
        EXPECT_EQ(Pref(DeletingUserId), Json());
        EXPECT_EQ(Pref("zorla_level"), Json());
    }

    std::map<std::string, Vec2> ButtonsAt() {
        std::map<std::string, Vec2> places;
        const Json seen = See();
        for (const Json& button : seen["buttons"].Items())
            places[button["name"].AsString()] = {button["x"].AsFloat(), button["y"].AsFloat()};
        return places;
    }

    std::shared_ptr<std::atomic<bool>> _isAnswering = std::make_shared<std::atomic<bool>>(false);
    ScriptedServer _server;
};

TEST_F(DeletionNoticeJourney, StandsOverTheDaysWheelAndLetsNothingUnderItOpenPayOrClose) {
    const Json::Map wheel{{"is_active", true}, {"starting_level", 12}, {"free_spin_count", 1}, {"spin_count", 5}};
    StartDeleting(PlayerAt(30, {{"zorla_hint", 7}, {"zorla_welcome_gift_shown", 1}}),
                  {{"fortune_wheel_parameters", wheel}, {"fortunewheel_push_parameter", true}});
    WaitForButton("spinButton");
    Wait(1);
    const std::map<std::string, Vec2> wheelButtons = ButtonsAt();
    ASSERT_TRUE(wheelButtons.contains("spinButton") && wheelButtons.contains("closeButton"));
    WaitForNotice();
    EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup", "AccountDeletedPopup"));
    const Json freeSpins = Pref("zorla_fortunewheel_remaining_free_spin_count");
    const Json videoSpins = Pref("zorla_fortunewheel_remaining_ad_spin_count");

    // Only the notice can be reached; taps where the wheel's buttons are spin, pay and close nothing.
    EXPECT_THAT(Buttons(), ElementsAre("okButton"));
    for (const auto& [name, at] : wheelButtons) {
        TapAt(at);
        Wait(3);
    }
    Wait(5);
    EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup", "AccountDeletedPopup"));
    EXPECT_THAT(Buttons(), ElementsAre("okButton"));
    EXPECT_EQ(Pref("zorla_hint"), 7);
    EXPECT_EQ(Pref("zorla_fortunewheel_remaining_free_spin_count"), freeSpins);
    EXPECT_EQ(Pref("zorla_fortunewheel_remaining_ad_spin_count"), videoSpins);
    // It says what happened, not what was asked.
    EXPECT_THAT(Texts(), Contains("Account deleted"));
    EXPECT_THAT(Texts(), Not(Contains("Delete account")));

    ExpectOkToWipeAndQuit();
}

// The account's other notices stand over the day's wheel too until they are read, and the wheel then plays on.
TEST_F(DeletionNoticeJourney, TheAccountsOtherNoticesStandOverTheDaysWheelUntilRead) {
    const Json::Map wheel{{"is_active", true}, {"starting_level", 12}, {"free_spin_count", 1}, {"spin_count", 5}};
    const Json::Map remote{{"fortune_wheel_parameters", wheel}, {"fortunewheel_push_parameter", true}};
    const TemporaryFolder devices;
    struct Case {
        const char* notice;
        Json::Map prefs;
        const char* deletionReply;
        const char* loadReply;
    };
    for (const Case& told : {
             Case{"DeletionRefusedPopup", {{DeletingUserId, "tom"}}, "error: not now", "error: no such user"},
             {"SignedOutPopup", {}, "ok", "error: the account was deleted"},
         }) {
        SCOPED_TRACE(told.notice);
        _server.AnswerWith([told, isAnswering = _isAnswering](const std::string& form) {
            if (form == "deleteuser.php")
                return ScriptedServer::Answer{.body = told.deletionReply, .isCutShort = !*isAnswering};
            if (form == "loaduser.php")
                return ScriptedServer::Answer{.body = told.loadReply, .isCutShort = !*isAnswering};
            return ScriptedServer::Answer{"ok"};
        });
        *_isAnswering = false;
        Json::Map prefs = PlayerAt(30, {{UserId, "tom"},
                                        {"zorla_sign_in_platform", "EDITOR"},
                                        {"zorla_hint", 7},
                                        {"zorla_welcome_gift_shown", 1}});
        for (const auto& [key, value] : told.prefs)
            prefs[key] = value;
        Json::Map served = remote;
        served["server_parameters"] = _server.Address();
        Start({.playerFolder = devices.Path() / told.notice, .prefs = prefs, .remote = served});
        WaitForButton("spinButton");
        Wait(1);
        const std::map<std::string, Vec2> wheelButtons = ButtonsAt();
        *_isAnswering = true;
        WaitForPopup(told.notice);
        WaitForButton("okButton");
        Wait(1);

        EXPECT_THAT(Buttons(), ElementsAre("okButton"));
        for (const auto& [name, at] : wheelButtons) {
            TapAt(at);
            Wait(3);
        }
        EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup", told.notice));
        EXPECT_EQ(Pref("zorla_hint"), 7);
        Tap("okButton");
        Wait(1);
        EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup"));
        EXPECT_THAT(Buttons(), Contains("spinButton"));
    }
}

struct LevelStart {
    const char* name;
    /// A player who has seen every lesson, and whom the remote values send into the level at once; else a new player.
    bool isEnteredAtOnce;
};

void PrintTo(const LevelStart& start, std::ostream* out) {
    *out << start.name;
}

class DeletionNoticeInALevel : public DeletionNoticeJourney, public testing::WithParamInterface<LevelStart> {};

TEST_P(DeletionNoticeInALevel, LetsNoTapReachThePicture) {
    if (GetParam().isEnteredAtOnce)
        StartDeleting(PlayerAt(20), {{"new_session_enter_level_instant_parameter", true}});
    else
        StartDeleting({});
    // The first level's lesson lets a tap through its overlays to the cat it points at.
    WaitUntil("a level that takes taps", [this] {
        const Json state = See()["state"];
        return state == Json("IDLE") || state == Json("TUTORIAL_FINDCAT");
    });
    WaitForNotice();

    EXPECT_THAT(Buttons(), ElementsAre("okButton"));
    const int found = CountCats("found");
    const Json seen = See();
    for (const Json& cat : seen["cats"].Items()) {
        const Vec2 at{cat["x"].AsFloat(), cat["y"].AsFloat()};
        if (!cat["found"].AsBool() && Rect{{0, 0}, {1290, 2796}}.Contains(at)) {
            TapAt(at);
            Wait(1.2);
        }
    }
    Wait(2);
    EXPECT_EQ(CountCats("found"), found);
    EXPECT_THAT(Popups(), ElementsAre("AccountDeletedPopup"));
    if (const Json save = Pref("zorla_save_load_key"); !save.IsNull()) {
        EXPECT_EQ(Json::Parse(save.AsString())["wrongMoveCount"].AsInt(), 0) << "nor a miss";
    }

    ExpectOkToWipeAndQuit();
}

INSTANTIATE_TEST_SUITE_P(Each, DeletionNoticeInALevel,
                         testing::Values(LevelStart{"ANewPlayersFirstLevel", false},
                                         LevelStart{"ALevelEnteredAtOnce", true}),
                         [](const testing::TestParamInfo<LevelStart>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lanternook
