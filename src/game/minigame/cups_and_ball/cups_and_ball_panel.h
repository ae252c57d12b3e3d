#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/minigame/cups_and_ball/box_movement_controller.h"
#include "game/minigame/cups_and_ball/panel_animations.h"

#include <set>

namespace lanternook {

class MiniGameLogicMonoProperties;

/// One run of cups and ball: find the cat, round after round, until the last stage or the last life. It covers
/// whatever screen it was started from and destroys itself at the end; whatever it has pending then does nothing.
class CupsAndBallPanel final : public Component {
public:
    void Initialize(MiniGameLogicMonoProperties& scene);
    void BoxClicked(int boxNumber) { Pick(boxNumber, false); }
    /// Always right in grab-and-go.
    void CheatBoxClicked(int boxNumber) { Pick(boxNumber, true); }

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override { _subscriptions.Clear(); }

    // The opening
    void Subscribe();
    void PrepareBoxes();
    void OnOpened();
    void OnTutorialContinueButtonClicked();
    void OnIntroductionClosed();

    // A turn
    void OfferTurn(float shuffleButtonDelay, float grabAndGoDelay);
    void OnShuffleBoxesClicked();
    void CloseOpenedBoxes(const Action& onComplete);
    void ShuffleBoxes();
    void ShuffleAnimation(int swapsLeft);
    void AfterShuffleAnimation();
    void AfterShuffleDoneAction();
    void Pick(int boxNumber, bool isSureToWin);

    // A right pick
    void SuccessBoxAnimation(CupsAndBallBox& box);
    void RevealOtherBoxes(const CupsAndBallBox& picked);
    void CheckRewardClaim();
    void ClaimStage(int stage);

    // A wrong pick
    void FailBoxAnimation(CupsAndBallBox& box);
    void OpenBoxWithCat();
    void AfterReveal();
    void WatchForLife(const Action& onRestored);
    void OpenFailPopup();

    // The end
    void EndRun(const Action& onClosed);
    void OnSettingsButtonClicked();
    void SettingsHomeButtonAction();
    void Remove();

    void OnBannerCloseButtonClicked();
    void ShowTrack();
    void ShowProgress();
    void ShowLives();
    void SetBoxButtonsInteractable(bool status);
    void SetUIButtonsInteractable(bool status);
    const CupsAndBallBoxes& Boxes() const { return _boxMovementController->boxes; }

    CupsAndBallPanelUIProperties _ui;
    Ref<BoxMovementController> _boxMovementController;
    Ref<MiniGameLogicMonoProperties> _scene;
    Subscriptions _subscriptions;

    // A fetch in mid-run changes neither of these: the boxes and the markers are set up for them.
    std::optional<RewardTrack> _track;
    bool _isGrabAndGo = false;

    std::set<int> _claimedStages;
    bool _isTrackExplained = false;
    bool _hasEnded = false;
};

} // namespace lanternook
