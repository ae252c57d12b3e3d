#include "engine/assets/content.h"
#include "engine/core/background.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"
#include "engine/net/http.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/level_prefs.h"
#include "game/foundation/prefs/stock_prefs.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/startup/session.h"
#include "game/levels/events/level_events.h"
#include "game/levels/save/spent_in_play.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/banner/banner_area_object.h"
#include "game/services/account/account_deletion.h"
#include "game/services/account/account_events.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/sign_in_manager.h"
#include "game/services/backend/adjust_manager.h"
#include "game/services/settings/player_moves.h"
#include "server/scripted_server.h"
#include "support/game_test.h"
#include "support/no_room_to_write.h"

#include <atomic>
#include <deque>
#include <fstream>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* DeletedAccount = "error: the account was deleted";
constexpr const char* TomsRecord =
    R"({"Level":20,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":4,"RocketCount":0})";

class SignInTest : public GameTest {
protected:
    SignInTest() {
        Background::SetLockstep(true);
        ServiceLocator::Register<RequestManager>(std::make_shared<RequestManager>());
        Tuning().ServerURL = _server.Address();
        constexpr TextPref SignedInUser{"zorla_sign_in_user_id"};
        SignedInUser.Set("tom");
    }

    /// Answers every load with `record`, and every save with "ok".
    void AnswerLoadsWith(std::string record) {
        _server.AnswerWith([record = std::move(record)](const std::string& form) {
            return ScriptedServer::Answer{form == "loaduser.php" ? record : "ok"};
        });
    }

    /// A list that grows by every warning from now on.
    static std::shared_ptr<std::vector<std::string>> RecordWarnings() {
        auto warnings = std::make_shared<std::vector<std::string>>();
        Console::Written().Add(Unbound([warnings](Console::Severity severity, std::string_view text) {
            if (severity == Console::Severity::Warning)
                warnings->emplace_back(text);
        }));
        return warnings;
    }

    /// Whether the scene has been made anew since the last ask, as the home screen would find on its next start.
    static bool IsSceneRemade() { return std::exchange(Launch::Get().isProgressReplaced, false); }

    /// What the game's scene needs to be made anew, with an empty scene in its place: the game's whole scene would need
    /// every service of the game.
    void StandInForTheGameScene() {
        namespace fs = std::filesystem;
        const fs::path content = Content::Path(".");
        for (const auto& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "screens")
                fs::create_symlink(absolute(entry.path()), _content / entry.path().filename());
        // The templates are looked for below the folder, which follows no link inside it.
        const fs::path screens = content / "screens";
        const fs::path game = fs::path("Scenes") / "Game.xml";
        for (const auto& entry : fs::recursive_directory_iterator(screens)) {
            const fs::path path = entry.path().lexically_relative(screens);
            if (entry.is_directory())
                fs::create_directories(_content / "screens" / path);
            else if (path != game)
                fs::create_symlink(absolute(entry.path()), _content / "screens" / path);
        }
        std::ofstream(_content / "screens" / game) << R"(<Node name="game"/>)";
        Content::SetFolder(_content.Path());
        // As the game's services, they outlast the scene.
        Node& services = Node::Create("services");
        services.KeepAcrossScenes();
        ServiceLocator::Register<GameLoop>(Ref(services.AddComponent<GameLoop>()).Lock());
        ServiceLocator::Register<IPopupManager>(std::make_shared<PopupManager>());
        ServiceLocator::Register<AdjustManager>(std::make_shared<AdjustManager>());
        auto& bannerArea = Prefab::Named("offers/BannerArea").Instantiate<BannerAreaObject>(&services);
        ServiceLocator::Register<AdManager>(New<AdManager>(bannerArea));
    }

    /// What each notice that the player is told of from now on says.
    static std::shared_ptr<std::vector<AccountNotice>> RecordNotices() {
        auto notices = std::make_shared<std::vector<AccountNotice>>();
        GlobalBus().Subscribe<AccountNoticeEvent>(
            Unbound([notices](const AccountNoticeEventParameters& told) { notices->push_back(told.notice); }));
        return notices;
    }

    /// The form of each load sent from now on.
    static std::shared_ptr<std::vector<HttpForm>> RecordLoads() {
        auto loads = std::make_shared<std::vector<HttpForm>>();
        Http::Sent().Add(Unbound([loads](const HttpRequest& request) {
            if (request.url.ends_with("loaduser.php"))
                loads->push_back(request.form.value_or(HttpForm()));
        }));
        return loads;
    }

    ScriptedServer _server;

private:
    TemporaryFolder _content;
};

