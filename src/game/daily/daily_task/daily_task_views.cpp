/*
 * Draws the two reusable parts of the task popup: a mission row and the face of a claim button. A
 * row reads its progress from `DailyTaskManager` at the moment it's initialized and doesn't follow
 * later changes. A face shows either the offered reward or the claimed text, and adds its rise to
 * a sequence that the caller owns. Neither part handles taps or changes any stored state.
 */
#include "game/daily/daily_task/daily_task_views.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/views/reward_properties.h"

namespace lanternook {
namespace {

const ComponentTypes<DailyTaskMissionItem, DailyTaskClaimFace> Types;

// The width of a full progress bar.
constexpr float BarWidth = 615;
constexpr float UnearnedAlpha = 0.7f;

std::string_view TextKey(DailyTaskMissionType type) {
    switch (type) {
    case DailyTaskMissionType::LEVEL: return "dailyTaskLevelKey";
    case DailyTaskMissionType::STREAK: return "dailyTaskStreakKey";
    case DailyTaskMissionType::BLACKCAT: return "dailyTaskBlackCatKey";
    case DailyTaskMissionType::DAILY: return "dailyTaskDailyGameKey";
    // CAT has no case of its own and is covered here.
    default: return "dailyTaskCatKey";
    }
}

} // namespace

void DailyTaskMissionItem::InitializeMissionItem(const DailyTaskMission& mission) {
    // Keeps the bar within its frame and lets the tick below test for equality. The target must be
    // above 0, which `ParseMissions` ensures for configured missions.
    const int progress = std::clamp(DailyTaskManager::GetDailyTaskMissionProgress(mission.type), 0, mission.target);
    _missionImage->sprite = GoalIcon(mission.type);
    _missionText->SetText(LocalizeWith(TextKey(mission.type), mission.target));
    // With 3 of 10 done, the bar is 615 * 3 / 10 = 184.5 wide.
    _missionProgressRectTransform->SetWidth(BarWidth * static_cast<float>(progress) /
                                            static_cast<float>(mission.target));
    _missionProgressText->SetText(Format("{}/{}", progress, mission.target));
    _tickObject->SetActive(progress == mission.target);
}

void DailyTaskMissionItem::Describe(Fields& fields) {
    fields("missionImage", _missionImage);
    fields("missionText", _missionText);
    fields("missionProgressRectTransform", _missionProgressRectTransform);
    fields("missionProgressText", _missionProgressText);
    fields("tickObject", _tickObject);
}

void DailyTaskClaimFace::ShowReward(const RewardInfo& reward, bool isEarned) {
    SetLook(isEarned, true);
    // Dims icon and amount together through their group. The alphas set on the two below are
    // separate, and go back to 1 in case a rise has faded them.
    _offer->GetComponent<CanvasGroup>().SetAlpha(isEarned ? 1 : UnearnedAlpha);
    _rewardIconImage->sprite = RewardLook(reward.rewardType).rewardIcon;
    _rewardIconImage->SetAlpha(1);
    _rewardIconImage->GetNode().SetLocalY(0);
    // An amount of lives is a time in seconds, so it's written as a duration and not as a count.
    if (reward.rewardType == RewardType::LIFE)
        _rewardAmountText->TimeFormatForSeconds(reward.rewardAmount);
    else
        _rewardAmountText->SetText(RewardAmountText(reward));
    _rewardAmountText->SetAlpha(1);
    _rewardAmountText->GetNode().SetLocalY(0);
}

void DailyTaskClaimFace::ShowClaimed() {
    SetLook(false, false);
}

// The offer and the claimed text exclude each other. A reward not yet earned and one already
// claimed share the grey background, and differ only in `hasReward`.
void DailyTaskClaimFace::SetLook(bool isLit, bool hasReward) {
    _bgImage->sprite = isLit ? _enabledSprite : Sprite::Named("kit/button_grey");
    _offer->SetActive(hasReward);
    _claimedText->SetActive(!hasReward);
}

// Both start at the same `time`, so that icon and amount move as one.
void DailyTaskClaimFace::InsertRise(Sequence& sequence, float time) const {
    InsertRewardRise(sequence, *_rewardIconImage, time);
    InsertRewardRise(sequence, *_rewardAmountText, time);
}

void DailyTaskClaimFace::Describe(Fields& fields) {
    fields("bgImage", _bgImage);
    fields("enabledSprite", _enabledSprite);
    fields("rewardIconImage", _rewardIconImage);
    fields("rewardAmountText", _rewardAmountText);
    fields("claimedText", _claimedText);
    fields("offer", _offer);
}

} // namespace lanternook
