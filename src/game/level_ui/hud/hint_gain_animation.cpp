/*
 * Plays the gain of hints as one timed sequence laid out in seconds from its start. Prepare sets
 * up the "+N" text unseen, and Animate makes the gift, adds a hopping clone for each hint and
 * closes with Finish, which removes the gift and gives the offer back. The times depend on one
 * another: the end of the sequence is worked out from the hint count and the hop constants, so
 * changing one constant means checking the others.
 */
#include "game/level_ui/hud/hint_gain_animation.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/remote/level_parameters.h"
#include "game/foundation/util/geometry.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/level_ui/widgets/rewarded_video_button.h"

namespace lanternook {
namespace {

// From the hint button, which stands at the right edge: all of this happens on its left.
constexpr float GiftStartX = -500;
// The gift stops within the horizontal range of HintScatter, -230 to -170, so the hints seem to
// come out of it.
constexpr float GiftEndX = -220;
constexpr Rect HintScatter{{-230, -55}, {-170, 55}};
// Height of the curve's control point above the start, not of the hop itself. From a start at y 0
// the path peaks at about 100, half of this.
constexpr float HopHeight = 200;
constexpr float HopTilt = 18.68f;

// Hint i hops at 1.15 + 0.2 * i and lands 0.25 later, so the last of n hints lands at 1.2 + 0.2 *
// n. Animate relies on that sum.
constexpr float FirstHopTime = 1.15f;
constexpr float HopInterval = 0.2f;
constexpr float HopDuration = 0.25f;

void OnHintLanded() {
    PlaySound(SoundType::ITEM_COLLECT);
    Haptics().RewardButtonHaptic();
}

} // namespace

// The text is active but transparent, because Animate changes only its alpha.
void InGameRewardedHintGainAnimation::Prepare() {
    ZorlaTMPText& text = *_ui->hintButton->gainAnimText;
    text.SetText(Format("+{}", _gain.animationObjectCount));
    text.SetAlpha(0);
    text.SetActive(true);
}

void InGameRewardedHintGainAnimation::Animate() {
    HintButton& hint = *_ui->hintButton;
    RewardedVideoButton& offer = *_ui->inGameRewardedButtonObject;
    const int count = _gain.animationObjectCount;
    const float hops = HopInterval * static_cast<float>(count);

    _gift = MakeGift();
    offer.SetActive(_gain.isStreakVariant);
    // Stays off while the hints fly, so the offer can't be pressed again; Finish decides whether
    // it comes back on.
    offer.button->interactable = false;

    Sequence sequence(_ui);
    sequence.Wait(0.25f)
        .Then(_gain.disappearAction)
        .Append(_gift->LocalMoveXTo(GiftEndX, 0.5f))
        .Append(_gift->GetComponent<Image>().FadeTo(0, 0.5f))
        .Append(hint.gainAnimText->FadeTo(1, 0.25f));
    for (int i = 0; i < count; ++i)
        AddHint(sequence, i);
    // Follows the loop because AddHint puts new nodes under the hint button, and the text has to
    // come last among its siblings.
    hint.gainAnimText->GetNode().SetAsLastSibling();

    if (_gain.isStreakVariant)
        sequence.At(0.75f + hops, offer.Bind(&RewardedVideoButton::StreakVariantChangePropertiesAnimation,
                                             InGameRewardedType::STREAK_INFINITE, count));
    // The moment the last hint lands. With three hints, hops is 0.6, the third hop starts at 1.55
    // and ends at 1.8, which is 1.2 + 0.6.
    sequence.At(1.2f + hops, hint.Bind(&HintButton::SetHolderStatus))
        .Append(hint.animationItemParent->ScaleTo(1, 0.05f))
        .Insert(1.25f + hops, hint.gainAnimText->FadeTo(0, 0.65f))
        .Then(Bind(&InGameRewardedHintGainAnimation::Finish))
        .Then(_onComplete);
}

Node& InGameRewardedHintGainAnimation::MakeGift() const {
    const RewardedVideoButton& offer = *_ui->inGameRewardedButtonObject;
    Node& gift = (_gain.isStreakVariant ? offer.fireImage : offer.icon)->GetNode().Clone(_ui->hintButton->GetNode());
    gift.SetLocalX(GiftStartX);
    return gift;
}

void InGameRewardedHintGainAnimation::AddHint(Sequence& sequence, int index) {
    const HintButton& hint = *_ui->hintButton;
    const Vec2 start = HintScatter.At({Random::Shared().Float(), Random::Shared().Float()});
    Node& item = hint.animationBaseObject->Clone(hint.GetNode());
    auto& image = item.GetComponent<Image>();
    item.SetLocalPosition(start);
    item.SetScale(0.9f);
    image.SetAlpha(0);
    item.Show();

    // The first hint appears at 0.75, when the gift has waited 0.25 and glided for 0.5.
    const float appears = 0.75f + 0.1f * static_cast<float>(index);
    const float hops = FirstHopTime + HopInterval * static_cast<float>(index);
    const auto path =
        AnimationCurvePointGenerator::GetQuadraticBezierPoints(start, {start.x / 2, start.y + HopHeight}, {});
    sequence.Insert(appears, item.PunchScale(0.25f, 0.5f))
        .Insert(appears, image.FadeTo(1, 0.15f))
        .Insert(hops, item.FollowLocalPath(path, HopDuration).Ease(Ease::InOutQuad))
        .Insert(hops, item.RotateTo(HopTilt, HopDuration))
        .Insert(hops + 0.15f, image.FadeTo(0, 0.1f))
        .At(hops + HopDuration, &OnHintLanded)
        .At(hops + HopDuration, item.Bind(&Node::Destroy))
        .Insert(hops + HopDuration, hint.animationItemParent->PunchScale(0.25f, 0.25f));
}

// A plain offer becomes active again but can't be pressed, while a streak offer can be.
void InGameRewardedHintGainAnimation::Finish() {
    RewardedVideoButton& offer = *_ui->inGameRewardedButtonObject;
    offer.SetActive(true);
    offer.button->interactable = _gain.isStreakVariant;
    _ui->hintButton->gainAnimText->SetActive(false);
    _gift->Destroy();
}

} // namespace lanternook
