/*
 * Slides, swaps, jumps and twitches the boxes by tweening their nodes. SlideIn gives each box its
 * location by its index, and from then on swaps and jumps find a box by location while `boxes`
 * keeps its order. A swap exchanges the two locations when its motion completes, so until then a
 * lookup still answers with the old places. Twitching runs in two timelines, whose handles are
 * kept so that it can be stopped.
 */
#include "game/minigame/cups_and_ball/box_movement_controller.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"

#include <algorithm>

namespace lanternook {
namespace {

const ComponentTypes<BoxMovementController> Types;

struct Place {
    BoxLocation location;
    float x;
    /// The box on the right leads when they slide.
    float slideDelay;
};

// Indexed like `boxes`, from left to right. BoxLocation has RIGHT before MID, so an index can't
// stand in for a location.
constexpr std::array<Place, 3> Places{
    {{BoxLocation::LEFT, -420, 0.2f}, {BoxLocation::MID, 0, 0.1f}, {BoxLocation::RIGHT, 420, 0}}};
constexpr float OffScreen = 1750;

/// Towards the player for a positive `depth`, and back into line.
void Swerve(Sequence& swap, Node& box, float depth, float duration) {
    // A third of the time goes out and two thirds come back. Depth 1 over 0.6 seconds gives scale
    // 1.2 and y -100 at 0.2; depth -1 gives scale 0.8 and y 100.
    const float out = duration / 3;
    swap.Insert(0, box.ScaleTo(1 + 0.2f * depth, out))
        .Join(box.LocalMoveYTo(-100 * depth, out))
        .Insert(out, box.ScaleTo(1, duration - out))
        .Join(box.LocalMoveYTo(0, duration - out));
}

} // namespace

Sequence BoxMovementController::SlideIn() {
    Sequence slide(GetNode());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Place& place = Places[i];
        Node& box = boxes[i]->GetNode();
        // Swaps made earlier are forgotten here, since the box at each index gets its first place
        // back.
        boxes[i]->location = place.location;
        box.SetLocalPosition({place.x - OffScreen, 0});
        slide.Insert(place.slideDelay, box.LocalMoveXTo(place.x, 0.5f).Ease(Ease::OutExpo))
            .At(place.slideDelay + 0.25f, Playing(SoundType::SLIDE_OUT));
    }
    return slide;
}

// Goes by index as SlideIn does, so a swapped box also heads for the far side of its first place.
// The last box is out at 0.7, and SlideIn takes over at 1.
void BoxMovementController::CupsAndBallBoxesDisappearAppearAnimation(const Action& onComplete) {
    Sequence slide(GetNode());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Place& place = Places[i];
        slide.Insert(place.slideDelay, boxes[i]->GetNode().LocalMoveXTo(place.x + OffScreen, 0.5f).Ease(Ease::InBack))
            .At(place.slideDelay + 0.25f, Playing(SoundType::SLIDE_OUT));
    }
    slide.At(1, Bind([this, onComplete] { SlideIn().OnComplete(onComplete); }));
}

void BoxMovementController::MoveBoxes(BoxLocation first, BoxLocation second, float duration, const Action& onComplete) {
    // A call that is turned away here never runs its `onComplete`.
    if (std::exchange(_isAnimating, true))
        return;
    Ref<CupsAndBallBox> frontBox = GetBoxFromLocation(first);
    Ref<CupsAndBallBox> backBox = GetBoxFromLocation(second);
    // Chance decides only which box passes in front; the places exchanged are the same.
    if (Random::Shared().Coin())
        std::swap(frontBox, backBox);
    Node& front = frontBox->GetNode();
    Node& back = backBox->GetNode();
    front.SetAsLastSibling();
    back.SetSiblingIndex(0);

    Sequence swap(GetNode());
    swap.Then(Playing(SoundType::SLIDE_OUT))
        .Then(&BoxHaptic)
        .Append(front.LocalMoveXTo(back.LocalPosition().x, duration))
        .Join(back.LocalMoveXTo(front.LocalPosition().x, duration));
    // A swap with the middle covers 420 instead of 840, so it swings out half as far.
    const float depth = first == BoxLocation::MID || second == BoxLocation::MID ? 0.5f : 1;
    Swerve(swap, front, depth, duration);
    Swerve(swap, back, -depth, duration);
    swap.OnComplete(Bind([this, frontBox, backBox, onComplete] {
        // Locations and flag are settled before the callback, so that it can start the next swap
        // at once.
        std::swap(frontBox->location, backBox->location);
        _isAnimating = false;
        onComplete();
    }));
}

// A jump takes 0.5, so the next box leaves while the last is still in the air. The right box
// starts last and lands at 0.9, which is why it carries `onComplete`.
void BoxMovementController::CupsAndBallBoxesMoveAnimation(const Action& onComplete) {
    const auto jump = [&](BoxLocation location, const Action& then) {
        return GetBoxFromLocation(location).Bind(&CupsAndBallBox::BoxJumpAnimation, then);
    };
    Sequence(GetNode())
        .At(0, jump(BoxLocation::MID, nullptr))
        .At(0.2f, jump(BoxLocation::LEFT, nullptr))
        .At(0.4f, jump(BoxLocation::RIGHT, onComplete));
}

void BoxMovementController::CupsAndBallsBoxVibrateAnimation() {
    StopVibrating();
    // The wait is drawn once, when the loop is built, and is the same in each round. The 7 seconds
    // after it outlast ShakeBoxes, whose third twitch ends at 4.5.
    _vibration = Sequence(GetNode())
                     .Wait(float(Random::Shared().Int(2, 5)))
                     .Then(Bind(&BoxMovementController::ShakeBoxes))
                     .Wait(7)
                     .Loop();
}

void BoxMovementController::ShakeBoxes() {
    constexpr Shake Twitch{.vibrato = 20, .randomness = 45, .harmonic = true};
    // A copy is shuffled, because the order of `boxes` ties each box to its entry in Places.
    CupsAndBallBoxes order = boxes;
    Random::Shared().Shuffle(order);
    Sequence shakes(GetNode());
    float start = 0.25f;
    for (const Ref<CupsAndBallBox>& box : order) {
        shakes.Insert(start, box->GetNode().ShakeRotation(8, 0.25f, Twitch)).At(start, &BoxHaptic);
        start += 2;
    }
    _shakes = shakes;
}

// The shakes run in a timeline apart from the loop that starts them, so both are killed. A twitch
// cut short leaves its box tilted, hence the reset.
void BoxMovementController::StopVibrating() {
    _vibration.Kill();
    _shakes.Kill();
    for (const Ref<CupsAndBallBox>& box : boxes)
        box->GetNode().SetRotation(0);
}

// A box must stand at `location`, as the result is used without a check. Boxes are MID by default,
// so LEFT and RIGHT need SlideIn to have run first.
CupsAndBallBox& BoxMovementController::GetBoxFromLocation(BoxLocation location) const {
    return **std::ranges::find_if(boxes, [&](const auto& box) { return box->location == location; });
}

void BoxMovementController::Describe(Fields& fields) {
    fields("box1", boxes[0]);
    fields("box2", boxes[1]);
    fields("box3", boxes[2]);
}

} // namespace lanternook
