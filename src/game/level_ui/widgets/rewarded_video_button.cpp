/*
 * Runs the rewarded video button at the side of the screen: its box or fire icon, the streak
 * label, the ring that shows the time left, and its slides in and out. `Initialize` sets the whole
 * look, after which the ring follows the fractions passed to it. Both slides begin through one
 * helper that finishes the previous slide and locks the button, and only the end of an appearance
 * unlocks it.
 */
#include "game/level_ui/widgets/rewarded_video_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/foundation/remote/level_parameters.h"
#include "game/level_ui/hud/hud_layout.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardedVideoButton> Types;

/// The rest of the ring lies behind the video tag.
constexpr float VisibleRing = 0.875f;
constexpr float LowTime = 0.25f;
constexpr Color RingColor = Color::Hex(0x28f300);
constexpr Color LowRingColor = Color::Hex(0xff5055);

} // namespace

void RewardedVideoButton::Initialize(InGameRewardedType type, bool isTimerAvailable, int streakCount) {
    SetIconProperties(type, streakCount);
    SetStreakText(streakCount);
    SetTimerImageStatus(isTimerAvailable);
    // This call is for the colour, as it ends any reddening. The fill it sets, 0.875, is replaced
    // by a full ring on the next line, which stays until the time is next updated.
    SetTimeLeft(1);
    SetRingFill(1);
}

void RewardedVideoButton::SetIconProperties(InGameRewardedType type, int streakCount) {
    // Relies on the order of the enum: every type declared after TIMER_RETURN counts as a streak.
    const bool isStreak = type > InGameRewardedType::TIMER_RETURN;
    _boxHolder->SetActive(!isStreak);
    _fireHolder->SetActive(isStreak);
    CloseParticleHolder();

    const auto showFire = [this](const Sprite& fire, float y) {
        fireImage->sprite = fire;
        // The size is taken from the new sprite, so it has to be set after the sprite. Each fire
        // has its own height to go with it.
        fireImage->SetNativeSize();
        fireImage->GetNode().SetLocalPosition({0, y});
    };
    if (streakCount == 0)
        showFire(_smallFire, 11);
    else if (streakCount == 1)
        showFire(_normalFire, 15);
    else
        showFire(_largerFire, 32);
}

void RewardedVideoButton::SetStreakText(int streakCount) {
    _streakTextHolder->SetActive(streakCount != 0);
    // The label runs one ahead of the count: a streak of 1 reads x2, and at 0 the holder is
    // hidden.
    _streakText->SetText(Format("x{}", streakCount + 1));
}

void RewardedVideoButton::SetTimeLeft(float fraction) {
    // Half the time left fills 0.4375 of the ring, so the visible part runs from full to empty
    // with the time.
    SetRingFill(fraction * VisibleRing);
    if (fraction >= LowTime) {
        // When time is added back, a reddening still under way would go on tinting the ring over
        // the colour set here.
        _reddening.Kill();
        _timerProgressInnerImage->SetColor(RingColor);
    } else if (!_reddening.IsActive()) {
        _reddening = _timerProgressInnerImage->ColorTo(LowRingColor, 3);
    }
}

void RewardedVideoButton::SetRingFill(float fill) {
    _timerProgressImage->SetFill(fill);
    _timerProgressInnerImage->SetFill(fill);
}

void RewardedVideoButton::StreakVariantChangePropertiesAnimation(InGameRewardedType type, int streakCount) {
    // The icon and label are swapped between the two fades, while both are transparent, so the
    // change of sprite and size is not seen. The particles are off until then too.
    Sequence(this)
        .Hide(_particleHolder)
        .Append(fireImage->FadeTo(0, 0.25f))
        .Join(_streakText->FadeTo(0, 0.25f))
        .Then(Bind(&RewardedVideoButton::SetIconProperties, type, streakCount))
        .Then(Bind(&RewardedVideoButton::SetStreakText, streakCount))
        .Then(Bind(&RewardedVideoButton::OpenParticleHolder))
        .Append(fireImage->FadeTo(1, 0.25f))
        .Join(_streakText->FadeTo(1, 0.25f));
}

Sequence RewardedVideoButton::BeginSlide() {
    // Completing the old slide, instead of killing it, leaves the parts at their end positions.
    // The lock comes after it, so nothing that slide does at its end can leave the button on.
    _slide.Complete();
    button->interactable = false;
    Sequence slide(this);
    _slide = slide;
    return slide;
}

void RewardedVideoButton::Appear() {
    Sequence slide = BeginSlide();
    // Read only after BeginSlide has finished any earlier slide. In the middle of one, this would
    // take a passing position for the resting place, and the icon would drift with each
    // appearance.
    const float adIconX = _adIcon->LocalPosition().x;
    icon->GetNode().SetRotation(0);
    _adIcon->SetLocalX(adIconX + SideButton::Travel);
    GetNode().SetAnchoredX(SideButton::AwayX);
    slide.Append(SideButton::SlideIn(GetNode()))
        .Insert(0.05f, _adIcon->LocalMoveXTo(adIconX, 0.25f).Ease(Ease::OutBack))
        .Then(Bind([this] { button->interactable = true; }));
}

void RewardedVideoButton::Disappear(const Action& onComplete) {
    // The button stays locked after leaving, until the next Appear has finished. The icon is set
    // upright before `onComplete` hears of it.
    BeginSlide()
        .Append(SideButton::SlideOut(GetNode()))
        .Then(Bind([this] { icon->GetNode().SetRotation(0); }))
        .Then(onComplete);
}

void RewardedVideoButton::Describe(Fields& fields) {
    fields("inGameRewardedButton", button);
    fields("icon", icon);
    fields("fireImage", fireImage);
    fields("shineEffect", shineEffect);
    fields("adIcon", _adIcon);
    fields("timerProgressImage", _timerProgressImage);
    fields("timerProgressInnerImage", _timerProgressInnerImage);
    fields("boxHolder", _boxHolder);
    fields("fireHolder", _fireHolder);
    fields("timerImageHolder", _timerImageHolder);
    fields("streakTextHolder", _streakTextHolder);
    fields("particleHolder", _particleHolder);
    fields("streakText", _streakText);
    fields("smallFire", _smallFire);
    fields("normalFire", _normalFire);
    fields("largerFire", _largerFire);
}

} // namespace lanternook
