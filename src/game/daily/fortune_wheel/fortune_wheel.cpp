/*
 * Spins the prize wheel to a slice chosen beforehand, bends the pin as pegs pass it, and plays the
 * animation of a won prize. `Initialize` gives each slice its reward, `GetSlice` draws a winner
 * from those rewards, and `Rotate` turns the wheel to a random angle within the winning slice. The
 * turn leads through `RotateBack` to `OnRotationComplete`, which announces the result. The pin
 * gets no calls from the turn itself: it reads the wheel's rotation every frame while its movement
 * is enabled.
 */
#include "game/daily/fortune_wheel/fortune_wheel.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/daily/fortune_wheel/fortune_wheel_events.h"
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/daily/fortune_wheel/fortune_wheel_reward_calculator.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/monetization/offers/subscription_logic_manager.h"

#include <cmath>

namespace lanternook {
namespace {

constexpr float FullTurn = 360;
// The angle of one slice in degrees; with 8 slices it would be 45.
constexpr float Sector = FullTurn / FortuneWheelManager::SliceCount;
constexpr float MaxRollBack = 10;
constexpr float PinResetTime = 0.15f;
/// How far from the pegs a stop may fall: a little past the start of the slice, and well before its end.
constexpr float StopAfterStart = 0.1f;
constexpr float StopBeforeEnd = 4;
constexpr float PrizeRise = 600;

/// What lights up round a won prize. The rays come first, while the slice trembles; the rest bursts out with the copy.
/// It lies over all the slices, turned like its own.
class FortuneWheelRewardParticleHolders final : public Component {
public:
    Ref<Node> ray1;
    Ref<Node> ray2;
    Ref<Node> staringGlow;
    Ref<Node> glowParticle;
    Ref<Node> sparkExplosionParticle;
    Ref<Node> starParticle1;
    Ref<Node> starParticle2;
    Ref<Node> starParticle3;
    Ref<Node> rewardIconSparkle;

    // The claim animation hides everything in this list before it starts. A new effect has to be
    // added here too, or it may still be visible from the claim before. The star particles depend
    // on that, as nothing hides them at the end.
    std::array<Ref<Node>, 9> All() const {
        return {ray1,          ray2,          staringGlow,   glowParticle,     sparkExplosionParticle,
                starParticle1, starParticle2, starParticle3, rewardIconSparkle};
    }

    void Describe(Fields& fields) override {
        fields("ray1", ray1);
        fields("ray2", ray2);
        fields("staringGlow", staringGlow);
        fields("glowParticle", glowParticle);
        fields("sparkExplosionParticle", sparkExplosionParticle);
        fields("starParticle1", starParticle1);
        fields("starParticle2", starParticle2);
        fields("starParticle3", starParticle3);
        fields("rewardIconSparkle", rewardIconSparkle);
    }
};

class FortuneWheelSlice final : public Component {
public:
    void Initialize(const RewardInfo& reward) {
        // The position among the siblings is the slice number, so the order of the children in the
        // scene has to match the order of the configured rewards.
        _sliceIndex = GetNode().SiblingIndex();
        _reward = reward;
        SetRewardProperties();
    }

    int GetIndex() const { return _sliceIndex; }
    const RewardInfo& GetReward() const { return _reward; }

