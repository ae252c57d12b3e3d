/*
 * Plays rewards leaving their place on the screen. A flight works on a clone, so the item it
 * starts from stays untouched, and the clone is destroyed before the caller's completion runs. The
 * claim of a single item instead moves that item's own icon and has to put it back.
 */
#include "game/home/rewards/views/reward_flights.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/home/rewards/reward_events.h"

namespace lanternook {
namespace {

// Seconds between two starts. A default flight takes 1.2 after its delay, so neighbours overlap:
// three items start at 0, 0.5 and 1, and the last is done at 2.2.
constexpr float FlightSpacing = 0.5f;

void FlyCopy(const RewardItem& item, const Ref<Node>& parent, const Ref<Node>& target, RewardFlight flight,
             const Action& onComplete) {
    const Ref<Node> copy = item.GetNode().Clone(parent);
    // The clone hangs under another parent, so it is given the item's position again to start
    // where the item stands.
    copy->SetPosition(item.GetNode().Position());
    New<RewardFlightAnimation>(copy->GetComponent<RewardItem>(), target, std::move(flight))
        ->Play(Unbound([copy, onComplete = onComplete.Pinned()] {
            copy->Destroy();
            onComplete();
        }));
}

} // namespace

// The fades in `Animate` start from full alpha, even if the item was cloned while it was faded.
void RewardFlightAnimation::Prepare() {
    _view->rewardImage->SetAlpha(1);
    _view->rewardAmountText->SetAlpha(1);
}

// With the defaults the hop ends at 0.15, the dive at 0.5 and the picture's fade at 0.55, which is
// when `Land` and then `onLanded` run. The punch and the rest follow before the completion.
void RewardFlightAnimation::Animate() {
    Node& icon = *_view->rewardIconRectTransform;
    Sequence(_view)
        .Wait(_flight.delay)
        .Append(icon.LocalMoveTo(icon.LocalPosition() + Vec2{0, 40}, 0.15f))
        .Append(icon.MoveTo(_target->Position(), 0.35f).Ease(Ease::InQuad))
        .Join(icon.ScaleTo(_flight.endScale, 0.35f))
        .Join(_view->rewardAmountText->FadeTo(0, _flight.amountFade))
        .Append(_view->rewardImage->FadeTo(0, 0.05f))
        .Then(Bind(&RewardFlightAnimation::Land))
        .Then(_flight.onLanded)
        .Append(_target->PunchScale(0.25f, 0.25f))
        .Wait(_flight.rest)
        .Then(_onComplete);
}

// The particles belong to the flying item. Its clone goes at the completion, so the punch and the
// rest are the time they have to be seen.
void RewardFlightAnimation::Land() {
    Haptics().RewardButtonHaptic();
    GlobalBus().Fire<ItemCollectedEvent>({});
    _view->rewardParticle->Show();
}

// `Return` leaves the icon at scale 0 until it has popped back, so a run that was cut off there
// would otherwise leave the next one unseen.
void SingleRewardItemClaimAnimation::Prepare() {
    _view->rewardIconRectTransform->SetScale(1);
    _view->rewardImage->SetAlpha(1);
}

void SingleRewardItemClaimAnimation::Animate() {
    Node& icon = *_view->rewardIconRectTransform;
    Sequence(_view)
        .Append(icon.LocalMoveYTo(200, 0.5f))
        .Join(_view->rewardImage->FadeTo(0, 0.5f).Delay(0.1f))
        .Then(Bind(&SingleRewardItemClaimAnimation::Return))
        .Append(icon.ScaleTo(1, 0.25f).Ease(Ease::OutBack))
        .Then(_onComplete);
}

// The icon goes home while its picture is faded out, and is scaled to 0 before the alpha returns,
// so the jump does not show. Its resting place has to be its parent's origin.
void SingleRewardItemClaimAnimation::Return() {
    _view->rewardIconRectTransform->SetLocalPosition({});
    _view->rewardIconRectTransform->SetScale(0);
    _view->rewardImage->SetAlpha(1);
}

void RewardItemAnimationController::FlyRewards(std::span<const Ref<RewardItem>> items, const Ref<Node>& parent,
                                               const Ref<Node>& target, const Action& onComplete) {
    // The clones are all made at once and wait out their own delays. Only the last flight carries
    // the action.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool isLast = i + 1 == items.size();
        FlyCopy(*items[i], parent, target, {.delay = static_cast<float>(i) * FlightSpacing},
                isLast ? onComplete : nullptr);
    }
}

void RewardItemAnimationController::HintPopupSingleItemAnimation(const RewardItem& item, const Ref<Node>& parent,
                                                                 const Ref<Node>& target, const Action& onLanded) {
    // The action goes in as `onLanded`, not as the completion, so it does not wait for the punch
    // and the rest.
    FlyCopy(item, parent, target, {.rest = 0.25f, .onLanded = onLanded}, nullptr);
}

void RewardItemAnimationController::SingleRewardAnimation(RewardItem& item, const Action& onComplete) {
    PlaySound(SoundType::HINT_USED);
    New<SingleRewardItemClaimAnimation>(item)->Play(onComplete);
}

} // namespace lanternook