TEST_F(SignInTest, ARecordWithACountOutOfRangeIsNotTakenAndTheLogSaysWhy) {
    constexpr std::pair<const char*, const char*> Lies[] = {
        {R"({"Level":40,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":-1000,"RocketCount":2})",
         "HintCount"},
        {R"({"Level":40,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":-5})",
         "RocketCount"},
        {R"({"Level":2147483647,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "Level"},
        {R"({"Level":40,"LegendaryLevel":-1,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "LegendaryLevel"},
        {R"({"Level":5,"LegendaryLevel":0,"EndlessLevel":2000000,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "EndlessLevel"},
    };
    std::vector<std::string> warnings;
    Console::Written().Add(Unbound([&warnings](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Warning)
            warnings.emplace_back(text);
    }));
    LevelPrefs::SetNormalLevel(5);
    const auto signIn = New<SignInManager>();
    for (const auto& [record, field] : Lies) {
        _server.AnswerWith([record](const std::string& form) {
            return ScriptedServer::Answer{form == "loaduser.php" ? record : "ok"};
        });
        signIn->LoadUserProgress();
        Wait(0.1f);
        EXPECT_EQ(LevelPrefs::GetNormalLevel(), 5) << record;
        EXPECT_EQ(LevelPrefs::GetLegendaryLevel(), 0) << record;
        EXPECT_EQ(LevelPrefs::GetLegendaryLoopLevel(), 0) << record;
        EXPECT_EQ(StockPrefs::GetHintCount(), 4) << record;
        EXPECT_EQ(StockPrefs::GetRocketCount(), 0) << record;
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(field))) << record;
        // The game's own progress takes the record's place.
        EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php")) << record;
    }
}

// A device cannot go past the end of the legendary levels, so no record can take it further there.
TEST_F(SignInTest, ARecordPastTheLastLegendaryLevelIsNoFurtherThanTheEndOfThem) {
    SectionManager::Initialize();
    GlobalBus().Fire<RemoteConfigInitializedEvent>();
    ASSERT_EQ(SectionManager::TotalLegendaryLevel(), 500);
    LevelPrefs::SetNormalLevel(60);
    LevelPrefs::SetLegendaryLevel(501);
    const auto warnings = RecordWarnings();
    const auto signIn = New<SignInManager>();
    for (const int legendary : {502, 600, 1'000'000}) {
        AnswerLoadsWith(
            Format(R"({{"Level":60,"LegendaryLevel":{},"EndlessLevel":0,"EpicLevel":0,"HintCount":9,"RocketCount":3}})",
                   legendary));
        signIn->LoadUserProgress();
        Wait(0.1f);
        EXPECT_FALSE(IsSceneRemade()) << legendary;
        EXPECT_EQ(LevelPrefs::GetLegendaryLevel(), 501) << legendary;
        EXPECT_EQ(StockPrefs::GetHintCount(), 4) << legendary;
        EXPECT_THAT(*warnings, testing::IsEmpty()) << legendary;
        EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php")) << legendary;
    }
}

// A captive portal's page, a cut reply or an empty body holds no record, so nothing is known of what the server has.
TEST_F(SignInTest, ARecordThatCannotBeReadIsAskedForAgainAndNothingIsSavedOverIt) {
    constexpr const char* Counts = R"("EndlessLevel":0,"EpicLevel":0,"HintCount":9,"RocketCount":3)";
    const std::string replies[] = {
        "<html><body><h1>Welcome</h1><p>Please log in to use the network.</p></body></html>",
        R"({"Level":30,"LegendaryLevel":0,"Endl)",
        "",
        Format(R"({{"Level":"60","LegendaryLevel":0,{}}})", Counts),
        Format(R"({{"Level":60.5,"LegendaryLevel":0,{}}})", Counts),
        Format(R"({{"Level":1e300,"LegendaryLevel":0,{}}})", Counts),
        Format(R"({{"Level":1e309,"LegendaryLevel":0,{}}})", Counts),
        Format(R"({{"Level":[60],"LegendaryLevel":0,{}}})", Counts),
        Format(R"([{{"Level":60,"LegendaryLevel":0,{}}}])", Counts),
        R"({"Level":60,"LegendaryLevel":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}",
        Format("{{\"Level\":60,\"LegendaryLevel\":0,{},\"Name\":\"\xc3\x28\"}}", Counts),
        std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\xf2\x49\x2d\x4b", 16),
    };
    const auto warnings = RecordWarnings();
    LevelPrefs::SetNormalLevel(5);
    const auto signIn = New<SignInManager>();
    for (const std::string& reply : replies) {
        AnswerLoadsWith(reply);
        signIn->LoadUserProgress();
        Wait(0.1f);
        GlobalBus().Fire<LevelCompleteEvent>({});
        Wait(0.1f);
        EXPECT_FALSE(IsSceneRemade()) << reply;
        EXPECT_EQ(LevelPrefs::GetNormalLevel(), 5) << reply;
        EXPECT_EQ(StockPrefs::GetHintCount(), 4) << reply;
        EXPECT_THAT(std::exchange(*warnings, {}), ElementsAre(HasSubstr("The saved progress cannot be read"))) << reply;
        EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php")) << reply;
    }
    // The load is asked again 5 seconds after the first, and saving starts once a record has been read.
    AnswerLoadsWith(R"({"Level":5,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":4,"RocketCount":0})");
    Wait(5);
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php"));
}

