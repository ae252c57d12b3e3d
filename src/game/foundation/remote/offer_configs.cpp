#include "game/foundation/remote/offer_configs.h"

#include "engine/core/strings.h"
#include "engine/data/json.h"

namespace lanternook {

void NoAdConfig::Describe(JsonFields& fields) {
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
}

void StarterPackConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("end_date", EndDate);
    fields("will_timer_shown", WillTimerShown);
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
    fields("repeat_level_interval", RepeatLevelInterval);
    fields("shown_count", ShownCount);
    fields("rewards", Rewards);
}

DateTime StarterPackConfig::EndDateTime() const {
    if (_parsedEndDate && _parsedEndDate->first == EndDate)
        return _parsedEndDate->second;
    std::vector<std::string> pieces = Split(EndDate, '/');
    pieces.resize(4);
    const auto number = [&](int index) { return ParseInt(pieces[index]).value_or(-1); };
    _parsedEndDate.emplace(EndDate, DateTime::From(number(0), number(1), number(2), number(3)).value_or(DateTime()));
    return _parsedEndDate->second;
}

void SubscriptionConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
    fields("repeat_level_interval", RepeatLevelInterval);
    fields("shown_count", ShownCount);
    fields("rewards", Rewards);
}

void RateUsConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("repeat_level_interval", RepeatLevelInterval);
    fields("shown_count", ShownCount);
}

void ATTPopupRemoteConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("repeat_level_interval", RepeatLevelInterval);
    fields("shown_count", ShownCount);
    fields("rewards", Reward);
}

void RewardConfig::Describe(JsonFields& fields) {
    fields("level_progress_rewards", LevelProgressRewards);
    fields("daily_rewards", DailyRewards);
}

void RocketConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("start_level", StartLevel);
    fields("gift_amount", GiftAmount);
}

void WelcomeGiftConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("finishing_level", FinishingLevel);
    fields("rewards", Rewards);
}

} // namespace lanternook
