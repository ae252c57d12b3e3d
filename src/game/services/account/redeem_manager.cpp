#include "game/services/account/redeem_manager.h"

#include "device/device_info.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
#include "game/foundation/util/to_text.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/section_manager.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/scene_reload.h"
#include "game/services/account/sign_in_manager.h"

#include <random>
#include <tuple>

namespace lanternook {
namespace {

struct RedeemClass {
    int Level = 0;
    int LegendaryLevel = 0;
    int EndlessLevel = 0;
    int Hint = 0;
    int Rocket = 0;
    int NoAd = 0;

    void Describe(JsonFields& fields) {
        fields("Level", Level);
        fields("LegendaryLevel", LegendaryLevel);
        fields("EndlessLevel", EndlessLevel);
        fields("Hint", Hint);
        fields("Rocket", Rocket);
        fields("NoAd", NoAd);
    }
};

/// A code sent to the server, the player it was sent for and the ask's own id, so that asking again is the same ask.
/// The server answers that ask again as it did first, and refuses any other ask of a code it granted the player. What
/// it grants is that player's, so the ask is sent, and its grant paid, only while they are the one playing. An
/// account's ask says the session it was made in, so that one of a session that a deletion ended is refused, whoever
/// has signed in to the account since.
struct AskedCode {
    std::string code;
    std::string id;
    std::string ask;
    /// None for the device's own ask, or one of a sign-in of the version before sessions.
    std::optional<int> session;
    /// Made before the load that follows the sign-in was answered: it is sent once that answer has said the session.
    bool awaitsSession = false;

    void Describe(JsonFields& fields) {
        fields("code", code);
        fields("id", id);
        fields("ask", ask);
        fields("session", session);
        fields("awaitsSession", awaitsSession);
    }
};

/// The levels of a code redeemed while a win was owed on the current level, kept until that win is paid.
constexpr TextPref LevelsAfterOwedWin{"zorla_redeem_levels_after_win"};
/// A player types one code at a time, and codes pile up only while no reply comes: more than a few are none that a
/// player is waiting for. Each reply reads and writes the list, so it stays short.
constexpr std::size_t MostAskedCodes = 8;
/// A code and its player go to the server in one form, which is never longer than this: neither is a stored entry.
constexpr std::size_t LongestEntry = 8192;
/// Codes sent whose reply has not come: the server may have granted one and the reply been lost, so they are asked
/// again at the next start.
constexpr TextPref AskedCodes{"zorla_redeem_asked_codes", "[]", MostAskedCodes* LongestEntry};
/// A code paid to a player on this device. The last version kept bare codes, separated by commas: each was paid to
/// someone on this device, who is not known, so it is read as paid to every player here.
struct PaidCode {
    std::string code;
    std::string id;

