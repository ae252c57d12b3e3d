/*
 * Draws today's quest and plays the claim of its reward. Refresh checks the day first and then
 * fills the view from DailyQuestManager, which holds the quest's state; the popup itself keeps
 * just a ticker and the running claim animation. A claim has two parts: OnClaimClicked pays at
 * once and animates the old stage away, then BringInNextStage fills in the new one and animates it
 * in, with the buttons off in between. While the popup is open, the ticker drives the countdown
 * and the closing at the day's end.
 */
#include "game/daily/daily_quest/daily_quest_popup.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/text/localization.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/views/reward_properties.h"

#include <array>

namespace lanternook {
namespace {

using Quest = DailyQuestManager;

const ComponentTypes<DailyQuestPopup> Types;

// Indexed by the day of the week, which counts from Sunday as 0, so the order matters.
constexpr std::array WeekdayKeys{"sundayKey",   "mondayKey", "tuesdayKey", "wednesdayKey",
                                 "thursdayKey", "fridayKey", "saturdayKey"};
constexpr float BarHeight = 80;
constexpr float FullBarWidth = 720;
/// The rest of the bar lies under the reward.
constexpr float OpenBarWidth = 665;
constexpr int DigitWidth = 43;

bool CanClaim() {
    return Quest::IsRewardClaimAvailable(Quest::GetDailyQuestCurrentProgress());
}

int StageProgress() {
    const int target = Quest::GetNextRewardProgress();
    // Once everything is claimed, the leftover progress says nothing about the last stage, so it
    // is shown as full. Before that, a progress of 7 toward 5 reads as 5.
    return Quest::IsAllRewardClaimed() ? target : std::min(Quest::GetDailyQuestCurrentProgress(), target);
}

Vec2 BarSize() {
    const auto progress = static_cast<float>(StageProgress());
    const auto target = static_cast<float>(Quest::GetNextRewardProgress());
    // At 2 of 10 the bar is 665 * 2 / 10 = 133 wide, and it jumps to 720 when the target is
    // reached. On a day without stages both numbers are 0, which takes the first branch and so
    // never divides by zero.
    return {progress >= target ? FullBarWidth : OpenBarWidth * progress / target, BarHeight};
}

std::string ContextLine() {
    if (Quest::IsAllRewardClaimed())
        return Localization::Get("dailyQuestPopupAllClaimedContextKey");
    if (CanClaim())
        return Localization::Get("dailyQuestPopupNexRewardContextKey");

    // Above zero here, as the claimed and the reached cases have already returned: 2 of 10 leaves
    // 8.
    const int left = Quest::GetNextRewardProgress() - StageProgress();
    switch (Quest::GetDailyQuestType()) {
    case DailyQuestType::CAT: return LocalizeWith("dailyQuestPopupCatContinueContextKey", left);
    case DailyQuestType::BLACK_CAT: return LocalizeWith("dailyQuestPopupBlackCatContinueContextKey", left);
    case DailyQuestType::LEVEL: return LocalizeWith("dailyQuestPopupLevelContinueContextKey", left);
    case DailyQuestType::STREAK: return LocalizeWith("dailyQuestPopupStreakContinueContextKey", left);
    default: return {};
    }
}

} // namespace

void DailyQuestPopupView::Describe(Fields& fields) {
    fields("dailyQuestPopupIconImage", dailyQuestPopupIconImage);
    fields("ribbonText", headerText);
    fields("countDownText", countDownText);
    fields("dailyQuestAmountText", dailyQuestAmountText);
    fields("progressText", progressText);
    fields("rewardAmountText", rewardAmountText);
    fields("contextText", contextText);
    fields("confirmButtonText", confirmButtonText);
    fields("progressRectTransform", progressRectTransform);
    fields("tickTransform", tickTransform);
    fields("tickParticleObject", tickParticleObject);
    fields("rewardIconImage", rewardIconImage);
    fields("confirmButtonShine", confirmButtonShine);
}

void DailyQuestPopup::Refresh() {
    // A claim animation still running would go on changing the values that are reset below.
    _claim.Kill();
    // Has to come before the reads: it clears an earlier day's progress and sets the type that the
    // icon and the context line depend on.
    Quest::CheckDailyQuest();

    const char* const weekday = WeekdayKeys.at(static_cast<std::size_t>(WallClock::Now().GetDayOfWeek()));
    _view.headerText->SetText(Format("{} {}", Localization::Get("wonderfulKey"), Localization::Get(weekday)));
    _view.dailyQuestPopupIconImage->sprite = GoalIcon(Quest::GetDailyQuestType());
    _view.progressRectTransform->SetSizeDelta(BarSize());
    ShowStage();
    ShowCountdown();

    const bool isDone = Quest::IsAllRewardClaimed();
    _view.rewardIconImage->SetActive(!isDone);
    _view.rewardIconImage->SetAlpha(1);
    _view.rewardIconImage->GetNode().SetScale(1);
    _view.rewardAmountText->SetActive(!isDone);
    for (const Ref<ZorlaTMPText>& text : {_view.rewardAmountText, _view.progressText, _view.dailyQuestAmountText})
        text->SetAlpha(1);
    _view.tickTransform->SetActive(isDone);
    _view.tickTransform->SetScale(1);
    _view.tickParticleObject->Hide();
}

void DailyQuestPopup::ShowStage() {
    const int target = Quest::GetNextRewardProgress();
    _view.progressText->SetText(Format("{}/{}", StageProgress(), target));
    _view.dailyQuestAmountText->SetText(Format("+{}", target));
    _view.contextText->SetText(ContextLine());
    _view.confirmButtonText->SetKey(CanClaim() ? "smallClaimKey" : "continueKey");
    // After the last claim this is still the last stage's reward. It is empty on a day without
    // stages, and the reward's look then stays as it was.
    if (const std::optional<RewardInfo> reward = Quest::GetNextRewardAmount())
        ShowReward(*reward);
}

void DailyQuestPopup::ShowReward(const RewardInfo& reward) {
    const RewardProperties& look = RewardLook(reward.rewardType);
    Image& icon = *_view.rewardIconImage;
    icon.sprite = look.rewardIcon;
    icon.GetNode().SetAnchoredPosition(look.dailyQuestRewardPosition);
    icon.GetNode().SetSizeDelta(look.dailyQuestRewardSize);

    ZorlaTMPText& amount = *_view.rewardAmountText;
    amount.GetNode().SetAnchoredPosition(look.dailyQuestRewardTextPosition);
    amount.GetNode().SetSizeDelta(look.dailyQuestRewardTextSize);
    amount.fontSize = static_cast<float>(look.dailyQuestRewardTextFontSize);
    amount.SetText(RewardAmountText(reward));
}

void DailyQuestPopup::ShowCountdown() {
    _view.countDownText->ToTripleCounterFormat(Quest::GetNextDailyTimeSpan(), DigitWidth);
}

void DailyQuestPopup::OnOpeningAnimationComplete() {
    if (Quest::GetDailyQuestCurrentProgress() >= Quest::GetNextRewardProgress())
        _view.confirmButtonShine->Play(0.5f);
}

void DailyQuestPopup::OnClosingAnimationComplete() {
    // A copy, since the action may open this popup again.
    const Action closeAction = _properties.closeAction;
    closeAction();
}

void DailyQuestPopup::OnUpdate() {
    if (!_ticker.IsDue() || !IsOpen())
        return;
    ShowCountdown();
    // Comparing the saved day as well catches a midnight that went by without a tick in the last
    // second.
    if (IsLastSecondOfDay() || Quest::IsDailyQuestLastActiveDayDifferent())
        CloseSelf();
}

void DailyQuestPopup::OnConfirmButtonClicked() {
    // The progress belongs to the saved day until the next check, so a click after midnight closes
    // the popup instead of paying.
    if (CanClaim() && !Quest::IsDailyQuestLastActiveDayDifferent())
        OnClaimClicked();
    else
        CloseSelf();
}

void DailyQuestPopup::OnClaimClicked() {
    // A second click during the animation could claim the following stage too, if the carried
    // progress already reaches it.
    SetButtonsInteractable(false);
    // Paid before anything moves, so the reward doesn't depend on the animation finishing, and
    // claimAction runs with the new state in place.
    Quest::ClaimNextReward();
    _properties.claimAction();

    _view.tickTransform->SetScale(0);
    _view.tickTransform->Show();
    _view.tickParticleObject->Hide();
    PlaySound(SoundType::HINT_USED);

    Sequence sequence{Ref(GetNode())};
    InsertRewardRise(sequence, *_view.rewardIconImage);
    InsertRewardRise(sequence, *_view.rewardAmountText);
    // Asked after the claim, so it tells whether another stage follows. After the last one the bar
    // and its texts stay, since a full bar is also the final look.
    if (!Quest::IsAllRewardClaimed())
        sequence.Insert(0.3f, _view.progressRectTransform->SizeTo({0, BarHeight}, 0.7f))
            .Insert(0, _view.progressText->FadeTo(0, 0.5f))
            .Insert(0, _view.dailyQuestAmountText->FadeTo(0, 0.5f));
    _claim = sequence.OnComplete(Bind(&DailyQuestPopup::BringInNextStage));
}

void DailyQuestPopup::BringInNextStage() {
    // Swaps the texts while they are faded out. The bar then grows from nothing to the progress
    // carried over.
    ShowStage();
    Sequence sequence{Ref(GetNode())};
    sequence.Append(_view.progressRectTransform->SizeTo(BarSize(), 0.25f));
    if (Quest::IsAllRewardClaimed()) {
        sequence.Join(_view.tickTransform->ScaleTo(1, 0.25f).Ease(Ease::OutBack));
        _view.tickParticleObject->Show();
    } else {
        Node& icon = _view.rewardIconImage->GetNode();
        // Shrunk before its alpha comes back, so that the new icon doesn't flash at full size.
        icon.SetScale(0);
        _view.rewardIconImage->SetAlpha(1);
        sequence.Append(icon.ScaleTo(1, 0.25f).Ease(Ease::OutBack))
            .Join(_view.rewardAmountText->FadeTo(1, 0.25f))
            .Join(_view.progressText->FadeTo(1, 0.25f))
            .Join(_view.dailyQuestAmountText->FadeTo(1, 0.25f));
    }
    // The popup may have closed during the animation, and its buttons then stay off.
    _claim = sequence.Then(Bind([this] { SetButtonsInteractable(IsOpen()); }));
}

void DailyQuestPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OnConfirmButtonClicked", Bind(&DailyQuestPopup::OnConfirmButtonClicked));
    fields.Handle("OnCloseButtonClicked", Bind(&DailyQuestPopup::CloseSelf));
}

} // namespace lanternook