    // The prize itself stays on the wheel, and a copy under `rewardItemParent` flies off. For one
    // second the prize trembles and shrinks, then the copy appears in its place and grows. It
    // rises from 1.25 to 2 seconds, fades out by 2.05, and `onComplete` runs at 2.3.
    void SliceClaimAnimation(const Action& onComplete, const Ref<Node>& rewardItemParent) const {
        const Ref<Node> copy = _rewardItem->Clone(rewardItemParent);
        copy->SetPosition(_rewardItem->Position());
        // Rotation is set relative to the parent, so the parent's share is taken off: a prize at
        // 90 degrees under a parent at 30 needs 60 to look unchanged.
        copy->SetRotation(_rewardItem->WorldRotation() - rewardItemParent->WorldRotation());

        // Its start.
        copy->Hide();
        copy->GetComponent<CanvasGroup>().SetAlpha(1);
        // The size to which the prize shrinks in the first second, so that the copy takes over
        // without a jump.
        copy->SetScale(0.75f);
        // Made transparent before it's shown, so that it doesn't flash up ahead of its fade at
        // half a second.
        _claimedBg->SetAlpha(0);
        _claimedBg->GetNode().Show();
        const FortuneWheelRewardParticleHolders& effects = *_effects;
        for (const Ref<Node>& effect : effects.All())
            effect->Hide();

        const FortuneWheelRewardClaimEventParameters claim{_reward.rewardType};
        const Shake tremble{.vibrato = 40, .randomness = 90, .fadeOut = true, .harmonic = true};
        Sequence(GetNode())
            .Show(effects.ray1)
            .Show(effects.ray2)
            .Show(effects.staringGlow)
            .Insert(0, _rewardItem->ShakeRotation(15, 1, tremble))
            .Insert(0, _rewardItem->ScaleTo(0.75f, 1))
            .Insert(0.5f, _claimedBg->FadeTo(1, 1))
            .At(1, Unbound([claim] { GlobalBus().Fire<FortuneWheelRewardClaimEvent>(claim); }))
            .At(1, Unbound([holders = _effects, copy] {
                    // This step runs long after the function has returned, so it captures the
                    // references by value.
                    const FortuneWheelRewardParticleHolders& effects = *holders;
                    for (const Ref<Node>& shown : {effects.ray1, effects.ray2, effects.staringGlow})
                        shown->Hide();
                    for (const Ref<Node>& shown :
                         {effects.glowParticle, effects.sparkExplosionParticle, effects.starParticle1,
                          effects.starParticle2, effects.starParticle3, effects.rewardIconSparkle, copy})
                        shown->Show();
                }))
            .Insert(1, copy->ScaleTo(1.25f, 0.25f).Ease(Ease::OutBack))
            .Insert(1, _rewardItem->ScaleTo(1, 0.25f))
            .Insert(1.25f, copy->LocalMoveYTo(copy->LocalPosition().y + PrizeRise, 0.75f).Ease(Ease::InBack))
            .Insert(1.9f, copy->GetComponent<CanvasGroup>().FadeTo(0, 0.15f))
            .Insert(2.05f, _claimedBg->FadeTo(0, 0.25f))
            .At(2.3f, Unbound([glow = effects.glowParticle, spark = effects.sparkExplosionParticle,
                               claimedBg = _claimedBg, copy, onComplete] {
                    // The copy is already transparent by now. `onComplete` doesn't wait for the
                    // sparkle, which stays for two more seconds.
                    glow->Hide();
                    spark->Hide();
                    claimedBg->GetNode().Hide();
                    onComplete();
                    copy->Destroy();
                }))
            .At(4.3f, Unbound([sparkle = effects.rewardIconSparkle] { sparkle->Hide(); }));
    }

    void Describe(Fields& fields) override {
        fields("claimedBg", _claimedBg);
        fields("rewardItem", _rewardItem);
        fields("rewardImage", _rewardImage);
        fields("rewardText", _rewardText);
        fields("particleHolders", _effects);
    }

private:
    void SetRewardProperties() const {
        switch (_reward.rewardType) {
        case RewardType::HINT:
        case RewardType::ROCKET:
            _rewardImage->sprite =
                Sprite::Named(_reward.rewardType == RewardType::HINT ? "icons/hint" : "icons/rocket");
            _rewardText->SetText(Format("x{}", _reward.rewardAmount));
            break;
        case RewardType::LIFE:
            _rewardImage->sprite = Sprite::Named("icons/heart_infinite");
            _rewardText->TimeFormatForSeconds(_reward.rewardAmount);
            break;
        case RewardType::SUBS:
            _rewardImage->sprite = Sprite::Named("icons/crown");
            // One unit of a subscription reward stands for three days, so an amount of 2 is shown
            // as 6 days.
            _rewardText->TimeFormatForDays(_reward.rewardAmount * 3);
            break;
        // Leaves the picture and text of the slice as they are.
        case RewardType::EPICCAT: break;
        }
    }

