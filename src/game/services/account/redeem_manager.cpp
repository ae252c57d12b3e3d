#include "game/services/account/redeem_manager.h"

#include "device/device_info.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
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
/// The server answers that ask again as it did first, and refuses any other ask of a code it granted the player.
struct AskedCode {
    std::string code;
    std::string id;
    std::string ask;

    void Describe(JsonFields& fields) {
        fields("code", code);
        fields("id", id);
        fields("ask", ask);
    }
};

/// The levels of a code redeemed while a win was owed on the current level, kept until that win is paid.
constexpr TextPref LevelsAfterOwedWin{"zorla_redeem_levels_after_win"};
/// Codes sent whose reply has not come: the server may have granted one and the reply been lost, so they are asked
/// again at the next start.
constexpr TextPref AskedCodes{"zorla_redeem_asked_codes", "[]"};
/// A player types one code at a time, and codes pile up only while no reply comes: more than a few are none that a
/// player is waiting for. Each reply reads and writes the list, so it stays short.
constexpr std::size_t MostAskedCodes = 8;
/// Every code paid, separated by commas. The server answers a code's second ask as its first, and that pays nothing.
constexpr TextPref PaidCodes{"zorla_redeem_paid_codes"};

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

void Forget(const std::string& code) {
    std::vector<AskedCode> asked = Asked();
    if (std::erase_if(asked, [&](const AskedCode& ask) { return ask.code == code; }))
        AskedCodes.Set(ToJson(asked));
}

bool IsPaid(const std::string& code) {
    const std::vector<std::string> paid = Split(PaidCodes.Get(), ',');
    return std::ranges::find(paid, code) != paid.end();
}

void MarkPaid(const std::string& code) {
    const std::string paid = PaidCodes.Get();
    PaidCodes.Set(paid.empty() ? code : paid + "," + code);
}

/// Whom the server knows the code's use by: the signed-in player, or else this device.
std::string PlayerId() {
    return SignInManager::IsSignedIn() ? SignInManager::GetUserID() : Device::Info().UniqueId();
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

void OnCompleteAction(const std::string& reply, const std::string& code, const Action& onFailed) {
    Console::Log(reply);
    if (IsErrorReply(reply)) {
        Forget(code);
        onFailed();
        return;
    }
    RedeemClass gift;
    try {
        gift = FromJson<RedeemClass>(reply);
    } catch (const JsonError& error) {
        // Something other than the game's server answered, or not all of the reply came. Nothing is granted, the code
        // is asked again at the next start, and the player hears that it did not work, as for a refusal.
        Console::Error(Format("Redeem: the reply cannot be read. {}", error.what()));
        onFailed();
        return;
    }
    Forget(code);
    if (IsPaid(code)) {
        onFailed();
        return;
    }
    Grant(gift);
    MarkPaid(code);
    Launch::Get().isProgressReplaced = true;
    ReloadGameScene();
}

void Send(const AskedCode& ask, const Action& onFailed) {
    Service<RequestManager>().Post(
        "redeem.php", {{"code", ask.code}, {"id", ask.id}, {"ask", ask.ask}},
        Unbound([code = ask.code, onFailed](const std::string& reply) { OnCompleteAction(reply, code, onFailed); }));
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
    std::vector<AskedCode> asked = Asked();
    const auto earlier = std::ranges::find(asked, code, &AskedCode::code);
    const AskedCode ask = earlier == asked.end() ? AskedCode{code, PlayerId(), NewAsk()} : *earlier;
    if (earlier == asked.end()) {
        asked.push_back(ask);
        if (asked.size() > MostAskedCodes)
            asked.erase(asked.begin());
        AskedCodes.Set(ToJson(asked));
    }
    // The server may count the use as soon as it hears the code, so the game keeps it first.
    Preferences::WhenStored([ask, failCallback] { Send(ask, failCallback); });
}

void RedeemManager::AskAgain() {
    // An ask that was only now given to a code goes out once it is kept.
    Preferences::WhenStored([asked = Asked()] {
        for (const AskedCode& ask : asked)
            Send(ask, {});
    });
}

} // namespace lanternook