// A daily or an event level keeps what it spent, to give it back should the game stop in it; the server's record
// already stands for all of that.
TEST_F(SignInTest, TheServersRecordLeavesNothingThatALevelInPlaySpentToGiveBack) {
    LevelPrefs::SetNormalLevel(33);
    StockPrefs::SetHintCount(10);
    const GameLogicModuleProperties level{.gameState = std::make_shared<GameState>(),
                                          .localEventBus = std::make_shared<EventBus>()};
    const auto spending = New<SpentInPlayController>(level);
    const auto spendAHint = [&level] {
        StockPrefs::DecreaseHintCount();
        level.localEventBus->Fire<StockSpentEvent>({.hints = 1});
    };
    spendAHint();
    AnswerLoadsWith(R"({"Level":40,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":20,"RocketCount":0})");
    StandInForTheGameScene();
    const auto signIn = New<SignInManager>();
    signIn->LoadUserProgress();
    Wait(0.1f);
    EXPECT_EQ(StockPrefs::GetHintCount(), 20);
    EXPECT_FALSE(Preferences::HasKey("zorla_level_spent_in_play"));
    EXPECT_TRUE(IsSceneRemade());
    // One more before the new scene starts its level: only that one came from the record's stock.
    spendAHint();
    SpentInPlayController::GiveBack();
    EXPECT_EQ(StockPrefs::GetHintCount(), 20);
    spending->Destruct();
}

// The server hears of a win or of the wish to delete only once this device has stored it, so that a stop just then
// cannot leave the two apart.
TEST_F(SignInTest, TheServerHearsOfAWinOrADeletionOnlyOnceTheDeviceHasStoredIt) {
    const std::pair<const char*, std::function<void(SignInManager&)>> asks[] = {
        {"saveuserv2.php",
         [](SignInManager&) {
             LevelPrefs::SetNormalLevel(21);
             GlobalBus().Fire<LevelCompleteEvent>({});
         }},
        {"deleteuser.php", [](SignInManager& signIn) { signIn.DeleteUser(Unbound([] {})); }},
    };
    const TemporaryFolder folder;
    Preferences::Open(folder / "preferences.db");
    Preferences::SetString("zorla_sign_in_user_id", "tom");
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    _server.AnswerWith([](const std::string& form) {
        constexpr const char* Record =
            R"({"Level":20,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":4,"RocketCount":0})";
        return ScriptedServer::Answer{form == "loaduser.php"     ? Record
                                      : form == "deleteuser.php" ? "error: not now"
                                                                 : "ok"};
    });
    LevelPrefs::SetNormalLevel(20);
    const auto signIn = New<SignInManager>();
    signIn->LoadUserProgress();
    Wait(0.1f);
    ASSERT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php"));
    for (const auto& [form, ask] : asks) {
        {
            const NoRoomToWrite fullDisk;
            ask(*signIn);
            Wait(2);
            EXPECT_THAT(_server.TakeRequests(), testing::IsEmpty()) << form;
        }
        Wait(1.1f);
        EXPECT_THAT(_server.TakeRequests(), ElementsAre(form));
    }
}

constexpr TextPref DeletingUser{"zorla_deleting_user_id"};

/// The accounts whose deletion the device waits for, in the order asked.
std::vector<std::string> DeletionsAsked() {
    std::vector<std::string> ids;
    for (const PendingDeletion& deletion : AccountDeletion::Pending())
        ids.push_back(deletion.id);
    return ids;
}

void ForgetDeletions() {
    Preferences::DeleteKey("zorla_deleting_accounts");
    DeletingUser.Set("");
}

