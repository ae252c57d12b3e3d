/*
 * Invites the player to the day's picture or counts down to the next, and lets the milestones of
 * the reward track be claimed. CheckPopupType chooses the look from the stored state, on each
 * refresh and again on the ticker, so an open popup follows the change of day. The version with
 * the track adds Claim, which pays, records and animates a milestone and resets the track after
 * the last one. Progress and claims live in PlayerPrefsManager, and the view is only shown from
 * them.
 */
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/daily/daily_game/daily_button.h"
#include "game/daily/daily_game/popups/daily_track.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/util/time_extensions.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/track/reward_track_tutorial.h"

namespace lanternook {
namespace {

struct DailyIntroductionPopupProperties {
    Action playAction;
    /// The button that opened the popup.
    Ref<DailyButton> dailyButton;
};

struct DailyIntroductionPopupView {
    Ref<Node> closeButton;
    /// All of the picture that belongs to one look alone.
    Ref<Node> introPicture;
    Ref<Node> finishedPicture;
    Ref<ZorlaTMPText> contextText;
    Ref<ZorlaTMPText> confirmButtonText;

    void Describe(Fields& fields) {
        fields("closeButton", closeButton);
        fields("introPicture", introPicture);
        fields("finishedPicture", finishedPicture);
        fields("contextText", contextText);
        fields("confirmButtonText", confirmButtonText);
    }
};

/// Invites the player to today's picture or, once that is solved, counts down to the next. Left open over midnight, it
/// turns from the one into the other.
class DailyIntroductionPopup : public Popup<DailyIntroductionPopupView, DailyIntroductionPopupProperties> {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields.Handle("ConfirmButtonOnClick", Bind(&DailyIntroductionPopup::ConfirmButtonOnClick));
        fields.Handle("CloseButtonOnClick", Bind(&DailyIntroductionPopup::CloseSelf));
    }

protected:
    void Refresh() override {
        CheckPopupType();
        // Recorded before the button's SetStatus, so that the button already finds the game marked
        // as started.
        PlayerPrefsManager::SetDailyGameStarted();
        _properties.dailyButton->SetStatus();
    }

private:
    void OnUpdate() override {
        if (_ticker.IsDue())
            CheckPopupType();
    }

    void CheckPopupType() const {
        // Read once, so that the pictures, the buttons and the text all show the same look even if
        // the day changes meanwhile.
        const bool isFinished = DailyGameManager::IsCurrentDayGameFinished();
        // A finished day needs no close button, because the confirm button then reads "continue"
        // and does nothing but close.
        _view.closeButton->SetActive(!isFinished);
        _view.introPicture->SetActive(!isFinished);
        _view.finishedPicture->SetActive(isFinished);
        _view.confirmButtonText->SetKey(isFinished ? "continueKey" : "playKey");
        // The finished text contains the remaining time and has to be built anew on each check.
        // The invitation is a fixed key.
        if (isFinished)
            _view.contextText->SetText(
                Format("{} <color=#FF6A6E>{}</color>", Localization::Get("dailyFinishPopupInfoKey"),
                       TimeSpanExtensions::ToCounterHourMinuteSecondFormat(DailyGameManager::GetNextDailyTimeSpan())));
        else
            _view.contextText->SetKey("dailyIntroPopupInfoKey");
    }

    void ConfirmButtonOnClick() {
        CloseSelf();
        // Asked again at the press and not taken from the look on screen. On a finished day the
        // press ends here, with the popup closed and no level started.
        if (DailyGameManager::IsCurrentDayGameFinished())
            return;
        // The index advances before playAction runs, so whatever the action starts sees the new
        // index. Both lines run after CloseSelf, which therefore has to leave _properties usable.
        DailyGameManager::AdvanceDailyIndex();
        _properties.playAction();
    }

    SecondTicker _ticker;
};

/// The same with the reward track, whose milestones are claimed here. The last claim starts the track anew.
class DailyProgressIntroductionPopup final : public DailyIntroductionPopup {
public:
    void Describe(Fields& fields) override {
        DailyIntroductionPopup::Describe(fields);
        fields("rewardTrack", _rewardTrack);
        fields("trackTutorial", _trackTutorial);
    }

private:
    // Connects the view's claims to this popup, which does the paying and storing.
    void Initialize() override { _rewardTrack->onClaim = Bind(&DailyProgressIntroductionPopup::Claim); }

    void Refresh() override {
        ShowDailyTrack(*_rewardTrack);
        DailyIntroductionPopup::Refresh();
    }

    void OnOpeningAnimationComplete() override {
        _trackTutorial->ShowOnce(PlayerPrefsManager::DailyProgressTutorial, _rewardTrack->GetNode());
    }

    void Close() override {
        // Claims made in the popup can change what the button should show, so it is brought up to
        // date on the way out.
        _properties.dailyButton->SetIndicatorStatus();
        _properties.dailyButton->SetStatus();
        DailyIntroductionPopup::Close();
    }

    void Claim(int milestone) {
        // The track as it is shown now. ResetProgress still needs it after the claim, before
        // PlayReset's callback shows the new one.
        const RewardTrack& track = _rewardTrack->ShownTrack();
        RewardController::RewardIncreaseSystem(track.MilestoneRewards().at(milestone), RewardResource::DAILY_PROGRESS);
        // Stored before IsAllClaimed reads the marks, so the last claim counts itself and sets off
        // the reset.
        PlayerPrefsManager::SetClaimedDailyGameReward(milestone);
        _rewardTrack->PlayClaim(milestone, GetNode().Parent());
        if (track.IsAllClaimed(&PlayerPrefsManager::IsUserClaimedDailyGameReward)) {
            ResetProgress(track);
            // The stored values are already reset at this point. The view keeps the old track
            // until the animation calls back and shows it from the store.
            _rewardTrack->PlayReset(Bind([this] { ShowDailyTrack(*_rewardTrack); }));
        }
    }

    /// Progress beyond the track's end carries over.
    static void ResetProgress(const RewardTrack& track) {
        // With a track of length 10, a progress of 12 leaves 2 and a progress of 10 leaves 0. The
        // max keeps the result from falling below zero.
        const int progress = std::max(PlayerPrefsManager::GetDailyGameRewardProgress() - track.Length(), 0);
        PlayerPrefsManager::SetDailyGameRewardProgress(progress);
        // Previous and current progress are set alike, so no difference is left over that could
        // pass for a new gain.
        PlayerPrefsManager::SetDailyGamePreviousRewardProgress(progress);
        // Writing 0 takes the claimed mark back, for each milestone from 0 to Count() - 1.
        for (int milestone = 0; milestone < track.Count(); ++milestone)
            PlayerPrefsManager::SetClaimedDailyGameReward(milestone, 0);
    }

    Ref<RewardTrackView> _rewardTrack;
    Ref<RewardTrackTutorial> _trackTutorial;
};

const ComponentTypes<DailyIntroductionPopup, DailyProgressIntroductionPopup> Types;

} // namespace

void DailyGameManager::OpenDailyGameIntroductionPopup(const Ref<Node>& parent, Action playButtonAction,
                                                      DailyButton& dailyButton) {
    const DailyIntroductionPopupProperties properties{std::move(playButtonAction), dailyButton};
    if (IsDailyGameProgressActive())
        Popups().OpenPopup<DailyProgressIntroductionPopup>(properties, parent);
    else
        Popups().OpenPopup<DailyIntroductionPopup>(properties, parent);
}

} // namespace lanternook
