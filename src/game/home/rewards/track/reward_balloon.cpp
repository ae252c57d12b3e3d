/*
 * Shows a list of rewards that pops up by scaling from 0 and shrinks away on a press. AddLine
 * clones a template line into the body, Open places and plays the balloon, and OnUpdate watches
 * the pointer and starts the closing, which ends in HideAtOnce. That last step also clears the
 * closing flag, without which a reopened balloon would ignore presses.
 */
#include "game/home/rewards/track/reward_balloon.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardBalloon> Types;

constexpr float PopDuration = 0.25f;
/// How far the body may stick out past its bounds.
constexpr float Overhang = 80;

} // namespace

void RewardBalloon::AddLine(const RewardInfo& reward, Sprite icon) {
    Node& line = _balloonRewardItem->GetNode().Clone(_balloonBody);
    line.GetComponent<BalloonRewardItem>().SetRewardProperties(reward, std::move(icon));
}

void RewardBalloon::Open(const Node& bounds) {
    Node& node = GetNode();
    if (node.IsActive())
        return;
    KeepWithin(bounds);
    node.SetScale(0);
    node.Show();
    _motion = node.ScaleTo(1, PopDuration).Ease(Ease::OutBack);
}

void RewardBalloon::HideAtOnce() {
    _motion.Kill();
    _isClosing = false;
    SetActive(false);
}

void RewardBalloon::Describe(Fields& fields) {
    fields("balloonBody", _balloonBody);
    fields("balloonRewardItem", _balloonRewardItem);
}

void RewardBalloon::OnUpdate() {
    if (_isClosing || !Input::PointerHeld())
        return;
    _isClosing = true;
    _motion.Kill();
    GetNode().SetScale(1);
    _motion = GetNode().ScaleTo(0, PopDuration).Ease(Ease::InBack).OnComplete(Bind(&RewardBalloon::HideAtOnce));
}

void RewardBalloon::KeepWithin(const Node& bounds) {
    // Lines may have been added since the last layout, and the body's width is needed below.
    RebuildLayout(*_balloonBody);
    const float fromMiddle = bounds.FromWorld().Point(GetNode().Position()).x - bounds.LocalRect().Center().x;
    const float room = std::max((bounds.Size().x - _balloonBody->Size().x) / 2 + Overhang, 0.f);
    // With bounds 800 wide and a body of 500, the room is 150 + 80 = 230, so a marker 300 right of
    // the middle shifts the body by 230 - 300 = -70.
    _balloonBody->SetAnchoredX(std::clamp(fromMiddle, -room, room) - fromMiddle);
}

} // namespace lanternook
