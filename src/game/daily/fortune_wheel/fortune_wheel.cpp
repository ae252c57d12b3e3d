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
constexpr float Sector = FullTurn / FortuneWheelManager::SliceCount;
constexpr float PinLeaveAngle = 11.5f;
constexpr float PinApproachAngle = 26.75f;
constexpr float MaxPinRotation = 40;
constexpr float MaxRollBack = 10;
constexpr float RotateTime = 5;

class FortuneWheelSlice final : public Component {
public:
    void Show(const RewardInfo& reward) const {
        switch (reward.rewardType) {
        case RewardType::HINT:
        case RewardType::ROCKET:
            _rewardImage->sprite = Sprite::Named(reward.rewardType == RewardType::HINT ? "icons/hint" : "icons/rocket");
            _rewardText->SetText(Format("x{}", reward.rewardAmount));
            break;
        case RewardType::LIFE:
            _rewardImage->sprite = Sprite::Named("icons/heart_infinite");
            _rewardText->TimeFormatForSeconds(reward.rewardAmount);
            break;
        case RewardType::SUBS:
            _rewardImage->sprite = Sprite::Named("icons/crown");
            _rewardText->TimeFormatForDays(reward.rewardAmount * 3);
            break;
        case RewardType::EPICCAT: break;
        }
    }

    void Describe(Fields& fields) override {
        fields("claimedBg", claimedBg);
        fields("rewardItem", rewardItem);
        fields("rewardImage", _rewardImage);
        fields("rewardText", _rewardText);
    }

    Ref<Image> claimedBg;
    Ref<Node> rewardItem;

private:
    Ref<Image> _rewardImage;
    Ref<ZorlaTMPText> _rewardText;
};

const ComponentTypes<FortuneWheel, FortuneWheelSlice> Types;

float Wrapped(float degrees, float period) {
    return degrees - period * std::floor(degrees / period);
}

} // namespace

void FortuneWheel::Initialize() {
    _rewards.resize(FortuneWheelManager::SliceCount);
    for (int slice = 0; slice < FortuneWheelManager::SliceCount; ++slice)
        ChangeSliceReward(slice);
}

void FortuneWheel::ChangeSliceReward(int slice) {
    RewardInfo& reward = _rewards.at(slice);
    reward = FortuneWheelManager::GetSliceRewards().at(slice);
    if (reward.rewardType == RewardType::SUBS && !SubscriptionLogicManager::IsSubscriptionAvailable())
        reward = {.rewardType = RewardType::HINT, .rewardAmount = 2};
    _sliceHolder->Child(slice).GetComponent<FortuneWheelSlice>().Show(reward);
}

int FortuneWheel::GetSlice() const {
    return FortuneWheelRewardCalculator(_rewards).GetSlice();
}

float FortuneWheel::GetStopAngle(int slice) {
    return Sector * static_cast<float>(slice) - PinLeaveAngle + Random::Shared().Float(0.1f, Sector - 4);
}

void FortuneWheel::Rotate(Delegate<void(int)> onStopped) {
    _onStopped = std::move(onStopped);
    _winner = GetSlice();

    Random& random = Random::Shared();
    const float stop = GetStopAngle(_winner);
    const auto turns = static_cast<float>(random.Int(2, 5));
    _sliceHolder->SetRotation(Wrapped(_sliceHolder->Rotation(), FullTurn));
    _sliceHolder->SpinTo(-(stop + FullTurn * turns), std::min(random.Float(2, 3) * turns, RotateTime))
        .Ease(Ease::InOutSine)
        .OnUpdate(Bind(&FortuneWheel::MovePin))
        .OnComplete(Bind(&FortuneWheel::RotateBack));
}

std::optional<float> FortuneWheel::PegProgress() const {
    const float angle = Wrapped(_sliceHolder->Rotation(), Sector);
    if (angle < PinLeaveAngle || angle > PinApproachAngle)
        return std::nullopt;
    return (PinApproachAngle - angle) / (PinApproachAngle - PinLeaveAngle);
}

void FortuneWheel::MovePin() {
    if (const std::optional<float> progress = PegProgress()) {
        _isPinBent = true;
        KillTweens(_pin);
        _pin->SetRotation(MaxPinRotation * *progress * *progress);
    } else if (_isPinBent) {
        _isPinBent = false;
        _pin->RotateTo(0, 0.15f);
        Announce<FortuneWheelPinClickEvent>();
    }
}

void FortuneWheel::RotateBack() {
    const std::optional<float> progress = PegProgress();
    if (!progress) {
        OnRotationComplete();
        return;
    }
    _sliceHolder->SpinBy(MaxRollBack * *progress, 0.5f + *progress)
        .OnUpdate(Bind(&FortuneWheel::MovePin))
        .OnComplete(Bind(&FortuneWheel::OnRotationComplete));
}

void FortuneWheel::OnRotationComplete() {
    Announce<FortuneWheelRotateFinishedEvent>();
    _onStopped(_winner);
}

void FortuneWheel::SliceClaimAnimation(int slice, const Action& onComplete) {
    const auto& won = _sliceHolder->Child(slice).GetComponent<FortuneWheelSlice>();
    _prizeHolder->SetRotation(won.GetNode().WorldRotation());
    const Ref<Node> prize = won.rewardItem->Clone(_prizeHolder);
    prize->Hide();
    prize->SetScale(0.75f);
    _prizeBurst->Hide();
    _prizeRays->Show();

    const FortuneWheelRewardClaimEventParameters claim{GetReward(slice).rewardType};
    Sequence(GetNode())
        .Append(won.rewardItem->ShakeRotation(15, 1))
        .Join(won.rewardItem->ScaleTo(0.75f, 1))
        .Hide(_prizeRays)
        .Show(prize)
        .Show(_prizeBurst)
        .Then(Unbound([claim] { GlobalBus().Fire<FortuneWheelRewardClaimEvent>(claim); }))
        .Insert(0.5f, won.claimedBg->FadeTo(1, 1))
        .Insert(1, prize->ScaleTo(1.25f, 0.25f).Ease(Ease::OutBack))
        .Insert(1, won.rewardItem->ScaleTo(1, 0.25f))
        .Insert(1.25f, prize->LocalMoveYTo(900, 0.75f).Ease(Ease::InBack))
        .Insert(1.9f, prize->GetComponent<CanvasGroup>().FadeTo(0, 0.15f))
        .Insert(2.05f, won.claimedBg->FadeTo(0, 0.25f))
        .OnComplete(Unbound([prize, onComplete] {
            onComplete();
            prize->Destroy();
        }));
}

void FortuneWheel::Describe(Fields& fields) {
    fields("sliceHolder", _sliceHolder);
    fields("pin", _pin);
    fields("prizeHolder", _prizeHolder);
    fields("prizeRays", _prizeRays);
    fields("prizeBurst", _prizeBurst);
}

} // namespace lanternook
