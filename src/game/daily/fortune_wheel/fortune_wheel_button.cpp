// The wheel's button, and its place on the home screen and at a level's end.

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/daily/fortune_wheel/fortune_wheel_popup.h"
#include "game/home/menu/menu_controller.h"
#include "game/home/menu/menu_feature.h"
#include "game/level_ui/level_end/level_end_panel.h"

namespace lanternook {
namespace {

using Manager = FortuneWheelManager;

// DISABLED stands for a player below the starting level, FINISHED for one whose spins are used up.
// A wheel that is switched off in the configuration has no value here, because the button is
// hidden before a status is chosen.
enum class FortuneWheelButtonStatus { DISABLED, ENABLED, FINISHED };
using enum FortuneWheelButtonStatus;

/// Shows the spins left, or the time until the next ones, and opens the popup.
class FortuneWheelButtonScript final : public Component {
public:
    // Runs again on each refresh, at the start of a new day and after the popup closes, so it sets
    // every widget for all three statuses instead of relying on how the last run left it.
    void Initialize() {
        SetActive(Manager::IsFortuneWheelActive());
        if (!Manager::IsFortuneWheelActive())
            return;
        // The lock is tested before the count, so a player below the starting level sees DISABLED
        // even if saved spins exist.
        _status = !Manager::IsFortuneWheelAvailable() ? DISABLED
                  : Manager::GetRemainingCount() > 0  ? ENABLED
                                                      : FINISHED;
        _spinCounterHolder->SetActive(_status == ENABLED);
        _tickObject->SetActive(_status == FINISHED);
        _lockObject->SetActive(_status == DISABLED);
        _spinCounterText->SetNumber(Manager::GetRemainingCount());
        for (const Ref<Image>& image : {_frame, _smallWheel})
            image->SetColor(Color::Hex(_status == DISABLED ? 0xb4aebc : 0xffffff));
        SetStrip();
        if (_status != FINISHED)
            StartIdleAnimation();
    }

    // The count is read afresh here, since `_status` is only as recent as the last `Initialize`.
    void OnClicked(MenuController& menu) {
        if (_status == DISABLED)
            menu.ShowLockedToast(Manager::GetStartingLevel());
        else if (Manager::GetRemainingCount() > 0)
            OpenPopup(menu, nullptr);
        else
            menu.ShowToast(Localization::Get("fortuneWheelToastMessage"));
    }

    // One link in a chain of popups: `next` must run on both paths, at once when nothing opens, or
    // from the close handler when the popup does. Dropping it would stall whatever waits behind
    // this offer.
    void OfferPopup(MenuController& menu, const Action& next) {
        if (Manager::CheckFortuneWheelPopupAppear())
            BeginNewDay();
        // The flag is tested and not the manager's check, because the reset has already stamped
        // the day. If the ticker began the day at midnight, `CheckFortuneWheelPopupAppear` is
        // false by now, yet `_isPopupDue` still remembers that the popup is owed. The second test
        // holds it back when the day's allowance is zero.
        if (_isPopupDue && Manager::CheckFortuneWheelAppearForMenu())
            OpenPopup(menu, next);
        else
            next();
    }

    void Describe(Fields& fields) override {
        fields("bgImage", _frame);
        fields("smallWheel", _smallWheel);
        fields("strip", _strip);
        fields("bottomButtonText", _bottomButtonText);
        fields("bottomButtonTimerText", _bottomButtonTimerText);
        fields("spinCounterHolder", _spinCounterHolder);
        fields("spinCounterText", _spinCounterText);
        fields("tickObject", _tickObject);
        fields("lockObject", _lockObject);
    }

private:
    void OnDisable() override { _idleSpin.Kill(); }

    // A locked button shows no countdown and has no day to begin, so it does nothing here. For the
    // others this is how midnight is noticed while the screen stays open.
    void OnUpdate() override {
        if (!_ticker.IsDue() || _status == DISABLED)
            return;
        SetCountdown();
        if (Manager::CheckFortuneWheelResetStatus())
            BeginNewDay();
    }

