/*
 * Takes a spin from the button press to the prize that flies off. A press uses a free spin if
 * there is one, otherwise it asks for a rewarded video, and `SpendSpin` then takes the spin, draws
 * the winner and pays it in one step. Only after that does the wheel turn, so the animation shows
 * a result that is already settled. The wheel's finished event brings control back here to show
 * the prize and to free the buttons. What the button shows is read from the manager again after
 * each step and on each tick.
 */
#include "game/daily/fortune_wheel/fortune_wheel_popup.h"

#include "device/device.h"
#include "device/device_info.h"
#include "device/notifications.h"
#include "engine/app/application.h"
#include "engine/text/localization.h"
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/daily/fortune_wheel/fortune_wheel_popup_animations.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/rewards/reward_controller.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

using Manager = FortuneWheelManager;

const ComponentTypes<FortuneWheelPopup> Types;

// The countdown is laid out at this width whenever the button is redrawn, and at
// `TickingDigitWidth` from the next tick on.
constexpr int FirstDigitWidth = 43;
constexpr int TickingDigitWidth = 62;
constexpr float AdIconLeftInset = -10;

} // namespace

void FortuneWheelPopupView::Describe(Fields& fields) {
    fields("ribbon", ribbon);
    // The same key is read twice, once as the node to resize and once as the canvas group to fade.
    // `spinButton` below does likewise.
    fields("ribbon", ribbonCanvasGroup);
    fields("ribbonText", ribbonText);
    fields("glowImage", glowImage);
    fields("closeButton", closeButton);
    fields("notificationHolder", notificationHolder);
    fields("frameShineEffect", frameShineEffect);
    fields("spinButton", spinButton);
    fields("spinButton", spinButtonCanvasGroup);
    fields("spinButtonContent", spinButtonContent);
    fields("fortuneWheel", fortuneWheel);
    fields("lights", lights);
    fields("spinButtonText", spinButtonText);
    fields("spinButtonTimerText", spinButtonTimerText);
    fields("spinButtonAdIcon", spinButtonAdIcon);
    fields("disabledSpinButton", disabledSpinButton);
    fields("dots", dots);
    fields("dotTemplate", dotTemplate);
}

void FortuneWheelPopup::Initialize() {
    _subscriptions.Add<FortuneWheelRotateFinishedEvent>(Bind(&FortuneWheelPopup::OnRotateFinished));
    _animations = {New<FortuneWheelPopupOpeningAnimation>(_view), New<FortuneWheelPopupClosingAnimation>(_view)};
    _frameGlow = New<FortuneWheelFrameGlowAnimation>(_view.frameShineEffect);
    // The permission is changed in the system settings, outside the game, so the notification
    // button is checked again when the focus changes.
    Application::FocusChanged().Add(Bind(&FortuneWheelPopup::SetNotificationButtonStatus));
    _view.fortuneWheel->Initialize();
}

// The day is renewed before anything is drawn, so that the button and the dots show today's spins
// and not those left from yesterday.
void FortuneWheelPopup::Refresh() {
    _view.lights->ResetIdleAnimationState();
    if (Manager::CheckFortuneWheelResetStatus())
        Manager::ResetFortuneWheel();
    _view.disabledSpinButton->Hide();
    SetSpinButtonProperties();
    SetNotificationButtonStatus();
    SetSpinButtonIndicators();
}

void FortuneWheelPopup::OnOpeningAnimationComplete() {
    _view.lights->Idle();
    _frameGlow->Play();
}

// The looping effects end before `closeAction`, which hands control back to whoever opened the
// popup.
void FortuneWheelPopup::OnClosingAnimationComplete() {
    _view.lights->Stop();
    _frameGlow->KillSequence();
    _properties.closeAction();
}

void FortuneWheelPopup::OnUpdate() {
    if (!_ticker.IsDue())
        return;
    // At midnight the wheel's button, behind the popup, refills the spins.
    SetSpinButtonProperties();
    // The dots are redrawn along with the button because a refill changes both.
    SetSpinButtonIndicators();
    // `SetSpinButtonProperties` has just laid out the countdown at the first width, so this call
    // has to come after it.
    if (Manager::GetRemainingCount() <= 0)
        SetCountdown(TickingDigitWidth);
}

// A video is needed only when spins are left and none of them is free. With no spins left, the
// countdown takes the label's place.
void FortuneWheelPopup::SetSpinButtonProperties() const {
    const bool hasSpins = Manager::GetRemainingCount() > 0;
    const bool needsVideo = hasSpins && !Manager::IsFreeSpinAvailable();
    _view.spinButtonAdIcon->SetActive(needsVideo);
    // With the video icon showing, the content shifts by half the inset, -5, and without it
    // returns to the centre.
    _view.spinButtonContent->SetLocalPosition({needsVideo ? AdIconLeftInset / 2 : 0, 0});
    _view.spinButtonText->SetActive(hasSpins);
    _view.spinButtonText->SetKey(Manager::IsFreeSpinAvailable() ? "freeKey" : "spinKey");
    _view.spinButtonTimerText->SetActive(!hasSpins);
    SetCountdown(FirstDigitWidth);
}

