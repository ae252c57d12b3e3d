#include "game/services/account/sign_in_manager.h"

#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
#include "game/foundation/util/to_text.h"
#include "game/levels/events/level_events.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/save/spent_in_play.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/services/account/account_deletion.h"
#include "game/services/account/account_events.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/scene_reload.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/backend/firebase_manager.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace lanternook {
namespace {

constexpr TextPref UserId{"zorla_sign_in_user_id"};
constexpr TextPref Platform{"zorla_sign_in_platform"};
/// The account just signed in to, until the server has answered a load of it: that load begins the device's session of
/// the account, also when a stop comes first.
constexpr TextPref SigningInUserId{"zorla_signing_in_user_id"};
/// The session of the account signed in to, as the server counts it: how often the account had been deleted before
/// the sign-in. None (-1) until a load after the sign-in says, or for a sign-in of the version before.
constexpr IntPref Session{"zorla_sign_in_session", -1, -1};
constexpr float RetrySeconds = 5;

struct DBUser {
    int Level = 0;
    int LegendaryLevel = 0;
    int EndlessLevel = 0;
    int EpicLevel = 0;
    int HintCount = 0;
    int RocketCount = 0;
    /// Only an account that was deleted before has one other than 0.
    int Session = 0;

    void Describe(JsonFields& fields) {
        fields("Level", Level);
        fields("LegendaryLevel", LegendaryLevel);
        fields("EndlessLevel", EndlessLevel);
        fields("EpicLevel", EpicLevel);
        fields("HintCount", HintCount);
        fields("RocketCount", RocketCount);
        fields("Session", Session);
    }
};

/// The first of the record's counts that this game could never have saved, and why; empty when there is none. The
/// bounds are the server's own, so a record outside them comes from something else that answered.
std::string CountOutOfRange(const DBUser& user) {
    constexpr int MostOfAnyCount = 1'000'000;
    const std::tuple<const char*, int, int> counts[] = {{"Level", user.Level, 1},
                                                        {"LegendaryLevel", user.LegendaryLevel, 0},
                                                        {"EndlessLevel", user.EndlessLevel, 0},
                                                        {"EpicLevel", user.EpicLevel, 0},
                                                        {"HintCount", user.HintCount, 0},
                                                        {"RocketCount", user.RocketCount, 0}};
    for (const auto& [name, count, least] : counts)
        if (count < least || count > MostOfAnyCount)
            return Format("{} is {}, not within {} to {}", name, count, least, MostOfAnyCount);
    return "";
}

/// The record as this device can hold it. A legendary level past the last one is where the last one ends, as the level
/// store keeps it, so that once taken the record is this device's own and is never further again.
DBUser WithinTheLevels(DBUser user) {
    user.LegendaryLevel = std::min(user.LegendaryLevel, SectionManager::TotalLegendaryLevel() + 1);
    return user;
}

void Log(const std::string& text) {
    AdminController::Log("SignInManager: " + text);
}

bool IsNoSuchUser(std::string_view reply) {
    return Contains(ToLower(reply), "no such user");
}

/// The session that an answer of no such user begins, "error: no such user (session 2)"; 0 when it names none.
int SessionOfNoSuchUser(std::string_view reply) {
    constexpr std::string_view Named = "(session ";
    const std::size_t start = reply.find(Named);
    if (start == std::string_view::npos)
        return 0;
    const char* const first = reply.data() + start + Named.size();
    int session = 0;
    const auto [stop, failure] = std::from_chars(first, reply.data() + reply.size(), session);
    return failure == std::errc{} && stop != reply.data() + reply.size() && *stop == ')' && session >= 0 ? session : 0;
}

/// The session begun by the sign-in is known once the server has answered a load of it.
void BeginSession(int session) {
    SigningInUserId.Set("");
    Session.Set(std::max(session, 0));
}

/// Forms of a session say which one, so that the server can tell one begun before a deletion. A device that does not
/// know its session says nothing, as the version before did.
void AddSession(HttpForm& form, int session) {
    if (session >= 0)
        form["session"] = ToText(session);
}

/// Another device deleted the account. Only the server's own words count: a page that happens to say so does not sign
/// the player out.
bool IsDeletedAccount(std::string_view reply) {
    return ToLower(Trim(reply)) == "error: the account was deleted";
}

/// Whether the server's player is further than this device's.
bool CheckDBLoad(const DBUser& user) {
    const std::pair here{std::int64_t{LevelPrefs::GetNormalLevel()} + LevelPrefs::GetLegendaryLevel(),
                         LevelPrefs::GetLegendaryLoopLevel()};
    const std::pair there{std::int64_t{user.Level} + user.LegendaryLevel, user.EndlessLevel};
    return LevelPrefs::GetNormalLevel() < user.Level || here < there;
}

void TakeProgress(const DBUser& user) {
    LevelPrefs::SetNormalLevel(user.Level);
    LevelPrefs::SetLegendaryLevel(user.LegendaryLevel);
    LevelPrefs::SetLegendaryLoopLevel(user.EndlessLevel);
    LevelPrefs::LoadLegendaryStatus();
    StockPrefs::SetHintCount(user.HintCount);
    StockPrefs::SetRocketCount(user.RocketCount);
    // The record's stock already stands for whatever a level in play has spent.
    SpentInPlayController::Forget();
}

void ReloadScene() {
    Launch::Get().isProgressReplaced = true;
    Service<AdManager>().HideBanner();
    ReloadGameScene();
}

} // namespace

