#include "game/daily/fortune_wheel/fortune_wheel_popup.h"

#include "device/device.h"
#include "device/device_info.h"
#include "engine/text/localization.h"
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/foundation/popups/popup_animations.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/service_locator.h"
#include "game/home/rewards/reward_controller.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

using Manager = FortuneWheelManager;

const ComponentTypes<FortuneWheelPopup> Types;

constexpr int DigitWidth = 43;

} // namespace

void FortuneWheelPopupView::Describe(Fields& fields) {
    fields("content", content);
    fields("fortuneWheel", fortuneWheel);
    fields("lights", lights);
    fields("caption", spinButtonText);
    fields("spinButtonTimerText", spinButtonTimerText);
    fields("spinButtonAdIcon", spinButtonAdIcon);
    fields("disabledSpinButton", disabledSpinButton);
    fields("dots", dots);
    fields("dotTemplate", dotTemplate);
}

void FortuneWheelPopup::Initialize() {
    _animations = {New<PopupOpeningScaleAnimation>(_view.content), New<PopupClosingScaleAnimation>(_view.content)};
    _view.fortuneWheel->Initialize();
}

void FortuneWheelPopup::Refresh() {
    if (Manager::CheckFortuneWheelResetStatus())
        Manager::ResetFortuneWheel();
    _view.lights->Idle();
    SetSpinButtonProperties();
    SetSpinButtonIndicators();
}

void FortuneWheelPopup::OnUpdate() {
    if (_ticker.IsDue() && Manager::GetRemainingCount() <= 0)
        SetCountdown();
}

void FortuneWheelPopup::SetSpinButtonProperties() const {
    const bool hasSpins = Manager::GetRemainingCount() > 0;
    _view.spinButtonAdIcon->SetActive(hasSpins && !Manager::IsFreeSpinAvailable());
    _view.spinButtonText->SetActive(hasSpins);
    _view.spinButtonText->SetKey(Manager::IsFreeSpinAvailable() ? "freeKey" : "spinKey");
    _view.spinButtonTimerText->SetActive(!hasSpins);
    _view.disabledSpinButton->Hide();
    SetCountdown();
}

void FortuneWheelPopup::SetCountdown() const {
    _view.spinButtonTimerText->ToTripleCounterFormat(Manager::GetNextFortuneWheelTimeSpan(), DigitWidth);
}

void FortuneWheelPopup::SetSpinButtonIndicators() const {
    const int total = Manager::TotalSpinCount();
    while (_view.dots->ChildCount() < total)
        _view.dotTemplate->Clone(_view.dots);
    for (int index = 0; index < _view.dots->ChildCount(); ++index) {
        Node& dot = _view.dots->Child(index);
        dot.SetActive(index < total);
        const bool isLeft = Manager::GetRemainingCount() >= total - index;
        dot.GetComponent<Image>().sprite = Sprite::Named(isLeft ? "kit/dot_on" : "kit/dot_off");
    }
}

void FortuneWheelPopup::SpinButtonClicked() {
    if (Manager::GetRemainingCount() <= 0) {
        for (const Ref<Node>& dot : _view.dots->Children()) {
            auto& warning = dot->Child(0).GetComponent<Image>();
            KillTweens(warning);
            warning.SetAlpha(0);
            warning.FadeTo(1, 0.1f).Loop(4, LoopType::Yoyo);
        }
        _properties.showToast(Localization::Get("fortuneWheelToastMessage"));
    } else if (Manager::IsFreeSpinAvailable()) {
        RotateAction(true);
    } else if (!Device::Info().IsNetworkReachable()) {
        _properties.showToast(Localization::Get("noConnectionToastMessageKey"));
    } else {
        Service<AdManager>().ShowRewardedVideo(Bind(&FortuneWheelPopup::OnVideoPaid),
                                               RewardVideoSourceType::FORTUNEWHEEL);
    }
}

void FortuneWheelPopup::OnVideoPaid() {
    SetButtonsInteractable(false);
    CoroutineManager::Delay(Bind([this] { RotateAction(false); }), 0.25f);
}

void FortuneWheelPopup::RotateAction(bool isFreeSpin) {
    _view.lights->Chase();
    SetButtonsInteractable(false);
    if (isFreeSpin)
        PlayerPrefsManager::DecreaseFortuneWheelRemainingFreeSpinCount();
    else
        PlayerPrefsManager::DecreaseFortuneWheelRemainingAdSpinCount();
    if (Manager::GetRemainingCount() <= 0)
        Manager::CancelFortuneWheelNotification();

    SetSpinButtonProperties();
    _view.disabledSpinButton->Show();
    SetSpinButtonIndicators();
    _view.fortuneWheel->Rotate(Bind([this, isFreeSpin](int slice) { OnRotateFinished(slice, isFreeSpin); }));
}

void FortuneWheelPopup::OnRotateFinished(int slice, bool isFreeSpin) {
    _view.lights->Flash();
    SetSpinButtonProperties();
    const RewardInfo& reward = _view.fortuneWheel->GetReward(slice);
    if (reward.rewardType == RewardType::SUBS) {
        SetButtonsInteractable(true);
        return;
    }
    RewardController::RewardIncreaseSystem(reward, isFreeSpin ? RewardResource::FORTUNEWHEELFREE
                                                              : RewardResource::FORTUNEWHEELAD);
    _view.fortuneWheel->SliceClaimAnimation(slice, Bind([this] { SetButtonsInteractable(true); }));
}

void FortuneWheelPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("SpinButtonClicked", Bind(&FortuneWheelPopup::SpinButtonClicked));
    fields.Handle("CloseButtonClicked", Bind([this] { CloseSelf(); }));
}

} // namespace lanternook
