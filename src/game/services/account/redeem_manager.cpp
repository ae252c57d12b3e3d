#include "game/services/account/redeem_manager.h"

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

/// The levels of a code redeemed while a win was owed on the current level, kept until that win is paid.
constexpr TextPref LevelsAfterOwedWin{"zorla_redeem_levels_after_win"};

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

void OnCompleteAction(const std::string& reply, const Action& onFailed) {
    Console::Log(reply);
    if (IsErrorReply(reply)) {
        onFailed();
        return;
    }
    RedeemClass gift;
    try {
        gift = FromJson<RedeemClass>(reply);
    } catch (const JsonError& error) {
        // Something other than the game's server answered, or not all of the reply came. Nothing is granted, and the
        // player hears that the code did not work, as for a refusal.
        Console::Error(Format("Redeem: the reply cannot be read. {}", error.what()));
        onFailed();
        return;
    }
    Grant(gift);
    Launch::Get().isProgressReplaced = true;
    ReloadGameScene();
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
    Service<RequestManager>().Post("redeem.php", {{"code", code}}, Unbound([failCallback](const std::string& reply) {
                                       OnCompleteAction(reply, failCallback);
                                   }));
}

} // namespace lanternook
