#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "server/scripted_server.h"

#include <atomic>
#include <functional>

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* UserId = "zorla_sign_in_user_id";
constexpr const char* DeletingUserId = "zorla_deleting_user_id";

/// One of the account's notices, and what the server says at a start of a device signed in to `tom` to bring it on.
struct Notice {
    const char* popup;
    const char* title;
    /// Stored besides the sign-in.
    Json::Map prefs;
    const char* deletionReply;
    const char* loadReply;
    /// Its OK wipes the device and closes the game.
    bool isLastWord;
};

const Notice& Deleted() {
    static const Notice notice{"AccountDeletedPopup", "Account deleted", {{DeletingUserId, "tom"}}, "ok", "ok", true};
    return notice;
}
const Notice& Refused() {
    static const Notice notice{"DeletionRefusedPopup", "Not deleted",         {{DeletingUserId, "tom"}},
                               "error: not now",       "error: no such user", false};
    return notice;
}
const Notice& SignedOut() {
    static const Notice notice{"SignedOutPopup", "Signed out", {}, "ok", "error: the account was deleted", false};
    return notice;
}
std::vector<std::reference_wrapper<const Notice>> Notices() {
    return {Deleted(), Refused(), SignedOut()};
}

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

    /// A device signed in to `tom`, on a folder of its own, whose server keeps the notice back until `BringOn`.
    void StartTold(const Notice& told, Json::Map prefs, Json::Map remote = {}, Json::Map set = {}) {
        _server.AnswerWith([told, isAnswering = _isAnswering](const std::string& form) {
            if (form == "deleteuser.php")
                return ScriptedServer::Answer{.body = told.deletionReply, .isCutShort = !*isAnswering};
            if (form == "loaduser.php")
                return ScriptedServer::Answer{.body = told.loadReply, .isCutShort = !*isAnswering};
            return ScriptedServer::Answer{"ok"};
        });
        *_isAnswering = false;
        prefs[UserId] = "tom";
        prefs["zorla_sign_in_platform"] = "EDITOR";
        for (const auto& [key, value] : told.prefs)
            prefs[key] = value;
        remote["server_parameters"] = _server.Address();
        set["rewarded"] = "pay";
        Start({.playerFolder = _devices.Path() / std::to_string(++_starts),
               .prefs = prefs,
               .remote = remote,
               .set = set});
    }

    /// Lets the server answer, and waits for the notice to have opened and come to rest.
    void BringOn(const Notice& told) {
        *_isAnswering = true;
        WaitForPopup(told.popup);
        WaitForButton("okButton");
        Wait(1);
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
    const TemporaryFolder _devices;
    int _starts = 0;
};

TEST_F(DeletionNoticeJourney, EachNoticeStandsOverTheDaysWheelAndLetsNothingUnderItOpenPayOrClose) {
    const Json::Map wheel{{"is_active", true}, {"starting_level", 12}, {"free_spin_count", 1}, {"spin_count", 5}};
    for (const Notice& told : Notices()) {
        SCOPED_TRACE(told.popup);
        StartTold(told, PlayerAt(30, {{"zorla_hint", 7}, {"zorla_welcome_gift_shown", 1}}),
                  {{"fortune_wheel_parameters", wheel}, {"fortunewheel_push_parameter", true}});
        WaitForButton("spinButton");
        Wait(1);
        const std::map<std::string, Vec2> wheelButtons = ButtonsAt();
        ASSERT_TRUE(wheelButtons.contains("spinButton") && wheelButtons.contains("closeButton"));
        const Json freeSpins = Pref("zorla_fortunewheel_remaining_free_spin_count");
        const Json videoSpins = Pref("zorla_fortunewheel_remaining_ad_spin_count");
        BringOn(told);
        EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup", told.popup));

        // Only the notice can be reached; taps where the wheel's buttons are spin, pay and close nothing.
        EXPECT_THAT(Buttons(), ElementsAre("okButton"));
        for (const auto& [name, at] : wheelButtons) {
            TapAt(at);
            Wait(3);
        }
        Wait(5);
        EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup", told.popup));
        EXPECT_THAT(Buttons(), ElementsAre("okButton"));
        EXPECT_EQ(Pref("zorla_hint"), 7);
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_free_spin_count"), freeSpins);
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_ad_spin_count"), videoSpins);
        // It says what happened, not what was asked.
        EXPECT_THAT(Texts(), Contains(told.title));
        EXPECT_THAT(Texts(), Not(Contains("Delete account")));

        if (told.isLastWord) {
            ExpectOkToWipeAndQuit();
            continue;
        }
        // Read, it leaves the wheel to be played on.
        Tap("okButton");
        Wait(1);
        EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup"));
        EXPECT_THAT(Buttons(), Contains("spinButton"));
    }
}

