/*
 * Shows the day's missions with their progress, a countdown to the next day and the buttons that
 * pay out the reward. `Refresh` first brings the stored state up to date and then draws everything
 * from `DailyTaskManager`, which holds the progress and the claimed flag. Both ways of claiming,
 * directly or after a video, end in `Claim`, which stores and pays before it animates, and
 * `FinishClaim` then redraws the buttons. Meanwhile `OnUpdate` refreshes the countdown and closes
 * the popup when the day ends.
 */
#include "game/daily/daily_task/daily_task_popup.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/time_extensions.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/reward_controller.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

using Tasks = DailyTaskManager;

const ComponentTypes<DailyTaskPopup> Types;

// The panel grows with its rows: three missions give 700 + 3 * 230 = 1390.
constexpr float PanelHeightWithoutRows = 700;
constexpr float RowPitch = 230;
constexpr float CatRestY = 205;
constexpr int DigitWidth = 34;

// A phase without a configured reward gives a default `RewardInfo`. `times` multiplies the amount
// only: 2 for the video, so 50 would become 100.
RewardInfo TodaysReward(int times = 1) {
    RewardInfo reward = Tasks::GetPhaseRewardInfo().value_or(RewardInfo{});
    reward.rewardAmount *= times;
    return reward;
}

} // namespace

void DailyTaskPopupView::Describe(Fields& fields) {
    fields("panel", panel);
    fields("missionItems", missionItems);
    fields("allTaskFinishedText", allTaskFinishedText);
    fields("countDownHolder", countDownHolder);
    fields("countDownText", countDownText);
    fields("twoButtonHolder", twoButtonHolder);
    fields("claimButton", claimButton);
    fields("smallClaimButton", smallClaimButton);
    fields("watchButton", watchButton);
    fields("topCatImage", topCatImage);
    fields("openedEyesCat", openedEyesCat);
    fields("closedEyesCat", closedEyesCat);
}

void DailyTaskPopup::Refresh() {
    // A claim still being animated from before must not reach `FinishClaim` once the popup is
    // drawn anew.
    _claim.Kill();
    // Comes before everything that reads missions, progress or the claimed flag, since a new day
    // changes them.
    Tasks::ResetDailyTask();
    Tasks::SetDailyTaskButtonIndicatorStatus(0);
    // The daily game keeps its own record of being finished, and it's copied into the mission
    // here, before the rows are drawn.
    if (DailyGameManager::IsCurrentDayGameFinished())
        Tasks::SetDailyTaskMissionProgress(DailyTaskMissionType::DAILY, 1);
    // Has to follow the update above, so that the finished daily game counts as already seen as
    // well.
    Tasks::SetPreviousProgressToCurrentProgress();

    ShowMissions();
    ShowButtons();
    _view.allTaskFinishedText->SetActive(Tasks::IsRewardClaimed());
    _view.countDownHolder->SetActive(!Tasks::IsRewardClaimed());
    ShowCountdown();
}

void DailyTaskPopup::ShowMissions() {
    const std::vector<DailyTaskMission> missions = Tasks::GetMissions();
    // Rows are reused from a fixed set: those beyond the day's missions are hidden, not removed.
    for (std::size_t row = 0; row < _view.missionItems.size(); ++row) {
        _view.missionItems[row]->SetActive(row < missions.size());
        if (row < missions.size())
            _view.missionItems[row]->InitializeMissionItem(missions[row]);
    }
    _view.panel->SetHeight(PanelHeightWithoutRows + RowPitch * static_cast<float>(missions.size()));
}

void DailyTaskPopup::ShowButtons() {
    // A claimed reward rules out the video, so the single button is the one left to show the
    // claimed look.
    const bool offersVideo = !Tasks::IsRewardClaimed() && Remote().DailyTaskRewardedVideoEnable;
    _view.twoButtonHolder->SetActive(offersVideo);
    _view.claimButton->SetActive(!offersVideo);
    if (Tasks::IsRewardClaimed()) {
        _view.claimButton->ShowClaimed();
        return;
    }
    const bool isEarned = Tasks::IsRewardClaimable();
    // All three faces are filled, though only one holder is visible. `isEarned` affects the look
    // alone; the click handlers check again for themselves.
    _view.claimButton->ShowReward(TodaysReward(), isEarned);
    _view.smallClaimButton->ShowReward(TodaysReward(), isEarned);
    _view.watchButton->ShowReward(TodaysReward(2), isEarned);
}

// Writes the time into both texts, whichever of them is visible.
void DailyTaskPopup::ShowCountdown() {
    const TimeSpan left = DailyQuestManager::GetNextDailyTimeSpan();
    _view.countDownText->ToTripleCounterFormat(left, DigitWidth);
    _view.allTaskFinishedText->SetText(Format("{} <color=#FF8C8C>{}</color>",
                                              Localization::Get("dailyTaskPopupClaimedInfoKey"),
                                              TimeSpanExtensions::ToCounterHourMinuteSecondFormat(left)));
}