SignInManager::SignInManager()
    : _deletion(New<AccountDeletion>(
          _notices, AccountDeletion::Hooks{.load = Bind(&SignInManager::LoadUserProgress),
                                           .askAgainLater = Bind(&SignInManager::LoadUserFailCallback)})) {
    const Action save = Bind([this] { SaveUserProgress(); });
    GlobalBus().Subscribe<LevelCompleteEvent>(save);
    GlobalBus().Subscribe<ResetNewLevelsLogicEvent>(save);
}

std::string SignInManager::GetUserID() {
    return UserId.Get();
}

std::string SignInManager::GetPlatform() {
    return Platform.Get();
}

std::optional<int> SignInManager::GetSession() {
    const int session = Session.Get();
    return IsSignedIn() && !IsSessionAwaited() && session >= 0 ? std::optional(session) : std::nullopt;
}

std::optional<int> SignInManager::SessionBegunBy(const std::string& reply) {
    if (IsNoSuchUser(reply))
        return SessionOfNoSuchUser(reply);
    if (IsErrorReply(reply))
        return std::nullopt;
    try {
        return std::max(FromJson<DBUser>(reply).Session, 0);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool SignInManager::IsSessionAwaited() {
    return IsSignedIn() && SigningInUserId.Get() == GetUserID();
}

void SignInManager::SetFirebaseUserID() {
    if (IsSignedIn())
        FirebaseManager::SetUserID(GetUserID());
}

void SignInManager::SignIn(SignInPlatform platform, const ISignIn::Callback& callback) {
    _callback = callback;
    if (auto provider = ISignIn::For(platform))
        _signInHelper = std::move(provider);
    if (_signInHelper)
        _signInHelper->SignIn(Bind(&SignInManager::SignInCallback));
}

void SignInManager::SignInCallback(const SignInParameters& result) {
    SignOut();
    if (result.success) {
        UserId.Set(result.userID);
        Platform.Set(ToText(result.platform));
    }
    _callback(result);
    if (result.success) {
        GlobalBus().Fire<SignInEvent>({.platform = GetPlatform(), .id = GetUserID()});
        SetFirebaseUserID();
        SigningInUserId.Set(GetUserID());
        LoadUserProgress();
    }
    Log(result.ToString());
}

void SignInManager::SignOut() {
    UserId.Set("");
    Platform.Set("");
    _canSaveUser = false;
    _isTakingWaiting = false;
    _isSceneRemade = false;
    SigningInUserId.Set("");
    Session.Set(-1);
}

void SignInManager::LoadUserProgress() {
    // The deletions asked for before are finished first, and nothing is loaded or saved meanwhile.
    if (_deletion->HoldLoad())
        return;
    if (!IsSignedIn())
        return;
    HttpForm form{{"id", GetUserID()}};
    if (SigningInUserId.Get() == GetUserID())
        form["signin"] = "1";
    else
        AddSession(form, Session.Get());
    // The scene that was made anew to take the server's progress loads too; whatever it hears, it stays.
    const auto onReply = [this, id = GetUserID(),
                          mayRemake = !std::exchange(_isSceneRemade, false)](const std::string& reply) {
        if (id == GetUserID() && !AccountDeletion::IsAnyGoing())
            LoadUserSuccessCallback(reply, mayRemake);
    };
    Service<RequestManager>().Post("loaduser.php", form, Bind(onReply), Bind(&SignInManager::LoadUserFailCallback));
}

void SignInManager::LoadProgressAfterOwedWin() {
    if (std::exchange(_isTakingWaiting, false))
        LoadUserProgress();
}

void SignInManager::LoadUserSuccessCallback(const std::string& reply, bool mayRemake) {
    _canSaveUser = false;
    Action afterSave;
    if (IsDeletedAccount(reply)) {
        OnDeletedElsewhere(GetUserID());
        return;
    }
    if (IsNoSuchUser(reply)) {
        Log("No User Found In DB.");
        BeginSession(SessionOfNoSuchUser(reply));
        if (OnSessionBegun())
            return;
    } else if (IsErrorReply(reply)) {
        Log("Load User Failed.");
        LoadUserFailCallback();
        return;
    } else {
        DBUser user;
        try {
            user = FromJson<DBUser>(reply);
        } catch (const JsonError& error) {
            // Not a record, such as a network's login page: nothing is known of what the server holds, so it is asked
            // again, as after an error, and nothing is saved over it meanwhile.
            Console::Warning(
                Format("[SignInManager] The saved progress cannot be read, and is asked for again: {}.", error.what()));
            LoadUserFailCallback();
            return;
        }
        Log("User Loaded. " + ToJson(user));
        BeginSession(user.Session);
        if (OnSessionBegun())
            return;
        std::string wrong = CountOutOfRange(user);
        user = WithinTheLevels(user);
        if (wrong.empty() && CheckDBLoad(user) && (!mayRemake || _isSceneRemade))
            wrong = "it is further again just after the game was made anew to take it";
        if (!wrong.empty()) {
            Console::Warning(
                Format("[SignInManager] The saved progress is not taken, and this device's stays: {}.", wrong));
        } else if (CheckDBLoad(user) && SaveLoadSystem::HoldsUnpaidWin()) {
            // Taking the progress would move the player off a level won here and not yet paid. Nothing is saved over
            // the server's further record meanwhile.
            Log("User Progress Waits For An Owed Win.");
            _isTakingWaiting = true;
            return;
        } else if (CheckDBLoad(user)) {
            TakeProgress(user);
            _isSceneRemade = true;
            afterSave = ReloadScene;
        }
    }
    _canSaveUser = true;
    SaveUserProgress(afterSave);
}

void SignInManager::LoadUserFailCallback() {
    if (std::exchange(_isRetryPending, true))
        return;
    const Action retry = Bind([this] {
        _isRetryPending = false;
        LoadUserProgress();
    });
    CoroutineManager::Delay(retry, RetrySeconds);
}

void SignInManager::SaveUserProgress(const Action& afterwards) {
    if (!CanSaveUser())
        return;
    // The server hears only of progress that is stored here, so the form is read once this frame's writes are.
    const Action send = Bind([this, afterwards] { SendUserProgress(afterwards); });
    Preferences::WhenStored(send.Pinned());
}

void SignInManager::SendUserProgress(const Action& afterwards) {
    if (!CanSaveUser() || AccountDeletion::HoldsProgressOf(GetUserID())) {
        if (afterwards)
            afterwards();
        return;
    }
    HttpForm form{{"id", GetUserID()},
                  {"level", ToText(LevelPrefs::GetNormalLevel())},
                  {"legendary", ToText(LevelPrefs::GetLegendaryLevel())},
                  {"endless", ToText(LevelPrefs::GetLegendaryLoopLevel())},
                  {"epic", "0"},
                  {"hint", ToText(StockPrefs::GetHintCount())},
                  {"rocket", ToText(StockPrefs::GetRocketCount())},
                  {"platform", GetPlatform()}};
    AddSession(form, Session.Get());
    const auto onReply = [this, id = GetUserID(), afterwards](const std::string& reply) {
        if (IsDeletedAccount(reply))
            OnDeletedElsewhere(id);
        if (afterwards)
            afterwards();
        else if (!IsErrorReply(reply))
            Log("Progress Saved.");
    };
    // Progress that was taken from the server is already stored here, so the scene must follow whatever the save does.
    Service<RequestManager>().Post("saveuserv2.php", form, Bind(onReply), afterwards);
}

bool SignInManager::OnSessionBegun() {
    if (_deletion->OnSessionBegun(GetUserID(), Session.Get()))
        return true;
    RedeemManager::AskOnceTheSessionIsKnown(Bind([this] { _notices.Tell(AccountNotice::CodeRefused); }));
    return false;
}

void SignInManager::OnDeletedElsewhere(const std::string& id) {
    if (id != GetUserID() || AccountDeletion::IsAsked(id))
        return;
    Console::Warning("[SignInManager] The account was deleted on another device, and is signed out of here.");
    // Whether or not they were sent before the stop, the codes of the session that ended would only be refused.
    RedeemManager::ForgetAsksOfEndedSession(id, GetSession());
    SignOut();
    _notices.Tell(AccountNotice::DeletedElsewhere);
}

void SignInManager::OnRefusedAsDeleted(const std::string& id, std::optional<int> session) {
    // A form of a session that this device has left since says nothing of the one it is in now.
    if (session == GetSession())
        OnDeletedElsewhere(id);
}

void SignInManager::DeleteUser(const Action& afterRefusalRead, const Delegate<bool()>& isStillThere) {
    _deletion->Ask(afterRefusalRead, isStillThere);
}

} // namespace lanternook