// The popup under a notice keeps its dim, its place and the taps it takes: the home under it still takes none.
TEST_F(DeletionNoticeJourney, APopupUnderANoticeIsAsItWasOnceTheNoticeIsRead) {
    const Json::Map task{{"is_active", true},
                         {"starting_level", 4},
                         {"is_push_active", true},
                         {"phases", Json::Map{{"0", Json::Map{{"task_progress", "1-LEVEL"}, {"reward", "H|2"}}}}}};
    const Json::Map quest{{"is_active", true},
                          {"starting_level", 4},
                          {"days", Json::Map{{"5", Json::Map{{"type", "LEVEL"}, {"reward_progress", "1-H|3,2-H|5"}}}}}};
    const Json::Map starterPack{{"is_active", true},
                                {"end_date", "2025/3/9/13"},
                                {"will_timer_shown", true},
                                {"menu_button_active", true},
                                {"rewards", "H:25"}};
    struct Case {
        const char* popup;
        const Notice& notice;
        Json::Map remote;
        /// What the player does at home to open it, if it does not open by itself.
        const char* button;
    };
    for (const Case& under : {
             Case{"DailyTaskPopup", SignedOut(), {{"daily_task_parameter", task}}, nullptr},
             {"DailyTaskPopup", Refused(), {{"daily_task_parameter", task}}, nullptr},
             {"DailyQuestPopup", Refused(), {{"daily_quest_parameters", quest}}, nullptr},
             {"StarterPackPopup", SignedOut(), {{"starterpack_parameters", starterPack}}, "starterPackButton"},
             {"NoConnectionPopup", SignedOut(), {}, "playButton"},
         }) {
        SCOPED_TRACE(std::string(under.notice.popup) + " over " + under.popup);
        const bool isOffline = under.popup == std::string_view("NoConnectionPopup");
        StartTold(under.notice, PlayerAt(isOffline ? 30 : 17, {{"zorla_welcome_gift_shown", 1}}), under.remote,
                  {{"network", !isOffline}});
        if (under.button)
            Tap(under.button);
        WaitForPopup(under.popup);
        Wait(2);
        const Strings reachable = Buttons();
        const Vec2 play = Ref(Scene::Root().Find("playButton"))->WorldRect().Center();
        EXPECT_THAT(reachable, Not(Contains("playButton")));
        Set({{"network", true}});

        BringOn(under.notice);
        EXPECT_THAT(Popups(), ElementsAre(under.popup, under.notice.popup));
        Tap("okButton");
        Wait(2);
        EXPECT_THAT(Popups(), ElementsAre(under.popup));
        EXPECT_EQ(Buttons(), reachable);
        TapAt(play);
        Wait(3);
        EXPECT_THAT(Popups(), ElementsAre(under.popup));
        EXPECT_EQ(See()["state"], Json()) << "no level has started under it";
    }
}

// Signed out under the notice, the player is offered to sign in again, as a tap on that button does.
TEST_F(DeletionNoticeJourney, TheSettingsUnderTheSignedOutNoticeSayWhatTheirAccountButtonNowDoes) {
    StartTold(SignedOut(), PlayerAt(17, {{"zorla_welcome_gift_shown", 1}}),
              {{"signin_parameters", Json::Map{{"is_active", true}, {"google_login", true}}}});
    Tap("settingsButton");
    WaitForText("Log out");
    BringOn(SignedOut());
    EXPECT_THAT(Texts(), Contains("Save progress"));
    EXPECT_THAT(Texts(), Not(Contains("Log out")));

    Tap("okButton");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("SettingsPopup"));
    Tap("saveProgressButton");
    WaitForPopup("SaveProgressPopup");
}

