#include "game/daily/goal_views.h"

#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/util/calendar.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

constexpr int StripDigitWidth = 24;

} // namespace

Sprite GoalIcon(DailyTaskMissionType type) {
    switch (type) {
    case DailyTaskMissionType::LEVEL: return Sprite::Named("icons/flag");
    case DailyTaskMissionType::STREAK: return Sprite::Named("icons/flame");
    case DailyTaskMissionType::BLACKCAT: return Sprite::Named("daily_goals/black_cat");
    case DailyTaskMissionType::DAILY: return Sprite::Named("icons/calendar");
    default: return Sprite::Named("icons/cat");
    }
}

Sprite GoalIcon(DailyQuestType type) {
    switch (type) {
    case DailyQuestType::LEVEL: return GoalIcon(DailyTaskMissionType::LEVEL);
    case DailyQuestType::STREAK: return GoalIcon(DailyTaskMissionType::STREAK);
    case DailyQuestType::BLACK_CAT: return GoalIcon(DailyTaskMissionType::BLACKCAT);
    default: return GoalIcon(DailyTaskMissionType::CAT);
    }
}

void ButtonStrip::ShowCountdown() const {
    SetLook("kit/pill_night", true);
    _counterText->ToTripleCounterFormat(Calendar::TimeUntilMidnight(), StripDigitWidth);
}

void ButtonStrip::ShowClaim() const {
    ShowWord(Localization::Get("smallClaimKey"), "kit/pill_green");
}

void ButtonStrip::ShowWord(std::string word, std::string_view sprite) const {
    SetLook(sprite, false);
    _infoText->SetText(std::move(word));
}

bool ButtonStrip::IsCounting() const {
    return _counterText->IsRunning();
}

void ButtonStrip::SetLook(std::string_view sprite, bool isCounting) const {
    _background->sprite = Sprite::Named(sprite);
    _counterText->SetActive(isCounting);
    _clock->SetActive(isCounting);
    _infoText->SetActive(!isCounting);
}

void ButtonStrip::Describe(Fields& fields) {
    fields("strip", _background);
    fields("counterText", _counterText);
    fields("bottomButtonInfoText", _infoText);
    fields("timeIconObject", _clock);
}

void InsertRewardRise(Sequence& sequence, Graphic& part, float time) {
    sequence.Insert(time, part.GetNode().LocalMoveYTo(200, 0.5f)).Insert(time + 0.1f, part.FadeTo(0, 0.5f));
}

bool IsLastSecondOfDay() {
    return Calendar::TimeUntilMidnight() <= TimeSpan::FromSeconds(1);
}

} // namespace lanternook