// A refusal is the server's word that nothing was deleted, and the player hears of it; an answer that never came, one
// that is not the server's, or the server's own failure, may hide a deletion that was done, so only that is asked
// again, and nothing is said of it.
TEST_F(SignInTest, ARefusedDeletionIsOverAndToldAndOnlyOneWhoseAnswerIsLostIsAskedAgain) {
    const std::pair<ScriptedServer::Answer, bool> answers[] = {
        {{"error: not now"}, false},
        {{.body = "error: the server failed", .status = 503}, true},
        {{.body = "ok", .isCutShort = true}, true},
        {{.body = "ok", .status = 502}, true},
        {{"<html><body><p>Please log in to use the network.</p></body></html>"}, true},
    };
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    const auto told = RecordNotices();
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    const auto signIn = New<SignInManager>();
    for (const auto& [answer, isAskedAgain] : answers) {
        ForgetDeletions();
        _server.AnswerWith([answer](const std::string& form) {
            return form == "deleteuser.php" ? answer : ScriptedServer::Answer{"error: no such user"};
        });
        int failures = 0;
        signIn->DeleteUser(Unbound([&failures] { ++failures; }));
        Wait(0.2f);
        EXPECT_EQ(DeletionsAsked(), isAskedAgain ? std::vector<std::string>{"tom"} : std::vector<std::string>{})
            << answer.body;
        EXPECT_EQ(SignInManager::GetUserID(), "tom") << answer.body;
        EXPECT_THAT(*wiped, IsEmpty()) << answer.body;
        if (!isAskedAgain) {
            // The player is told at once, and is back where they asked once they have read it.
            EXPECT_THAT(std::exchange(*told, {}), ElementsAre(AccountNotice::NotDeleted));
            EXPECT_THAT(signIn->PendingNotices(), ElementsAre(AccountNotice::NotDeleted));
            EXPECT_EQ(failures, 0);
            signIn->NoticeRead(AccountNotice::NotDeleted);
            EXPECT_THAT(signIn->PendingNotices(), IsEmpty());
        }
        // Nothing is opened for an answer that never came.
        EXPECT_EQ(failures, isAskedAgain ? 0 : 1) << answer.body;
        EXPECT_THAT(*told, IsEmpty()) << answer.body;

        // The next start asks again before it loads, or only loads.
        _server.TakeRequests();
        _server.Always({.status = 502});
        signIn->LoadUserProgress();
        Wait(0.2f);
        EXPECT_THAT(_server.TakeRequests(), ElementsAre(isAskedAgain ? "deleteuser.php" : "loaduser.php"))
            << answer.body;
    }
}

// A start that asks again and is refused says so, and goes on as a start that keeps the account.
TEST_F(SignInTest, ADeletionRefusedWhenAStartAsksAgainIsToldAndTheAccountLoads) {
    const auto told = RecordNotices();
    DeletingUser.Set("tom");
    _server.AnswerWith([](const std::string& form) {
        return ScriptedServer::Answer{form == "deleteuser.php" ? "error: not now"
                                      : form == "loaduser.php" ? TomsRecord
                                                               : "ok"};
    });
    LevelPrefs::SetNormalLevel(20);
    const auto signIn = New<SignInManager>();
    signIn->LoadUserProgress();
    Wait(0.2f);
    EXPECT_THAT(*told, ElementsAre(AccountNotice::NotDeleted));
    EXPECT_EQ(DeletingUser.Get(), "");
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php", "loaduser.php", "saveuserv2.php"));
    signIn->NoticeRead(AccountNotice::NotDeleted);
    EXPECT_THAT(signIn->PendingNotices(), IsEmpty());
    EXPECT_EQ(SignInManager::GetUserID(), "tom");
}

// Only the load that follows a sign-in begins a session of an account deleted before, and so only that load, and the
// loads asked again until one of them is answered with what the server holds, says so; also after a stop.
TEST_F(SignInTest, TheLoadAfterASignInSaysSoUntilTheServerHasAnsweredIt) {
    auto answers = std::make_shared<std::deque<ScriptedServer::Answer>>();
    _server.AnswerWith([answers](const std::string& form) {
        if (form != "loaduser.php" || answers->empty())
            return ScriptedServer::Answer{"ok"};
        ScriptedServer::Answer answer = answers->front();
        answers->pop_front();
        return answer;
    });
    const auto loads = RecordLoads();
    const auto signIn = New<SignInManager>();
    const auto signInLoads = [&] {
        std::vector<bool> flagged;
        for (const HttpForm& form : std::exchange(*loads, {}))
            flagged.push_back(form.Find("signin") && *form.Find("signin") == "1");
        return flagged;
    };
    // The server failed, its answer was lost, or was a login page: no answer. An error reply says nothing of what the
    // server holds, and begins no session either.
    *answers = {{.body = "error: the server failed", .status = 503},
                {.body = "error: no such user", .isCutShort = true},
                {"<html><body>Please log in</body></html>"},
                {"error: not now"},
                {"error: no such user"},
                {"error: no such user"}};
    signIn->SignIn(SignInPlatform::EDITOR, {});
    Wait(21);
    EXPECT_THAT(signInLoads(), ElementsAre(true, true, true, true, true));
    EXPECT_THAT(_server.TakeRequests(), testing::Contains("saveuserv2.php"));

    // The load of a scene made anew, or of the next start, is an ordinary one.
    signIn->LoadUserProgress();
    Wait(0.2f);
    EXPECT_THAT(signInLoads(), ElementsAre(false));
    // A sign-in whose load was never answered is one still at the next start, and at the one after.
    *answers = {{.body = "error: the server failed", .status = 503}, {.body = "ok", .isCutShort = true}};
    signIn->SignIn(SignInPlatform::EDITOR, {});
    Wait(0.2f);
    EXPECT_THAT(signInLoads(), ElementsAre(true));
    for (int start = 0; start < 2; ++start) {
        const auto nextStart = New<SignInManager>();
        nextStart->LoadUserProgress();
        Wait(0.2f);
        EXPECT_THAT(signInLoads(), ElementsAre(true)) << start;
    }
    *answers = {{"error: no such user"}};
    const auto lastStart = New<SignInManager>();
    lastStart->LoadUserProgress();
    Wait(0.2f);
    lastStart->LoadUserProgress();
    Wait(0.2f);
    EXPECT_THAT(signInLoads(), ElementsAre(true, false));
}