/// What the clock of the level in play shows.
std::string Clock() {
    return Ref(Scene::Root().Find("dailyInGameCounterText"))->GetComponent<Text>().GetText();
}

/// What a tap on the banner ad would reach: the notice over it names itself, so that the banner is dimmed with the
/// rest.
std::string OverTheBanner(const Notice& told) {
    Node* const banner = Scene::Root().Find("Banner");
    if (!banner || !banner->IsActiveInHierarchy())
        return "no banner";
    const Node* const hit = HitTest(Ref(banner->Find("background"))->WorldRect().Center());
    if (!hit)
        return "nothing";
    const Node* const notice = Scene::Root().Find(told.popup);
    return notice && hit->IsAtOrBelow(*notice) ? told.popup : hit->name;
}

// Every kind of timed level stands still under each notice until it is read, as under the level's own popups.
TEST_F(DeletionNoticeJourney, ANoticeOverATimedLevelStopsItsClockUntilItIsRead) {
    Json::Map timers;
    for (int id = 1; id <= 200; ++id)
        timers[std::to_string(id)] = Json::Map{{"duration", 300}, {"extra_gained_duration", 30}};
    const Json::Map daily{{"is_active", true},       {"starting_level", 4}, {"life_count", 2},
                          {"is_timer_active", true}, {"duration", 300},     {"extra_gained_duration", 45}};
    const Json::Map event{
        {"is_active", true},           {"start_week_day", "Friday"}, {"end_week_day", "Sunday"},
        {"start_day_hour", 8},         {"end_day_hour", 24},         {"starting_level", 2},
        {"is_timer_active", true},     {"start_time_duration", 300}, {"is_rocket_enable", true},
        {"extra_gained_duration", 45}, {"total_epic_cat_count", 20}, {"reward_progress", "1-H|2,2-EC|1"}};
    const Json::Map eventLevels{{"1", Json::Map{{"section_id", 1}, {"levels", "h-81,h-82,h-83"}}}};
    struct Kind {
        const char* name;
        Json::Map prefs;
        Json::Map remote;
        /// The buttons that lead from home into the level; none when the game enters it at once.
        std::vector<const char*> way;
    };
    for (const Kind& kind : {
             Kind{"a timed level",
                  {},
                  {{"timer_level_parameter", timers}, {"new_session_enter_level_instant_parameter", true}},
                  {}},
             {"the daily game",
              {{"zorla_daily_game_level_start_tutorial", 1}, {"zorla_daily_game_progress_tutorial", 1}},
              {{"daily_puzzle_parameters", daily}},
              {"dailyButton", "playButton"}},
             {"the weekly event",
              {{"zorla_hard_level_event_tutorial", 1}},
              {{"hard_level_event_parameter", event}, {"section_parameters", eventLevels}},
              {"playButton"}},
         }) {
        for (const Notice& told : Notices()) {
            SCOPED_TRACE(std::string(told.popup) + " over " + kind.name);
            Json::Map prefs = PlayerAt(17, {{"zorla_welcome_gift_shown", 1}});
            for (const auto& [key, value] : kind.prefs)
                prefs[key] = value;
            StartTold(told, prefs, kind.remote, {{"interstitial", "unavailable"}});
            for (const char* button : kind.way) {
                Wait(1);
                Tap(button);
            }
            WaitForState("IDLE");
            BringOn(told);
            EXPECT_EQ(OverTheBanner(told), told.popup);
            const std::string shown = Clock();
            Wait(20);
            EXPECT_EQ(Clock(), shown);

            if (told.isLastWord) {
                ExpectOkToWipeAndQuit();
                continue;
            }
            Tap("okButton");
            Wait(3);
            EXPECT_THAT(Popups(), IsEmpty());
            EXPECT_NE(Clock(), shown) << "it runs again once the notice is read";
            EXPECT_EQ(See()["state"], Json("IDLE"));
        }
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
