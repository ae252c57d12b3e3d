#include "game/services/account/redeem_manager.h"

#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/scene_reload.h"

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

void Grant(const RedeemClass& gift) {
    LevelPrefs::SetNormalLevel(std::max(LevelPrefs::GetNormalLevel(), gift.Level));
    LevelPrefs::SetLegendaryLevel(std::max(LevelPrefs::GetLegendaryLevel(), gift.LegendaryLevel));
    LevelPrefs::SetLegendaryLoopLevel(gift.EndlessLevel);
    LevelPrefs::LoadLegendaryStatus();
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

void RedeemManager::Redeem(const std::string& code, const Action& failCallback) {
    Service<RequestManager>().Post("redeem.php", {{"code", code}}, Unbound([failCallback](const std::string& reply) {
                                       OnCompleteAction(reply, failCallback);
                                   }));
}

} // namespace lanternook