// Another device deleted the account: the server refuses this one's loads and saves of it. It signs out, keeps its own
// progress, asks nothing more for that account, and says so once. A deletion that this device asked for is its own.
TEST_F(SignInTest, AnAccountDeletedOnAnotherDeviceIsSignedOutOfOnceAndTheProgressHereStays) {
    struct Case {
        const char* refused;
        bool isDeletingHere;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"loaduser.php", false, {"loaduser.php"}},
        {"saveuserv2.php", false, {"loaduser.php", "saveuserv2.php", "saveuserv2.php"}},
        {"saveuserv2.php", true, {"loaduser.php", "saveuserv2.php", "saveuserv2.php", "deleteuser.php"}},
    };
    const auto told = RecordNotices();
    for (const auto& [refused, isDeletingHere, asked] : cases) {
        SCOPED_TRACE(Format("{}{}", refused, isDeletingHere ? " while this device deletes it" : ""));
        const TextPref SignedInUser{"zorla_sign_in_user_id"};
        SignedInUser.Set("tom");
        ForgetDeletions();
        LevelPrefs::SetNormalLevel(20);
        // The first save, which follows the load, is taken: the deletion comes after it.
        auto saves = std::make_shared<std::atomic<int>>(0);
        _server.AnswerWith([refused, saves](const std::string& form) {
            const bool isRefused = form == refused && (form == "loaduser.php" || ++*saves > 1);
            return ScriptedServer::Answer{isRefused ? DeletedAccount : form == "loaduser.php" ? TomsRecord : "ok"};
        });
        const auto signIn = New<SignInManager>();
        signIn->LoadUserProgress();
        Wait(0.1f);
        LevelPrefs::SetNormalLevel(21);
        GlobalBus().Fire<LevelCompleteEvent>({});
        Frame();
        // The save is on its way when the player asks to delete here.
        if (isDeletingHere)
            DeletingUser.Set("tom");
        Wait(0.1f);
        LevelPrefs::SetNormalLevel(22);
        GlobalBus().Fire<LevelCompleteEvent>({});
        Wait(6);
        signIn->LoadUserProgress();
        Wait(6);
        EXPECT_THAT(_server.TakeRequests(), testing::ElementsAreArray(asked));
        if (isDeletingHere) {
            // The next start finishes it, and the device is wiped once the player has read that.
            EXPECT_EQ(SignedInUser.Get(), "tom");
            EXPECT_THAT(std::exchange(*told, {}), ElementsAre(AccountNotice::Deleted));
            continue;
        }
        EXPECT_EQ(SignedInUser.Get(), "");
        EXPECT_EQ(LevelPrefs::GetNormalLevel(), 22);
        EXPECT_EQ(StockPrefs::GetHintCount(), 4);
        EXPECT_THAT(std::exchange(*told, {}), ElementsAre(AccountNotice::DeletedElsewhere));
        EXPECT_THAT(signIn->PendingNotices(), ElementsAre(AccountNotice::DeletedElsewhere));
        signIn->NoticeRead(AccountNotice::DeletedElsewhere);
        EXPECT_THAT(signIn->PendingNotices(), IsEmpty());
    }
}

// A deletion finished at a start is told of before anything is wiped, and once however often it is asked meanwhile.
// The player's other notices wait behind it, as the game closes when it is read.
TEST_F(SignInTest, ADeletionFinishedAtAStartIsToldOnceAndWipesNothingBeforeItIsRead) {
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    const auto told = RecordNotices();
    _server.AnswerWith([](const std::string& form) {
        return ScriptedServer::Answer{form == "deleteuser.php" ? "error: not now" : "error: no such user"};
    });
    const auto signIn = New<SignInManager>();
    signIn->DeleteUser({});
    Wait(0.2f);
    DeletingUser.Set("tom");
    _server.Always({"ok"});
    signIn->LoadUserProgress();
    Wait(0.2f);
    signIn->LoadUserProgress();
    Wait(0.2f);
    EXPECT_THAT(*told, ElementsAre(AccountNotice::NotDeleted, AccountNotice::Deleted));
    EXPECT_THAT(signIn->PendingNotices(), ElementsAre(AccountNotice::Deleted));
    EXPECT_THAT(*wiped, IsEmpty());
    EXPECT_EQ(SignInManager::GetUserID(), "tom");
    EXPECT_EQ(StockPrefs::GetHintCount(), 4);
}

