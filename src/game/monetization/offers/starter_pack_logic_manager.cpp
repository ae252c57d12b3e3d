/*
 * Decides from the remote settings and the player's saved progress whether the starter pack can be
 * sold, and whether its popup or buttons may show. IsStarterPackAvailable is the common test, and
 * the popup and each button add their own switch. Initialize ties the saved showing counters to
 * the end date, which serves as the mark of one particular offer.
 */
#include "game/monetization/offers/starter_pack_logic_manager.h"

#include "engine/core/wall_clock.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/reward_text.h"
#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {
namespace {

const StarterPackConfig& Config() {
    return Remote().StarterPackConfig;
}

// Spaces forced showings by level. With a first showing at level 10 and an interval of 3, it holds
// at 10, 13 and 16. An interval of 0 allows level 10 alone, and is kept away from the division; -1
// allows every level. A first level of 0 means no showing is recorded yet.
bool LevelIntervalControl() {
    const int firstLevel = PlayerPrefsManager::GetStarterPackPopupFirstShownLevel();
    const int interval = Config().RepeatLevelInterval;
    if (firstLevel == 0 || interval == -1)
        return true;
    const int levelsSince = PlayerPrefsManager::GetLevel() - firstLevel;
    return (interval == 0 ? levelsSince : levelsSince % interval) == 0;
}

// Runs after each fetch, but acts only when the end date differs from the saved one. Saving the
// new date keeps later fetches from clearing the counters again.
void ResetStarterPack() {
    if (PlayerPrefsManager::GetStarterPackEndDate() == Config().EndDate)
        return;
    PlayerPrefsManager::SetStarterPackPopupShownCount(0);
    PlayerPrefsManager::ResetStarterPackPopupFirstShownLevel();
    PlayerPrefsManager::SetStarterPackEndDate(Config().EndDate);
}

} // namespace

void StarterPackLogicManager::Initialize() {
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(&ResetStarterPack);
}

bool StarterPackLogicManager::IsStarterPackAvailable() {
    // A pack whose contents cannot be read is not sold: the player would pay for nothing.
    return Config().IsActive && PlayerPrefsManager::GetLevel() >= Config().StartingLevel &&
           !PlayerPrefsManager::StarterPackBought.IsOn() && WallClock::Now() < GetEndDateTime() &&
           IAPManager::IsIAPHandlerInitialized() && !GetStarterPackRewards().empty();
}

bool StarterPackLogicManager::IsStarterPackPopupShownAvailable() {
    // The count must be below the limit: with a ShownCount of 3, the popup may open at counts 0, 1
    // and 2.
    return IsStarterPackAvailable() && Config().ForcedPopupActive && LevelIntervalControl() &&
           PlayerPrefsManager::GetStarterPackPopupShownCount() < Config().ShownCount;
}

bool StarterPackLogicManager::IsStarterPackMenuButtonAvailable() {
    return IsStarterPackAvailable() && Config().MenuButtonActive;
}

bool StarterPackLogicManager::IsStarterPackEndGameButtonAvailable() {
    return IsStarterPackAvailable() && Config().EndgameButtonActive;
}

bool StarterPackLogicManager::IsEndDateTimerActive() {
    return Config().WillTimerShown;
}

DateTime StarterPackLogicManager::GetEndDateTime() {
    return Config().EndDateTime();
}

TimeSpan StarterPackLogicManager::GetRemainingTime() {
    return GetEndDateTime() - WallClock::Now();
}

std::vector<RewardInfo> StarterPackLogicManager::GetStarterPackRewards() {
    // Text that cannot be read gives an empty list, which IsStarterPackAvailable takes as no
    // offer.
    return ParseOfferList(Config().Rewards).value_or(Rewards());
}

} // namespace lanternook
