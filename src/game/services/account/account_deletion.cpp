#include "game/services/account/account_deletion.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/util/to_text.h"
#include "game/services/account/account_events.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/sign_in_manager.h"

#include <algorithm>

namespace lanternook {
namespace {

/// The deletions asked for and not yet answered, as a list of records.
constexpr TextPref Stored{"zorla_deleting_accounts"};
/// Far more than `MostPending` deletions of the longest id that the server takes: a longer stored text is none that the
/// game wrote, and is not read.
constexpr std::size_t LongestStored = 8 * 1024;
/// The one deletion that the version before kept, and its session: none (-1) when it knew of none.
constexpr TextPref OlderId{"zorla_deleting_user_id"};
constexpr IntPref OlderSession{"zorla_deleting_session", -1, -1};

void Store(const std::vector<PendingDeletion>& pending) {
    Stored.Set(ToJson(pending));
}

/// The stored list, read only when it is no longer than the game writes it: a huge value is neither copied nor parsed.
std::vector<PendingDeletion> ReadStored() {
    const Preferences::Values& all = Preferences::All();
    const auto found = all.find(Stored.key);
    if (found == all.end())
        return {};
    const std::string* const text = std::get_if<std::string>(&found->second);
    if (!text || text->empty())
        return {};
    std::vector<PendingDeletion> pending;
    if (text->size() <= LongestStored) {
        try {
            pending = FromJson<std::vector<PendingDeletion>>(*text);
        } catch (const JsonError& error) {
            Console::Warning(Format("[AccountDeletion] The deletions asked for cannot be read: {}", error.what()));
        }
    } else {
        Console::Warning(Format("[AccountDeletion] The deletions asked for are {} bytes, more than the game writes, "
                                "and are not read.",
                                text->size()));
    }
    std::erase_if(pending, [](const PendingDeletion& deletion) { return deletion.id.empty(); });
    if (pending.size() > AccountDeletion::MostPending)
        pending.resize(AccountDeletion::MostPending);
    return pending;
}

bool IsOfAccount(const PendingDeletion& deletion, const std::string& id) {
    return deletion.id == id;
}

/// What the server said to a deletion. Only its own words count: anything else, such as a network's login page, may
/// never have reached it.
enum class DeletionAnswer { Done, Refused, Unreadable };

DeletionAnswer ReadDeletionAnswer(std::string_view reply) {
    const std::string answer = ToLower(Trim(reply));
    if (answer == "ok" || Contains(answer, "no such user"))
        return DeletionAnswer::Done;
    return IsErrorReply(reply) ? DeletionAnswer::Refused : DeletionAnswer::Unreadable;
}

} // namespace

void PendingDeletion::Describe(JsonFields& fields) {
    fields("id", id);
    fields("session", session);
    fields("awaitsSession", awaitsSession);
}

AccountDeletion::AccountDeletion(AccountNotices& notices, Hooks hooks) : _notices(notices), _hooks(std::move(hooks)) {}

std::vector<PendingDeletion> AccountDeletion::Pending() {
    std::vector<PendingDeletion> pending = ReadStored();
    // The version before kept one deletion; it is taken into the list once, and its mark cleared as it cleared it.
    if (const std::string older = OlderId.Get(); !older.empty()) {
        const int session = OlderSession.Get();
        const PendingDeletion deletion{.id = older, .session = session >= 0 ? std::optional(session) : std::nullopt};
        if (std::ranges::find(pending, deletion) == pending.end() && pending.size() < MostPending)
            pending.push_back(deletion);
        Store(pending);
        OlderId.Set("");
        OlderSession.Set(-1);
    }
    return pending;
}

bool AccountDeletion::IsAsked(const std::string& id) {
    return std::ranges::any_of(Pending(), [&](const PendingDeletion& deletion) { return IsOfAccount(deletion, id); });
}

bool AccountDeletion::IsAnyGoing() {
    return std::ranges::any_of(Pending(), [](const PendingDeletion& deletion) { return !deletion.awaitsSession; });
}

bool AccountDeletion::HoldsProgressOf(const std::string& id) {
    return IsAnyGoing() || IsAsked(id);
}

void AccountDeletion::Ask(const Action& afterRefusalRead, const Delegate<bool()>& isStillThere) {
    const std::string id = SignInManager::GetUserID();
    // A sign-in that knows no session, of the version before, sends its other forms as of the session before any
    // deletion, and so does its deletion: asked again, it never takes the account made anew since.
    const bool awaitsSession = SignInManager::IsSessionAwaited();
    const std::optional<int> session =
        awaitsSession ? std::nullopt : std::optional(SignInManager::GetSession().value_or(0));
    if (SignInManager::IsSignedIn() && !Keep({.id = id, .session = session, .awaitsSession = awaitsSession})) {
        _notices.Tell(AccountNotice::NotDeleted, afterRefusalRead);
        return;
    }
    if (Pending().empty()) {
        WipeAndQuit("");
        return;
    }
    // Signed out, the player asks to wipe this device once the other accounts' deletions are over. One asked before
    // the sign-in's load was answered goes once that load is.
    _isWipeAsked = !SignInManager::IsSignedIn();
    Send(id, afterRefusalRead, isStillThere);
}

bool AccountDeletion::HoldLoad() {
    _isLoadHeld = IsAnyGoing();
    if (_isLoadHeld)
        Send("", {}, {});
    else
        AskSessions();
    return _isLoadHeld;
}

bool AccountDeletion::OnSessionBegun(const std::string& id, int session) {
    if (!IsAsked(id))
        return false;
    StampSession(id, session);
    _hooks.load();
    return true;
}

bool AccountDeletion::Keep(const PendingDeletion& deletion) {
    std::vector<PendingDeletion> pending = Pending();
    if (std::ranges::find(pending, deletion) != pending.end())
        return true;
    if (pending.size() >= MostPending) {
        Console::Warning(Format("[AccountDeletion] {} deletions wait for the server already, so no other is asked.",
                                pending.size()));
        return false;
    }
    pending.push_back(deletion);
    Store(pending);
    return true;
}

void AccountDeletion::StampSession(const std::string& id, int session) {
    std::vector<PendingDeletion> pending = Pending();
    bool isStamped = false;
    for (PendingDeletion& deletion : pending)
        if (IsOfAccount(deletion, id) && std::exchange(deletion.awaitsSession, false)) {
            deletion.session = session;
            isStamped = true;
        }
    if (isStamped)
        Store(pending);
}

void AccountDeletion::Forget(const std::string& id) {
    std::vector<PendingDeletion> pending = Pending();
    if (std::erase_if(pending, [&](const PendingDeletion& deletion) { return IsOfAccount(deletion, id); }))
        Store(pending);
}

void AccountDeletion::Send(const std::string& askedNow, const Action& afterRefusalRead,
                           const Delegate<bool()>& isStillThere) {
    const Delegate<void(const std::string&)> onDone = Bind([this, askedNow](const std::string& id) {
        // Answered as the player asked, the device goes at once.
        if (id == askedNow && SignInManager::GetUserID() == id)
            WipeAndQuit(id);
        else
            Finish(id);
    });
    const Delegate<void(const std::string&)> onRefused =
        Bind([this, afterRefusalRead, isStillThere](const std::string& id) {
            Forget(id);
            _isWipeAsked = false;
            _notices.Tell(AccountNotice::NotDeleted, !isStillThere || isStillThere() ? afterRefusalRead : Action());
            // The account stays, and a load that waited for its deletion goes once none is left.
            if (_isLoadHeld && !IsAnyGoing())
                _hooks.load();
        });
    const Delegate<void(const std::string&)> onFailed = Bind([this](const std::string&) { _hooks.askAgainLater(); });
    const Delegate<void(const PendingDeletion&)> arrived = Bind([this](const PendingDeletion& deletion) {
        _onTheirWay.erase({deletion.id, deletion.session});
    });
    // Read once the asks are stored, so that a stop cannot forget a deletion that the server may have made.
    const Action send = Bind([this, onDone, onRefused, onFailed, arrived] {
        for (const PendingDeletion& deletion : Pending()) {
            if (deletion.awaitsSession || !_onTheirWay.insert({deletion.id, deletion.session}).second)
                continue;
            const auto onReply = [deletion, onDone, onRefused, onFailed, arrived](const std::string& reply) {
                arrived(deletion);
                switch (ReadDeletionAnswer(reply)) {
                case DeletionAnswer::Done: onDone(deletion.id); return;
                case DeletionAnswer::Refused: onRefused(deletion.id); return;
                case DeletionAnswer::Unreadable:
                    Console::Warning(
                        "[AccountDeletion] The answer to the deletion cannot be read, and it is asked for again.");
                    onFailed(deletion.id);
                    return;
                }
            };
            const auto onLost = [deletion, onFailed, arrived] {
                arrived(deletion);
                onFailed(deletion.id);
            };
            HttpForm form{{"id", deletion.id}};
            if (deletion.session)
                form["session"] = ToText(*deletion.session);
            Service<RequestManager>().Post("deleteuser.php", form, Unbound(onReply), Unbound(onLost));
        }
    });
    Preferences::WhenStored([send] { send(); });
}

void AccountDeletion::Finish(const std::string& id) {
    if (SignInManager::GetUserID() != id) {
        // The player has signed out, or in to another account, since: that account's data stay.
        Forget(id);
        if (_isWipeAsked && Pending().empty())
            WipeAndQuit("");
        else
            _hooks.load();
        return;
    }
    // The mark stays until the data go, so a game stopped before the player's OK tells them again at its next start.
    _notices.Tell(AccountNotice::Deleted, Unbound([id] { WipeAndQuit(id); }));
}

void AccountDeletion::AskSessions() {
    // A deletion asked before its session was known, of an account that the player has signed out of since: the
    // session is asked for as a sign-in asks it, so that the deletion too is of a session.
    for (const PendingDeletion& deletion : Pending()) {
        if (!deletion.awaitsSession ||
            (SignInManager::IsSessionAwaited() && deletion.id == SignInManager::GetUserID()) ||
            !_sessionsAsked.insert(deletion.id).second)
            continue;
        const auto onReply = [this, id = deletion.id](const std::string& reply) {
            _sessionsAsked.erase(id);
            if (const std::optional<int> session = SignInManager::SessionBegunBy(reply)) {
                StampSession(id, *session);
                _hooks.load();
            } else {
                _hooks.askAgainLater();
            }
        };
        const auto onFailed = [this, id = deletion.id] {
            _sessionsAsked.erase(id);
            _hooks.askAgainLater();
        };
        Service<RequestManager>().Post("loaduser.php", {{"id", deletion.id}, {"signin", "1"}}, Bind(onReply),
                                       Bind(onFailed));
    }
}

void AccountDeletion::WipeAndQuit(const std::string& wipedId) {
    std::vector<PendingDeletion> others = Pending();
    std::erase_if(others, [&](const PendingDeletion& deletion) { return IsOfAccount(deletion, wipedId); });
    GlobalBus().Fire<DeleteAccountSuccessEvent>();
    Service<GameNotificationsManager>().CancelAllNotifications();
    PlayerPrefsManager::DeleteAllKeyExceptNoAd();
    // Another account's deletion is still the player's wish, and goes on at the next start.
    if (!others.empty())
        Store(others);
    Application::RequestQuit();
}

} // namespace lanternook