// The player has signed out, or in to someone else, since the deletion was asked: it is sent for the account it names,
// and this device keeps what it holds.
TEST_F(SignInTest, ADeletionOfAnotherAccountThanTheOneSignedInWipesNothingHere) {
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    for (const char* const signedIn : {"tom", ""}) {
        const TextPref SignedInUser{"zorla_sign_in_user_id"};
        SignedInUser.Set(signedIn);
        DeletingUser.Set("nobody");
        _server.Always({"error: no such user"});
        const auto signIn = New<SignInManager>();
        signIn->LoadUserProgress();
        Wait(0.5f);
        EXPECT_THAT(*wiped, testing::IsEmpty()) << signedIn;
        EXPECT_EQ(SignedInUser.Get(), signedIn);
        EXPECT_EQ(StockPrefs::GetHintCount(), 4) << signedIn;
        EXPECT_EQ(DeletingUser.Get(), "") << signedIn;
        if (*signedIn)
            EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php", "loaduser.php", "saveuserv2.php"));
        else
            EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php"));
    }
}

/// The last part of the path of each form sent from now on, with the session it says, or "-".
std::shared_ptr<std::vector<std::string>> RecordSessions() {
    auto sessions = std::make_shared<std::vector<std::string>>();
    Http::Sent().Add(Unbound([sessions](const HttpRequest& request) {
        const HttpForm form = request.form.value_or(HttpForm());
        const std::string* session = form.Find("session");
        sessions->push_back(request.url.substr(request.url.rfind('/') + 1) + " " + (session ? *session : "-"));
    }));
    return sessions;
}

// The server counts the deletions of an account, and a sign-in's session is the count its load's answer gives: every
// later form of that sign-in says it, so that one begun before a deletion is told so. A sign-in anew knows none.
TEST_F(SignInTest, TheSessionALoadsAnswerGivesIsSaidByEveryLaterFormOfThatSignIn) {
    const auto sent = RecordSessions();
    auto loadReply = std::make_shared<std::string>("error: no such user (session 3)");
    _server.AnswerWith([loadReply](const std::string& form) {
        return ScriptedServer::Answer{form == "loaduser.php"     ? *loadReply
                                      : form == "deleteuser.php" ? "error: not now"
                                                                 : "ok"};
    });
    LevelPrefs::SetNormalLevel(20);
    const auto signIn = New<SignInManager>();
    signIn->SignIn(SignInPlatform::EDITOR, {});
    Wait(0.2f);
    GlobalBus().Fire<LevelCompleteEvent>({});
    Wait(0.2f);
    EXPECT_THAT(std::exchange(*sent, {}), ElementsAre("loaduser.php -", "saveuserv2.php 3", "saveuserv2.php 3"));

    *loadReply = R"({"Level":20,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":4,"RocketCount":0,)"
                 R"("Session":4})";
    signIn->LoadUserProgress();
    Wait(0.2f);
    signIn->DeleteUser({});
    Wait(0.2f);
    EXPECT_THAT(std::exchange(*sent, {}), ElementsAre("loaduser.php 3", "saveuserv2.php 4", "deleteuser.php 4"));
    signIn->NoticeRead(AccountNotice::NotDeleted);

    // A sign-in anew, whose load is not answered yet: its deletion waits for that answer, and goes with the session it
    // begins. Nothing is taken or saved meanwhile.
    *loadReply = "error: not now";
    signIn->SignIn(SignInPlatform::EDITOR, {});
    Wait(0.2f);
    signIn->DeleteUser({});
    Wait(0.2f);
    EXPECT_THAT(std::exchange(*sent, {}), ElementsAre("loaduser.php -"));
    *loadReply = R"({"Level":20,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":9,"RocketCount":0,)"
                 R"("Session":5})";
    Wait(5);
    // Refused, it leaves the account to load as it is.
    EXPECT_THAT(std::exchange(*sent, {}),
                ElementsAre("loaduser.php -", "deleteuser.php 5", "loaduser.php 5", "saveuserv2.php 5"));
    EXPECT_EQ(StockPrefs::GetHintCount(), 4) << "nothing was taken before the deletion was answered";
    signIn->NoticeRead(AccountNotice::NotDeleted);
    signIn->SignOut();
    EXPECT_FALSE(Preferences::HasKey("zorla_sign_in_session") && Preferences::GetInt("zorla_sign_in_session", -1) >= 0);
}

// A sign-in of the version before knows no session, and its loads and saves are of the session before any deletion: so
// is its deletion, which asked again after a lost answer never takes an account made anew since.
TEST_F(SignInTest, ADeletionOfASignInThatKnowsNoSessionIsOfTheSessionBeforeAnyDeletion) {
    const auto sent = RecordSessions();
    _server.Always({.body = "ok", .isCutShort = true});
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    const auto signIn = New<SignInManager>();
    signIn->DeleteUser({});
    Wait(0.2f);
    const auto nextStart = New<SignInManager>();
    nextStart->LoadUserProgress();
    Wait(0.2f);
    EXPECT_THAT(*sent, ElementsAre("deleteuser.php 0", "deleteuser.php 0"));
}

