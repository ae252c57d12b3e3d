/*
 * Adds earned rewards to the stored hints, rockets or unlimited life, and reports earnings and
 * uses on the global bus. A grant passes through AddToStock first and ReportEarned second, so that
 * handlers of the event read the grown stock. The two level-end methods look up what the finished
 * level pays and then grant it. Uses arrive as events: the handlers that Initialize subscribes
 * turn each into a currency event.
 */
#include "game/home/rewards/reward_controller.h"

#include "engine/core/strings.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/home/rewards/reward_events.h"
#include "game/home/rocket/rocket_events.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/events/hint_events.h"

namespace lanternook {
namespace {

/// Says whether the reward is of a kind that is kept in stock.
bool AddToStock(const RewardInfo& reward) {
    switch (reward.rewardType) {
    case RewardType::HINT: PlayerPrefsManager::IncreaseHintCount(reward.rewardAmount); return true;
    case RewardType::LIFE: UnlimitedLifeManager::SetUnlimitedLifeDuration(reward.rewardAmount); return true;
    case RewardType::ROCKET: PlayerPrefsManager::IncreaseRocketCount(reward.rewardAmount); return true;
    default: return false;
    }
}

void ReportEarned(const RewardInfo& reward, RewardResource source) {
    GlobalBus().Fire<CurrencyEarnedEvent>({source, reward.rewardType, reward.rewardAmount});
}

/// Unlike other grants, this one is reported even when it adds no stock.
void GrantAtLevelEnd(const RewardInfo& reward, RewardResource source) {
    AddToStock(reward);
    ReportEarned(reward, source);
}

void OnHintUsed(const HintUsedEventParameters& hint) {
    // The balance stays empty here, which stands for the stored stock; a rocket passes a count of
    // its own.
    GlobalBus().Fire<CurrencyUsedEvent>({hint.gameType, RewardType::HINT, -1});
}

void OnRocketUsed(const RocketUsedEventParameters& rocket) {
    GlobalBus().Fire<CurrencyUsedEvent>({rocket.gameType, RewardType::ROCKET, -1, rocket.rocketsShown});
}

} // namespace

void RewardController::Initialize() {
    GlobalBus().Subscribe<HintUsedEvent>(OnHintUsed);
    GlobalBus().Subscribe<RocketUsedEvent>(OnRocketUsed);
}

void RewardController::RewardIncreaseSystem(const RewardInfo& reward, RewardResource source) {
    if (AddToStock(reward))
        ReportEarned(reward, source);
}

// Fires one event for each reward that reaches the stock, not one for the whole list.
void RewardController::RewardIncreaseSystem(const Rewards& rewards, RewardResource source) {
    for (const RewardInfo& reward : rewards)
        RewardIncreaseSystem(reward, source);
}

void RewardController::LevelEndRewardControl() {
    // The stored progress has already moved on, so the finished level is one below it: a progress
    // of 11 asks about position 10.
    const RewardInfo reward = RewardCalculator::GetRewardInfo(PlayerPrefsManager::GetRewardProgress() - 1);
    if (reward.hasReward)
        GrantAtLevelEnd(reward, RewardResource::LEVELEND);
}

void RewardController::DailyLevelEndRewardControl() {
    // An index of 1 asks for 0, the first of the list, and an index of 0 asks for -1, the last.
    const RewardInfo reward = RewardCalculatorDailyGame::GetDailyReward(PlayerPrefsManager::GetDailyLevelIndex() - 1);
    GrantAtLevelEnd(reward, RewardResource::DAILYEND);
}

RewardInfo RewardController::GetRewardInfo(std::string_view rewardString) {
    if (const std::optional<RewardInfo> reward = ParseReward(rewardString))
        return *reward;
    throw std::invalid_argument(Format("\"{}\" is no reward", rewardString));
}

int RewardController::GetCurrencyCount(RewardType rewardType) {
    return rewardType == RewardType::ROCKET ? PlayerPrefsManager::GetRocketCount() : PlayerPrefsManager::GetHintCount();
}

} // namespace lanternook