void FortuneWheelPopup::SetCountdown(int digitWidth) const {
    _view.spinButtonTimerText->ToTripleCounterFormat(Manager::GetNextFortuneWheelTimeSpan(), digitWidth);
}

void FortuneWheelPopup::SetNotificationButtonStatus() {
    _view.notificationHolder->SetActive(Remote().FortuneWheelPopupNotification &&
                                        !Manager::IsNotificationPermissionEnable());
}

void FortuneWheelPopup::OpenToastMessage(std::string_view key) const {
    Service<ToastMessageController>().ShowToastMessage(GetNode().Parent(), Localization::Get(key), _view.spinButton,
                                                       ToastMessageTargetDirection::UP);
}

void FortuneWheelPopup::SetSpinButtonIndicators() {
    FortuneWheelSpinButtonIndicator::SetRow(_fortuneWheelSpinButtonIndicatorList, _view.dots, _view.dotTemplate,
                                            Manager::TotalSpinCount(), Manager::GetRemainingCount());
}

// The order of the tests matters. An empty count is answered first, and a free spin comes before
// the network test because it needs no video and so works offline.
void FortuneWheelPopup::SpinButtonClicked() {
    if (Manager::GetRemainingCount() <= 0) {
        for (const Ref<FortuneWheelSpinButtonIndicator>& dot : _fortuneWheelSpinButtonIndicatorList)
            dot->SpinButtonIndicatorWarningAnimation();
        OpenToastMessage("fortuneWheelToastMessage");
    } else if (Manager::IsFreeSpinAvailable()) {
        // The argument is evaluated before `RotateAction` starts, so the spin is spent and the
        // prize paid before the button and dots are redrawn.
        RotateAction(true, SpendSpin(true));
    } else if (!Device::Info().IsNetworkReachable()) {
        OpenToastMessage("noConnectionToastMessageKey");
    } else {
        Service<AdManager>().ShowRewardedVideo(Bind(&FortuneWheelPopup::OnVideoPaid),
                                               RewardVideoSourceType::FORTUNEWHEEL);
    }
}

// The buttons go dead here and not just in `RotateAction`, which runs a quarter of a second later;
// a press in between could spend a second spin. The spin itself is settled before the delay, so
// what the video earned does not depend on the delayed call.
void FortuneWheelPopup::OnVideoPaid() {
    SetButtonsInteractable(false);
    const int winner = SpendSpin(false);
    CoroutineManager::Delay(Bind([this, winner] { RotateAction(false, winner); }), 0.25f);
}

// The caller must have made sure that a spin of this kind is left.
int FortuneWheelPopup::SpendSpin(bool isFreeSpin) {
    if (isFreeSpin)
        PlayerPrefsManager::DecreaseFortuneWheelRemainingFreeSpinCount();
    else
        PlayerPrefsManager::DecreaseFortuneWheelRemainingAdSpinCount();
    // Tested after the decrease, so using the last spin of either kind is what cancels today's
    // reminder.
    if (Manager::GetRemainingCount() <= 0)
        Manager::CancelFortuneWheelNotification();
    // The prize is stored with the spin that buys it, so a game stopped while the wheel turns keeps both. A
    // subscription is no stock, and pays nothing here.
    const int winner = _view.fortuneWheel->GetSlice();
    const RewardResource source = isFreeSpin ? RewardResource::FORTUNEWHEELFREE : RewardResource::FORTUNEWHEELAD;
    RewardController::RewardIncreaseSystem(_view.fortuneWheel->GetReward(winner), source);
    return winner;
}

// `winner` must be the slice that `SpendSpin` returned, as that is the one already paid. The
// redraws here read the reduced count.
void FortuneWheelPopup::RotateAction(bool isFreeSpin, int winner) {
    _view.lights->Chase();
    SetButtonsInteractable(false);
    SetSpinButtonProperties();
    _view.disabledSpinButton->Show();
    SetSpinButtonIndicators();
    _view.fortuneWheel->Rotate(isFreeSpin, winner);
}

// Nothing is paid here; the reward is looked up only to choose the ending. For a prize that can
// fly, the buttons stay dead until its animation reports back, so a new spin cannot start under
// it.
void FortuneWheelPopup::OnRotateFinished(const FortuneWheelRotateFinishedEventParameter& result) {
    _view.lights->Flash();
    if (_view.fortuneWheel->GetReward(result.slice).rewardType != RewardType::SUBS) {
        _view.fortuneWheel->SliceClaimAnimation(result.slice, Bind([this] { SetButtonsInteractable(true); }),
                                                Ref(GetNode()));
    } else {
        // A subscription pays nothing here and has no prize to fly, so the buttons come back at once.
        SetButtonsInteractable(true);
    }
    // The button's normal face returns at once, even while the prize is still flying and presses
    // are not yet accepted.
    _view.disabledSpinButton->Hide();
    SetSpinButtonProperties();
}

void FortuneWheelPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("SpinButtonClicked", Bind(&FortuneWheelPopup::SpinButtonClicked));
    fields.Handle("OnNotificationButtonClicked", Unbound([] { Device::Notifications().OpenSettings(); }));
    fields.Handle("CloseButtonClicked", Bind([this] { CloseSelf(); }));
}

} // namespace lanternook