void DailyTaskPopup::OnOpeningAnimationComplete() {
    // Ends loops left from an earlier opening, which would otherwise run alongside the new ones.
    StopCat();
    Node& cat = _view.topCatImage->GetNode();
    // The random pause is drawn once, while the sequence is built, so the cat keeps one rhythm
    // until the next opening. With a pause of 4 it blinks every 1 + 0.25 + 4 = 5.25 seconds.
    _blink = Sequence(Ref(cat))
                 .Wait(1)
                 .Then(Bind([this] { _view.topCatImage->sprite = _view.closedEyesCat; }))
                 .Wait(0.25f)
                 .Then(Bind([this] { _view.topCatImage->sprite = _view.openedEyesCat; }))
                 .Wait(static_cast<float>(Random::Shared().Int(3, 5)))
                 .Loop();
    // A blink that was stopped halfway may have left the eyes closed, and a stopped bob the cat
    // above its resting height.
    _view.topCatImage->sprite = _view.openedEyesCat;
    cat.SetAnchoredY(CatRestY);
    _bob = Sequence(Ref(cat))
               .Append(cat.AnchoredMoveYTo(CatRestY + 5, 1.5f))
               .Append(cat.AnchoredMoveYTo(CatRestY, 1.5f))
               .Loop();
}

void DailyTaskPopup::StopCat() {
    _blink.Kill();
    _bob.Kill();
}

void DailyTaskPopup::OnClosingAnimationComplete() {
    // A copy, since the action may open this popup again.
    const Action closeAction = _properties.closeAction;
    closeAction();
}

void DailyTaskPopup::OnUpdate() {
    if (!_ticker.IsDue() || !IsOpen())
        return;
    ShowCountdown();
    // The last second may pass without a tick, for instance while the app is suspended over
    // midnight. The comparison of days catches that on the next tick.
    if (IsLastSecondOfDay() || Tasks::IsDailyTaskLastActiveDayDifferent())
        CloseSelf();
}

// The claimed state is tested first, because `IsRewardClaimable` stays true after the claim and
// would pay a second time. Once claimed, the button just closes the popup.
void DailyTaskPopup::OnClaimButtonClicked(const DailyTaskClaimFace& face) {
    if (Tasks::IsRewardClaimed())
        CloseSelf();
    else if (Tasks::IsRewardClaimable())
        Claim(TodaysReward(), RewardResource::DAILY_TASK, face, 0);
    else
        OpenToastMessage();
}

// Nothing is paid here. The reward waits for `WatchFunction`, which the ad manager gets as its
// callback.
void DailyTaskPopup::OnWatchButtonClicked() {
    if (Tasks::IsRewardClaimable())
        Service<AdManager>().ShowRewardedVideo(Bind(&DailyTaskPopup::WatchFunction), RewardVideoSourceType::DAILY_TASK);
    else
        OpenToastMessage();
}

void DailyTaskPopup::WatchFunction() {
    // The buttons stay live while a video starts, so the plain claim may have come first.
    if (!Tasks::IsRewardClaimed())
        Claim(TodaysReward(2), RewardResource::DAILY_TASK_REWARDED_VIDEO, *_view.watchButton, 1);
}

// The claimed flag is stored and the reward paid before the animation starts, so closing the popup
// halfway loses only the effect. `claimAction` runs after both and can rely on the new state.
// `delay` shifts the sound and the rise together, by one second after a video.
void DailyTaskPopup::Claim(const RewardInfo& reward, RewardResource source, const DailyTaskClaimFace& face,
                           float delay) {
    // Stays off until `FinishClaim`, so that a second tap can't close the popup while the reward
    // is still rising.
    SetButtonsInteractable(false);
    Tasks::SetDailyTaskRewardClaimed(1);
    RewardController::RewardIncreaseSystem(reward, source);
    _properties.claimAction();

    Sequence sequence{Ref(GetNode())};
    sequence.At(delay, Playing(SoundType::HINT_USED));
    face.InsertRise(sequence, delay);
    _claim = sequence.Then(Bind(&DailyTaskPopup::FinishClaim));
}

// The claimed look waits until here, as it hides the icon and amount that `InsertRise` animates.
// If the popup is no longer open by then, its buttons stay off.
void DailyTaskPopup::FinishClaim() {
    ShowButtons();
    SetButtonsInteractable(IsOpen());
}

void DailyTaskPopup::OpenToastMessage() const {
    Service<ToastMessageController>().ShowToastMessage(GetNode().Parent(),
                                                       Localization::Get("dailyTaskPopupToastMessageKey"), GetNode(),
                                                       ToastMessageTargetDirection::DOWN);
}

void DailyTaskPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OnCloseButtonClicked", Bind(&DailyTaskPopup::CloseSelf));
    // The two claim buttons differ only in the face they pass on, so that the reward rises from
    // the one that was tapped.
    fields.Handle("OnClaimButtonClicked", Bind([this] { OnClaimButtonClicked(*_view.claimButton); }));
    fields.Handle("OnSmallClaimButtonClicked", Bind([this] { OnClaimButtonClicked(*_view.smallClaimButton); }));
    fields.Handle("OnWatchButtonClicked", Bind(&DailyTaskPopup::OnWatchButtonClicked));
}

} // namespace lanternook