    // The popup question must come before the reset. `ResetFortuneWheel` stamps today as the last
    // active day, after which the check answers false and the popup would not open by itself.
    // `Initialize` comes last so that it draws the refilled counts.
    void BeginNewDay() {
        _isPopupDue = Manager::CheckFortuneWheelPopupAppear();
        Manager::ResetFortuneWheel();
        Initialize();
    }

    // The popup may have used spins, so closing it redraws the button before the chain goes on.
    // The due flag falls only at that point, which keeps one day from offering the popup twice.
    void OpenPopup(MenuController& menu, const Action& next) {
        const auto onClosed = [this, next] {
            _isPopupDue = false;
            Initialize();
            next();
        };
        menu.OpenPopup<FortuneWheelPopup>({.closeAction = Bind(onClosed)});
    }

    // The label and the countdown share the strip, and just one of them is visible: the countdown
    // when FINISHED, the label otherwise.
    void SetStrip() const {
        _strip->sprite = Sprite::Named(_status == DISABLED  ? "kit/pill_grey"
                                       : _status == ENABLED ? "kit/pill_green"
                                                            : "kit/pill_yellow");
        _bottomButtonText->SetActive(_status != FINISHED);
        _bottomButtonTimerText->SetActive(_status == FINISHED);
        if (_status == DISABLED)
            _bottomButtonText->SetText(Format("Lvl {}", Manager::GetStartingLevel()));
        else
            _bottomButtonText->SetKey(Manager::IsFreeSpinAvailable() ? "freeKey" : "spinKey");
        SetCountdown();
    }

    void SetCountdown() const {
        constexpr int DigitWidth = 24;
        _bottomButtonTimerText->ToTripleCounterFormat(Manager::GetNextFortuneWheelTimeSpan(), DigitWidth);
    }

    // The pause is drawn once, when the sequence is built, so each loop repeats the same wait
    // until `Initialize` starts a new one. The spin of -1080 degrees is three full turns in three
    // seconds, so the wheel ends looking as it did at 0 and the loop shows no jump.
    void StartIdleAnimation() {
        _idleSpin.Kill();
        Node& wheel = _smallWheel->GetNode();
        wheel.SetRotation(0);
        _idleSpin = Sequence(wheel)
                        .Wait(Random::Shared().Float(3, 10))
                        .Append(wheel.SpinTo(-1080, 3).Ease(Ease::OutQuad))
                        .Loop();
    }

    Ref<Image> _frame;
    Ref<Image> _smallWheel;
    Ref<Image> _strip;
    Ref<ZorlaTMPText> _bottomButtonText;
    Ref<ZorlaTMPText> _bottomButtonTimerText;
    Ref<Node> _spinCounterHolder;
    Ref<ZorlaTMPText> _spinCounterText;
    Ref<Node> _tickObject;
    Ref<Node> _lockObject;

    // Starting as DISABLED keeps `OnUpdate` idle until `Initialize` has run for the first time.
    FortuneWheelButtonStatus _status = DISABLED;
    /// The button may notice the new day before the chain of popups gets to ask.
    bool _isPopupDue = false;
    // Held so that a restart or a disabled button can end the endless loop.
    TweenHandle _idleSpin;
    SecondTicker _ticker;
};

/// The wheel does the same on both screens.
template <class Feature, class Occasion>
class FortuneWheelFeature : public Feature {
public:
    void Refresh(Occasion) override { Face().Initialize(); }
    void OfferPopup(const Action& next) override { Face().OfferPopup(this->Menu(), next); }

    void Describe(Fields& fields) override {
        Feature::Describe(fields);
        fields.Handle("FortuneWheelButtonClicked", this->Bind([this] { Face().OnClicked(this->Menu()); }));
    }

private:
    // The button script has to sit on the same node as the feature. `this->` and `template` are
    // needed because the base class depends on a template parameter.
    FortuneWheelButtonScript& Face() const { return this->GetNode().template GetComponent<FortuneWheelButtonScript>(); }
};

class FortuneWheelMenuFeature final : public FortuneWheelFeature<MenuFeature, MenuOpening> {};
class LevelEndFortuneWheel final : public FortuneWheelFeature<LevelEndFeature, LevelEndKind> {};

const ComponentTypes<FortuneWheelButtonScript, FortuneWheelMenuFeature, LevelEndFortuneWheel> Types;

} // namespace
} // namespace lanternook