// A stored session is a count the server gave. Any other value is none, which the server takes for a session from
// before every deletion; a count further than the server's own it takes for one of now.
TEST_F(SignInTest, AStoredSessionThatTheGameNeverWroteIsNone) {
    constexpr const char* Key = "zorla_sign_in_session";
    const std::pair<std::function<void()>, const char*> stored[] = {
        {[] { Preferences::SetString(Key, "3"); }, "-"},
        {[] { Preferences::SetFloat(Key, 2.5f); }, "-"},
        {[] { Preferences::SetInt(Key, -5); }, "-"},
        {[] { Preferences::SetInt(Key, std::numeric_limits<int>::min()); }, "-"},
        {[] { Preferences::SetInt(Key, std::numeric_limits<int>::max()); }, "2147483647"},
        {[] { Preferences::SetInt(Key, 0); }, "0"},
    };
    const auto sent = RecordSessions();
    _server.Always({TomsRecord});
    LevelPrefs::SetNormalLevel(20);
    for (const auto& [store, session] : stored) {
        store();
        const auto signIn = New<SignInManager>();
        signIn->LoadUserProgress();
        Wait(0.2f);
        EXPECT_THAT(std::exchange(*sent, {}), ElementsAre(Format("loaduser.php {}", session), "saveuserv2.php 0"))
            << session;
    }
}

// "Signed out" and "Not deleted" are stored as they are told: a stop before the player's OK tells them again at every
// start, and once read they are not told again.
TEST_F(SignInTest, AnAccountNoticeIsToldAgainAtEveryStartUntilItIsReadAndNeverAfter) {
    const TextPref SignedInUser{"zorla_sign_in_user_id"};
    const std::pair<AccountNotice, std::function<void(SignInManager&)>> tellings[] = {
        {AccountNotice::DeletedElsewhere,
         [this](SignInManager& signIn) {
             _server.Always({DeletedAccount});
             signIn.LoadUserProgress();
         }},
        {AccountNotice::NotDeleted,
         [this](SignInManager& signIn) {
             _server.Always({"error: not now"});
             signIn.DeleteUser({});
         }},
    };
    const auto told = RecordNotices();
    for (const auto& [notice, tell] : tellings) {
        SCOPED_TRACE(static_cast<int>(notice));
        SignedInUser.Set("tom");
        {
            const auto stopped = New<SignInManager>();
            tell(*stopped);
            Wait(0.2f);
            EXPECT_THAT(std::exchange(*told, {}), ElementsAre(notice));
        }
        for (int start = 0; start < 2; ++start)
            EXPECT_THAT(New<SignInManager>()->PendingNotices(), ElementsAre(notice)) << start;
        New<SignInManager>()->NoticeRead(notice);
        EXPECT_THAT(New<SignInManager>()->PendingNotices(), IsEmpty());
        EXPECT_THAT(*told, IsEmpty());
    }
    EXPECT_EQ(SignedInUser.Get(), "tom") << "kept after the refused deletion";
}

