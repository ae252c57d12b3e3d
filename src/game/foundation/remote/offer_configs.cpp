#include "game/foundation/remote/offer_configs.h"

#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/foundation/remote/remote_bounds.h"

namespace lanternook {

void NoAdConfig::Describe(JsonFields& fields) {
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
}

void StarterPackConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("end_date", EndDate);
    fields("will_timer_shown", WillTimerShown);
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
    fields("repeat_level_interval", RepeatLevelInterval, ARepeat);
    fields("shown_count", ShownCount, AFewTimes);
    fields("rewards", Rewards, Meant::NotEmpty());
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
    fields("starting_level", StartingLevel, ALevel);
    fields("forced_popup_active", ForcedPopupActive);
    fields("menu_button_active", MenuButtonActive);
    fields("end_game_button_active", EndgameButtonActive);
    fields("repeat_level_interval", RepeatLevelInterval, ARepeat);
    fields("shown_count", ShownCount, AFewTimes);
    fields("rewards", Rewards, Meant::NotEmpty());
}

void RateUsConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("repeat_level_interval", RepeatLevelInterval, ARepeat);
    fields("shown_count", ShownCount, AFewTimes);
}

void ATTPopupRemoteConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("repeat_level_interval", RepeatLevelInterval, ARepeat);
    fields("shown_count", ShownCount, AFewTimes);
    fields("rewards", Reward);
}

void RewardConfig::Describe(JsonFields& fields) {
    fields("level_progress_rewards", LevelProgressRewards, Meant::NotEmpty());
    fields("daily_rewards", DailyRewards, Meant::NotEmpty());
}

void RocketConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("start_level", StartLevel, ALevel);
    fields("gift_amount", GiftAmount, AnAmount);
}

void WelcomeGiftConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("finishing_level", FinishingLevel, ALevel);
    fields("rewards", Rewards, Meant::NotEmpty());
}

} // namespace lanternook