    void Describe(JsonFields& fields) {
        fields("code", code);
        fields("id", id);
    }
};

/// A grant already paid comes only for an ask sent twice, and any other ask of a code paid the server refuses itself,
/// so only the newest are kept.
constexpr std::size_t MostPaidCodes = 32;
/// The codes paid, newest last. The server answers a code's second ask as its first, and that pays nothing.
constexpr TextPref PaidCodes{"zorla_redeem_paid_codes", "", MostPaidCodes* LongestEntry};

/// Not from the game's own generator, which gives the same numbers from the same seed: a new install must not ask as
/// an older one did.
std::string NewAsk() {
    std::random_device device;
    return Format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

/// The newest codes that wait for a reply, each with its ask. A list that the game would not have written, too long or
/// with codes that the last version kept without an ask, is stored again as it is read, before any of it is sent.
std::vector<AskedCode> Asked() {
    std::vector<AskedCode> asked;
    try {
        asked = FromJson<std::vector<AskedCode>>(AskedCodes.Get());
    } catch (const JsonError& error) {
        Console::Error(Format("Redeem: the codes waiting for a reply cannot be read. {}", error.what()));
        return {};
    }
    bool isMended = false;
    if (asked.size() > MostAskedCodes) {
        Console::Warning(Format("Redeem: {} codes wait for a reply, so only the newest {} are asked again.",
                                asked.size(), MostAskedCodes));
        asked.erase(asked.begin(), asked.end() - MostAskedCodes);
        isMended = true;
    }
    for (AskedCode& ask : asked)
        if (ask.ask.empty()) {
            ask.ask = NewAsk();
            isMended = true;
        }
    if (isMended)
        AskedCodes.Set(ToJson(asked));
    return asked;
}

void Forget(const AskedCode& done) {
    std::vector<AskedCode> asked = Asked();
    if (std::erase_if(asked, [&](const AskedCode& ask) { return ask.code == done.code && ask.ask == done.ask; }))
        AskedCodes.Set(ToJson(asked));
}

std::vector<PaidCode> Paid() {
    const std::string stored = PaidCodes.Get();
    try {
        return FromJson<std::vector<PaidCode>>(stored);
    } catch (const JsonError&) {
        // Kept by the last version, or nothing yet.
    }
    std::vector<PaidCode> paid;
    for (std::string& code : Split(stored, ','))
        if (!code.empty())
            paid.push_back({.code = std::move(code)});
    return paid;
}

bool IsPaid(const std::string& code, const std::string& player) {
    return std::ranges::any_of(
        Paid(), [&](const PaidCode& paid) { return paid.code == code && (paid.id == player || paid.id.empty()); });
}

void MarkPaid(const std::string& code, const std::string& player) {
    std::vector<PaidCode> paid = Paid();
    paid.push_back({code, player});
    if (paid.size() > MostPaidCodes)
        paid.erase(paid.begin(), paid.end() - MostPaidCodes);
    PaidCodes.Set(ToJson(paid));
}

/// Whom the server knows the code's use by: the signed-in player, or else this device.
std::string PlayerId() {
    return SignInManager::IsSignedIn() ? SignInManager::GetUserID() : Device::Info().UniqueId();
}

/// A new ask of the code by the player playing now, in the session they are in.
AskedCode NewAskOf(const std::string& code) {
    if (!SignInManager::IsSignedIn())
        return {.code = code, .id = PlayerId(), .ask = NewAsk()};
    return {.code = code,
            .id = PlayerId(),
            .ask = NewAsk(),
            .session = SignInManager::GetSession(),
            .awaitsSession = SignInManager::IsSessionAwaited()};
}

/// The asks that the player playing now may send: those made before their session was known take it once it is.
std::vector<AskedCode> SendableAsks() {
    std::vector<AskedCode> asked = Asked();
    const std::string player = PlayerId();
    bool isStamped = false;
    for (AskedCode& ask : asked)
        if (ask.id == player && ask.awaitsSession && !SignInManager::IsSessionAwaited()) {
            ask.awaitsSession = false;
            ask.session = SignInManager::GetSession();
            isStamped = true;
        }
    if (isStamped)
        AskedCodes.Set(ToJson(asked));
    std::erase_if(asked, [&](const AskedCode& ask) { return ask.id != player || ask.awaitsSession; });
    return asked;
}

bool IsDeletedAccount(std::string_view reply) {
    return ToLower(Trim(reply)) == "error: the account was deleted";
}

/// Where the player stands in each range of levels.
std::tuple<int, int, int> LevelsNow() {
    return {LevelPrefs::GetNormalLevel(), LevelPrefs::GetLegendaryLevel(), LevelPrefs::GetLegendaryLoopLevel()};
}

/// Levels are only ever raised, so a grant of them can never be given twice. True when the player is moved by it.
bool GrantLevels(const RedeemClass& gift) {
    const auto before = LevelsNow();
    LevelPrefs::SetNormalLevel(std::max(LevelPrefs::GetNormalLevel(), gift.Level));
    LevelPrefs::SetLegendaryLevel(std::max(LevelPrefs::GetLegendaryLevel(), gift.LegendaryLevel));
    LevelPrefs::SetLegendaryLoopLevel(gift.EndlessLevel);
    LevelPrefs::LoadLegendaryStatus();
    return LevelsNow() != before;
}

/// Whether the code's levels are further than the player in any range.
bool MovesThePlayer(const RedeemClass& gift) {
    return gift.Level > LevelPrefs::GetNormalLevel() ||
           std::min(gift.LegendaryLevel, SectionManager::TotalLegendaryLevel() + 1) > LevelPrefs::GetLegendaryLevel() ||
           gift.EndlessLevel > LevelPrefs::GetLegendaryLoopLevel();
}

void Grant(const RedeemClass& gift) {
    // Moving the player on now would leave the win of the current level unpaid, so the levels wait for that win.
    if (MovesThePlayer(gift) && SaveLoadSystem::HoldsUnpaidWin())
        LevelsAfterOwedWin.Set(ToJson(RedeemClass{
            .Level = gift.Level, .LegendaryLevel = gift.LegendaryLevel, .EndlessLevel = gift.EndlessLevel}));
    else
        GrantLevels(gift);
    StockPrefs::IncreaseHintCount(gift.Hint);
    StockPrefs::IncreaseRocketCount(gift.Rocket);
    // A code never takes away what the player paid for.
    if (gift.NoAd == 1)
        MonetizationPrefs::SetNoAdStatus(1);
}

void OnCompleteAction(const std::string& reply, const AskedCode& ask, const Action& onFailed) {
    Console::Log(reply);
    // The player may have signed out, or in to another account, since the code was sent.
    const bool isAskerPlaying = ask.id == PlayerId();
    // The session it was asked in has ended: nothing is paid to anyone, and the device is signed out of it as a load
    // would be.
    if (IsDeletedAccount(reply)) {
        Forget(ask);
        if (isAskerPlaying)
            Service<SignInManager>().OnRefusedAsDeleted(ask.id, ask.session);
        return;
    }
    if (IsErrorReply(reply)) {
        Forget(ask);
        if (isAskerPlaying)
            onFailed();
        return;
    }
    RedeemClass gift;
    try {
        gift = FromJson<RedeemClass>(reply);
    } catch (const JsonError& error) {
        // Something other than the game's server answered, such as a network's login page, or not all of the reply
        // came: nobody's word. Nothing is granted or shown, and the code is asked again at the next start.
        Console::Error(Format("Redeem: the reply cannot be read. {}", error.what()));
        return;
    }
    if (!isAskerPlaying) {
        Console::Log(
            Format("Redeem: {} was granted to a player who is not playing now, and waits for them.", ask.code));
        return;
    }
    Forget(ask);
    if (IsPaid(ask.code, ask.id)) {
        onFailed();
        return;
    }
    Grant(gift);
    MarkPaid(ask.code, ask.id);
    Launch::Get().isProgressReplaced = true;
    ReloadGameScene();
}

void Send(const AskedCode& ask, const Action& onFailed) {
    HttpForm form{{"code", ask.code}, {"id", ask.id}, {"ask", ask.ask}};
    if (ask.session)
        form["session"] = ToText(*ask.session);
    Service<RequestManager>().Post("redeem.php", form, Unbound([ask, onFailed](const std::string& reply) {
                                       OnCompleteAction(reply, ask, onFailed);
                                   }));
}

} // namespace

bool RedeemManager::GrantLevelsAfterOwedWin() {
    const std::string waiting = LevelsAfterOwedWin.Get();
    if (waiting.empty() || SaveLoadSystem::HoldsUnpaidWin())
        return false;
    Preferences::DeleteKey(LevelsAfterOwedWin.key);
    try {
        // The player may have gone as far by themselves meanwhile.
        if (!GrantLevels(FromJson<RedeemClass>(waiting)))
            return false;
    } catch (const JsonError& error) {
        Console::Error(Format("Redeem: the levels kept for after the win cannot be read. {}", error.what()));
        return false;
    }
    Launch::Get().isProgressReplaced = true;
    ReloadGameScene();
    return true;
}

void RedeemManager::Redeem(const std::string& code, const Action& failCallback) {
    const std::string player = PlayerId();
    // The server would only refuse it, or take a use of it that this device would not pay.
    if (IsPaid(code, player)) {
        failCallback();
        return;
    }
    // Another player's ask of the same code is theirs, and waits for them.
    std::vector<AskedCode> asked = Asked();
    const auto earlier =
        std::ranges::find_if(asked, [&](const AskedCode& ask) { return ask.code == code && ask.id == player; });
    const AskedCode ask = earlier == asked.end() ? NewAskOf(code) : *earlier;
    if (earlier == asked.end()) {
        asked.push_back(ask);
        if (asked.size() > MostAskedCodes)
            asked.erase(asked.begin());
        AskedCodes.Set(ToJson(asked));
    }
    // The server may count the use as soon as it hears the code, so the game keeps it first. One made before the
    // session was known goes once it is.
    if (!ask.awaitsSession)
        Preferences::WhenStored([ask, failCallback] { Send(ask, failCallback); });
}

void RedeemManager::AskAgain(const Action& onRefused) {
    // An ask that was only now given to a code goes out once it is kept. Those of other players wait for them.
    Preferences::WhenStored([asked = SendableAsks(), onRefused] {
        const std::string player = PlayerId();
        for (const AskedCode& ask : asked)
            if (ask.id == player)
                Send(ask, onRefused);
    });
}

void RedeemManager::AskOnceTheSessionIsKnown(const Action& onRefused) {
    std::vector<AskedCode> waited = Asked();
    std::erase_if(waited, [](const AskedCode& ask) { return !ask.awaitsSession; });
    if (waited.empty())
        return;
    // Each goes with its session once that is kept with it.
    std::vector<AskedCode> sendable = SendableAsks();
    std::erase_if(sendable, [&](const AskedCode& ask) {
        return std::ranges::none_of(waited, [&](const AskedCode& was) { return was.ask == ask.ask; });
    });
    Preferences::WhenStored([sendable = std::move(sendable), onRefused] {
        for (const AskedCode& ask : sendable)
            Send(ask, onRefused);
    });
}

void RedeemManager::ForgetAsksOfEndedSession(const std::string& id, std::optional<int> session) {
    std::vector<AskedCode> asked = Asked();
    if (std::erase_if(asked, [&](const AskedCode& ask) {
            return ask.id == id && !ask.awaitsSession && ask.session.value_or(0) <= session.value_or(0);
        }))
        AskedCodes.Set(ToJson(asked));
}

} // namespace lanternook