// Only the game writes the stored notices. Whatever else is there tells nothing, and above all never that the account
// was deleted, which would wipe the device at its OK.
TEST_F(SignInTest, StoredNoticesThatTheGameNeverWroteTellNothingAndWipeNothing) {
    constexpr const char* Key = "zorla_account_notices";
    using enum AccountNotice;
    const std::pair<std::function<void()>, std::vector<AccountNotice>> stored[] = {
        {[] { Preferences::SetString(Key, "Deleted"); }, {}},
        {[] { Preferences::SetString(Key, "NotDeleted,purr,NotDeleted,"); }, {NotDeleted}},
        {[] { Preferences::SetString(Key, "CodeRefused,DeletedElsewhere"); }, {CodeRefused, DeletedElsewhere}},
        {[] { Preferences::SetString(Key, "deletedelsewhere"); }, {}},
        {[] { Preferences::SetString(Key, std::string(100'000, ',')); }, {}},
        // Beyond the longest list the game writes nothing more is read, however long the list is.
        {[] { Preferences::SetString(Key, "CodeRefused" + std::string(100'000, ',') + "NotDeleted"); }, {CodeRefused}},
        {[] { Preferences::SetInt(Key, 2); }, {}},
    };
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    for (const auto& [store, pending] : stored) {
        store();
        const auto signIn = New<SignInManager>();
        EXPECT_EQ(signIn->PendingNotices(), pending);
        for (const AccountNotice notice : {Deleted, NotDeleted, DeletedElsewhere, CodeRefused})
            signIn->NoticeRead(notice);
        EXPECT_THAT(New<SignInManager>()->PendingNotices(), IsEmpty());
    }
    EXPECT_THAT(*wiped, IsEmpty());
    EXPECT_EQ(SignInManager::GetUserID(), "tom");
}

// Every deletion asked for is kept, with its session, until the server has answered it, whoever has signed in since;
// the one mark that the version before kept is read too. A stored list that the game did not write costs no more than
// the few it keeps, however large it is.
TEST_F(SignInTest, EveryDeletionAskedIsSentWithItsSessionUntilAnsweredAndAStoredListIsReadWithinABound) {
    constexpr const char* List = "zorla_deleting_accounts";
    const auto record = [](const std::string& id, const char* session) {
        return Json::Map{{"id", id}, {"session", session ? Json(std::stoi(session)) : Json()}};
    };
    Json::List many;
    for (int account = 0; account < 20; ++account)
        many.emplace_back(record(Format("u{}", account), "1"));
    const std::pair<std::function<void()>, std::vector<std::string>> stored[] = {
        {[] {
             DeletingUser.Set("tom");
             Preferences::SetInt("zorla_deleting_session", 2);
         },
         {"tom 2"}},
        {[] { DeletingUser.Set("tom"); }, {"tom -"}},
        {[&] {
             Preferences::SetString(List, Json(Json::List{record("ann", "1"), record("tom", nullptr)}).ToText());
             DeletingUser.Set("sam");
         },
         {"ann 1", "tom -", "sam -"}},
        {[&] { Preferences::SetString(List, Json(many).ToText()); },
         {"u0 1", "u1 1", "u2 1", "u3 1", "u4 1", "u5 1", "u6 1", "u7 1"}},
        // Asked before the sign-in's load was answered, by a player who has signed out since: its session is asked for.
        {[] { Preferences::SetString(List, R"([{"id":"sam","awaitsSession":true}])"); }, {"sam 4"}},
        {[] { Preferences::SetString(List, "purr"); }, {}},
        {[] { Preferences::SetString(List, std::string(40'000'000, ',')); }, {}},
        {[] { Preferences::SetInt(List, 3); }, {}},
    };
    auto sent = std::make_shared<std::vector<std::string>>();
    Http::Sent().Add(Unbound([sent](const HttpRequest& request) {
        const HttpForm form = request.form.value_or(HttpForm());
        if (request.url.ends_with("deleteuser.php"))
            sent->push_back(*form.Find("id") + " " + (form.Find("session") ? *form.Find("session") : "-"));
    }));
    _server.AnswerWith([](const std::string& form) {
        return ScriptedServer::Answer{form == "loaduser.php" ? "error: no such user (session 4)" : "ok"};
    });
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    const TextPref SignedInUser{"zorla_sign_in_user_id"};
    SignedInUser.Set("");
    for (const auto& [store, deletions] : stored) {
        store();
        const auto start = New<SignInManager>();
        start->LoadUserProgress();
        Wait(0.5f);
        EXPECT_EQ(std::exchange(*sent, {}), deletions) << (deletions.empty() ? "-" : deletions[0]);
        EXPECT_THAT(DeletionsAsked(), IsEmpty()) << "answered, they are done";
        Preferences::DeleteKey(List);
    }
    EXPECT_THAT(*wiped, IsEmpty()) << "none of them was this device's account";
}

// The refusal's OK takes the player back to where they asked only if nothing has opened and no level has begun since.
// An answer that never came, or the server's own failure, shows and opens nothing, and is asked again a few seconds
// later within the run, until the server has answered; the player is then told, and the device wiped on their OK.
TEST_F(SignInTest, ARefusalTakesThePlayerBackOnlyWhereTheyStillAreAndALostAnswerIsAskedAgainInTheRun) {
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"nothing", [] {}},
        {"a popup opened", [] { GlobalBus().Fire<PopupOpenedEvent>({}); }},
        {"a level begun", [] { GlobalBus().Fire<LevelCreatedEvent>({}); }},
    };
    const auto told = RecordNotices();
    const auto wiped = Record<DeleteAccountSuccessEvent>();
    Console::SetPrintedSeverity(Console::Severity::Uncaught);
    _server.Always({"error: not now"});
    const auto signIn = New<SignInManager>();
    // As the settings popup asks it.
    const PlayerMoves playerMoves;
    for (const auto& [what, move] : moves) {
        int back = 0;
        signIn->DeleteUser(Unbound([&back] { ++back; }), playerMoves.IsStillHere());
        move();
        Wait(0.2f);
        EXPECT_THAT(std::exchange(*told, {}), ElementsAre(AccountNotice::NotDeleted)) << what;
        signIn->NoticeRead(AccountNotice::NotDeleted);
        EXPECT_EQ(back, std::string_view(what) == "nothing" ? 1 : 0) << what;
    }

    _server.Always({.body = "error: the server failed", .status = 503});
    _server.TakeRequests();
    int back = 0;
    signIn->DeleteUser(Unbound([&back] { ++back; }));
    Wait(0.2f);
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php"));
    Wait(5);
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php"));
    _server.Always({"ok"});
    Wait(5);
    EXPECT_THAT(_server.TakeRequests(), ElementsAre("deleteuser.php"));
    EXPECT_THAT(*told, ElementsAre(AccountNotice::Deleted));
    EXPECT_EQ(back, 0);
    EXPECT_THAT(*wiped, IsEmpty());
    Wait(6);
    EXPECT_THAT(_server.TakeRequests(), IsEmpty());
}

} // namespace
} // namespace lanternook
