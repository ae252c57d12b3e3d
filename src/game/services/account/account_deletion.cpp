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

bool AccountDeletion::Ask(const PendingDeletion& deletion) {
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

bool AccountDeletion::IsAsked(const std::string& id) {
    return std::ranges::any_of(Pending(), [&](const PendingDeletion& deletion) { return IsOfAccount(deletion, id); });
}

bool AccountDeletion::IsGoing(const std::string& id) {
    return std::ranges::any_of(Pending(), [&](const PendingDeletion& deletion) {
        return IsOfAccount(deletion, id) && !deletion.awaitsSession;
    });
}

bool AccountDeletion::IsAnyGoing() {
    return std::ranges::any_of(Pending(), [](const PendingDeletion& deletion) { return !deletion.awaitsSession; });
}

void AccountDeletion::SessionBegun(const std::string& id, int session) {
    std::vector<PendingDeletion> pending = Pending();
    bool isBegun = false;
    for (PendingDeletion& deletion : pending)
        if (IsOfAccount(deletion, id) && std::exchange(deletion.awaitsSession, false)) {
            deletion.session = session;
            isBegun = true;
        }
    if (isBegun)
        Store(pending);
}

void AccountDeletion::Forget(const std::string& id) {
    std::vector<PendingDeletion> pending = Pending();
    if (std::erase_if(pending, [&](const PendingDeletion& deletion) { return IsOfAccount(deletion, id); }))
        Store(pending);
}

void AccountDeletion::Send(const Answers& answers) {
    // Read once the asks are stored, so that a stop cannot forget a deletion that the server may have made.
    Preferences::WhenStored([onTheirWay = _onTheirWay, answers] {
        for (const PendingDeletion& deletion : Pending()) {
            if (deletion.awaitsSession || !onTheirWay->insert({deletion.id, deletion.session}).second)
                continue;
            const auto onReply = [onTheirWay, deletion, answers](const std::string& reply) {
                onTheirWay->erase({deletion.id, deletion.session});
                switch (ReadDeletionAnswer(reply)) {
                case DeletionAnswer::Done: answers.onDone(deletion.id); return;
                case DeletionAnswer::Refused:
                    Forget(deletion.id);
                    answers.onRefused(deletion.id);
                    return;
                case DeletionAnswer::Unreadable:
                    Console::Warning(
                        "[AccountDeletion] The answer to the deletion cannot be read, and it is asked for again.");
                    answers.onFailed();
                    return;
                }
            };
            const auto onFailed = [onTheirWay, deletion, answers] {
                onTheirWay->erase({deletion.id, deletion.session});
                answers.onFailed();
            };
            HttpForm form{{"id", deletion.id}};
            if (deletion.session)
                form["session"] = ToText(*deletion.session);
            Service<RequestManager>().Post("deleteuser.php", form, Unbound(onReply), Unbound(onFailed));
        }
    });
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