    Ref<Image> _claimedBg;
    Ref<Node> _rewardItem;
    Ref<Image> _rewardImage;
    Ref<ZorlaTMPText> _rewardText;
    Ref<FortuneWheelRewardParticleHolders> _effects;
    int _sliceIndex = 0;
    RewardInfo _reward;
};

const ComponentTypes<FortuneWheel, FortuneWheelPin, FortuneWheelSlice, FortuneWheelRewardParticleHolders> Types;

// Brings an angle into the range from 0 up to `period`. Rounding down makes this work for negative
// angles, which the wheel reaches as it spins: -30 with a period of 360 gives 330, where
// `std::fmod` would keep -30.
float Wrapped(float degrees, float period) {
    return degrees - period * std::floor(degrees / period);
}

} // namespace

// Both angles are measured within one sector, and `approachAngle` has to be the larger: the
// wheel's rotation falls as it spins, so a peg meets that one first.
void FortuneWheelPin::Initialize(Ref<Node> sliceHolder, Action pinAction, float leaveAngle, float approachAngle) {
    _sliceHolder = std::move(sliceHolder);
    _pinAction = std::move(pinAction);
    _leaveAngle = leaveAngle;
    _approachAngle = approachAngle;
    ResetPinAngle();
}

// How far the peg at the pin has pushed it, from 0 at first touch to 1 as it slips off, or empty
// when no peg touches. If the angles were 2 and 12, a wheel at 7 degrees within its sector would
// give (12 - 7) / (12 - 2) = 0.5.
std::optional<float> FortuneWheelPin::PegProgress() const {
    const float angle = Wrapped(Wrapped(_sliceHolder->Rotation(), FullTurn), Sector);
    if (angle < _leaveAngle || angle > _approachAngle)
        return std::nullopt;
    return (_approachAngle - angle) / (_approachAngle - _leaveAngle);
}

void FortuneWheelPin::OnUpdate() {
    if (_isMoving)
        Move();
}

// While a peg touches, the pin follows it directly; halfway through, the square gives a quarter of
// the full bend. On the first call after the peg has gone, the pin swings back and the action
// runs, once for each contact seen.
void FortuneWheelPin::Move() {
    if (const std::optional<float> progress = PegProgress()) {
        _pinAngleShouldReset = true;
        // The swing back from the previous peg may still be running, and would fight the rotation
        // set here.
        KillTweens(GetNode());
        // The peg pushes hardest as it is about to slip past.
        GetNode().SetRotation(_maxPinRotation * Clamp01(*progress * *progress));
    } else if (_pinAngleShouldReset) {
        _pinAngleShouldReset = false;
        ResetPinAngle();
        _pinAction();
    }
}

void FortuneWheelPin::ResetPinAngle() {
    GetNode().RotateTo(0, PinResetTime);
}

void FortuneWheelPin::Describe(Fields& fields) {
    fields("maxPinRotation", _maxPinRotation);
}

void FortuneWheel::Initialize() {
    _pin->Initialize(_sliceHolder, &Announce<FortuneWheelPinClickEvent>, PIN_LEAVE_ANGLE, PIN_APPROACH_ANGLE);
    // Has to come before the loop, since `ChangeSliceReward` writes with `at`, which throws past
    // the end.
    _rewards.resize(FortuneWheelManager::SliceCount);
    for (int slice = 0; slice < FortuneWheelManager::SliceCount; ++slice)
        ChangeSliceReward(slice);
}

void FortuneWheel::ChangeSliceReward(int slice) {
    const RewardInfo configured = FortuneWheelManager::GetSliceRewards().at(slice);
    RewardInfo& reward = _rewards.at(slice);
    // Stores the reward after conversion, so that the slice shows exactly what `GetSlice` draws
    // from.
    reward = RewardConversion(configured.rewardType, configured.rewardAmount);
    _sliceHolder->Child(slice).GetComponent<FortuneWheelSlice>().Initialize(reward);
}

// Where subscriptions aren't available, such a slice becomes 2 hints, whatever amount was
// configured.
RewardInfo FortuneWheel::RewardConversion(RewardType type, int amount) {
    if (type == RewardType::SUBS && !SubscriptionLogicManager::IsSubscriptionAvailable())
        return {.rewardType = RewardType::HINT, .rewardAmount = 2};
    return {.rewardType = type, .rewardAmount = amount};
}

// Only picks the slice. Nothing turns until its number is passed to `Rotate`.
int FortuneWheel::GetSlice() const {
    return FortuneWheelRewardCalculator(_rewards).GetSlice();
}

// The angle is counted from where the slice's first peg has just left the pin. With 8 slices,
// slice 2 would stop between 90.1 and 131 degrees, less the leave angle. A stop late in the slice
// can already touch the next peg, which `RotateBack` handles.
float FortuneWheel::GetStopAngle(int slice) {
    return Sector * static_cast<float>(slice) - PIN_LEAVE_ANGLE +
           Random::Shared().Float(StopAfterStart, Sector - StopBeforeEnd);
}

// The winner and the kind of spin are kept in fields until the finishing event, so a second call
// before that would overwrite them.
void FortuneWheel::Rotate(bool isFreeSpin, int winner) {
    _isFreeSpin = isFreeSpin;
    _winner = _sliceHolder->Child(winner).GetComponent<FortuneWheelSlice>().GetIndex();
    _pin->EnableMove();

    Random& random = Random::Shared();
    const float stop = GetStopAngle(_winner);
    const auto turns = static_cast<float>(random.Int(2, 5));
    // Without this the wheel could turn backwards. Resting at -1890 and sent to -810, it would run
    // the wrong way; brought to 270 first, it makes three full turns forwards.
    _sliceHolder->SetRotation(Wrapped(_sliceHolder->Rotation(), FullTurn));
    // Takes 2 to 3 seconds for each turn, up to `ROTATE_TIME`: 4 turns at 2.5 would be 10 seconds
    // before that limit.
    _sliceHolder->SpinTo(-(stop + FullTurn * turns), std::min(random.Float(2, 3) * turns, ROTATE_TIME))
        .Ease(Ease::InOutSine)
        .OnComplete(Bind(&FortuneWheel::RotateBack));
}

// A wheel that stops with a peg against the pin is pushed back a little, the more the further the
// pin is bent. At a progress of 0.5 it goes back 5 degrees in 1 second. With no peg touching, the
// spin ends at once.
void FortuneWheel::RotateBack() {
    const std::optional<float> progress = _pin->PegProgress();
    if (!progress) {
        OnRotationComplete();
        return;
    }
    _sliceHolder->SpinBy(MaxRollBack * *progress, 0.5f + *progress).OnComplete(Bind(&FortuneWheel::OnRotationComplete));
}

void FortuneWheel::OnRotationComplete() {
    // The last frame of the turn may have carried a peg past the pin.
    _pin->Move();
    // Only after the last `Move`, as the pin ignores the wheel from here until the next `Rotate`.
    _pin->DisableMove();
    // Sent once the wheel has come to rest, with the values that `Rotate` stored.
    GlobalBus().Fire<FortuneWheelRotateFinishedEvent>({.slice = _winner, .isFreeSpin = _isFreeSpin});
}

// Can be played for any slice. It neither checks that the slice has won nor pays the reward.
void FortuneWheel::SliceClaimAnimation(int slice, const Action& onComplete, const Ref<Node>& rewardItemParent) {
    _sliceHolder->Child(slice).GetComponent<FortuneWheelSlice>().SliceClaimAnimation(onComplete, rewardItemParent);
}

void FortuneWheel::Describe(Fields& fields) {
    fields("sliceHolder", _sliceHolder);
    fields("pin", _pin);
}

} // namespace lanternook
