/*
 * Builds the timelines that move one box's cap, cat, paw, balloon and result marks. The exported
 * functions put parts at their start values, then place tweens on a Sequence made for boxHolder,
 * many of them at fixed times in seconds. RevealCat serves both cat entrances, DropCap both ways
 * of closing and OpenBalloon both balloons. One motion begins where another has left the parts, so
 * the rest positions below have to hold across them.
 */
#include "game/minigame/cups_and_ball/box_animations.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"

namespace lanternook {
namespace {

using Box = CupsAndBallBoxMonoUIProperties;

// Local heights. The cat rises from -660, overshoots to -280 and settles at -340, while its paw
// comes down from 165 to 151.5.
constexpr float CatHiddenY = -660;
constexpr float CatRestY = -340;
constexpr float PawRaisedY = 165;
constexpr float PawRestY = 151.5f;
constexpr float HolderRestY = -201.5f;
// The cap waits here at alpha 0, and both closing motions fade it in before it starts to fall.
constexpr float CapDropHeight = 250;
constexpr float Squash = 0.85f;
constexpr float BalloonWidth = 570;

// Undoes what LiftCap leaves behind: the sideways offset, the tilt, the zero alpha and, once the
// timeline has ended, the hidden node.
void PlaceCap(const Box& box, float height, float alpha) {
    Node& cap = box.boxCap->GetNode();
    cap.SetLocalPosition({0, height});
    cap.SetRotation(0);
    cap.Show();
    box.boxCap->SetAlpha(alpha);
}

/// Throws the cap a little to one side, and returns the tilt that this gives it.
float LiftCap(Sequence& timeline, const Box& box, float start, float height, float fadeStart) {
    constexpr float Reach = 50;
    constexpr float MostTilt = 7;
    Node& cap = box.boxCap->GetNode();
    // One draw sets both throw and tilt, so they match: 0.5 sends the cap to x 25 and turns it to
    // -3.5.
    const float side = Random::Shared().Float(-1, 1);
    timeline.Insert(start, cap.LocalMoveTo({side * Reach, height}, 0.45f))
        .Join(cap.RotateTo(-side * MostTilt, 0.45f))
        .At(start, Playing(SoundType::SLIDE_IN))
        .Insert(fadeStart, box.boxCap->FadeTo(0, 0.05f))
        .Ease(Ease::OutSine);
    return -side * MostTilt;
}

// The cap and the cat have separate start times, but the cap's fade hangs on the cat's. With
// riseStart 1.65 the cat reaches its overshoot at 1.9, just as the cap begins to fade, and is at
// rest at 2.15.
Sequence RevealCat(const Box& box, float liftStart, float riseStart) {
    Node& cat = *box.cat;
    PlaceCap(box, 0, 1);
    cat.SetLocalPosition({0, CatHiddenY});
    cat.Show();
    box.catPaw->SetLocalY(PawRaisedY);
    box.catPaw->Hide();

    Sequence timeline(box.boxHolder);
    // The cat starts with the tilt that the cap is heading for, and straightens as it rises.
    cat.SetRotation(LiftCap(timeline, box, liftStart, 550, riseStart + 0.25f));
    return timeline.Insert(riseStart, cat.LocalMoveYTo(-280, 0.25f).Ease(Ease::OutBack))
        .Join(cat.RotateTo(0, 0.25f).Ease(Ease::OutBack))
        .Insert(riseStart + 0.05f, cat.ScaleXTo(0.9f, 0.2f).Ease(Ease::OutBack))
        .At(riseStart + 0.1f, box.catPaw->Bind(&Node::Show))
        .Insert(riseStart + 0.1f, box.catPaw->LocalMoveYTo(PawRestY, 0.25f).Ease(Ease::InOutBack))
        .Insert(riseStart + 0.25f, cat.LocalMoveYTo(CatRestY, 0.25f).Ease(Ease::OutBack))
        .Join(cat.ScaleXTo(1, 0.1f))
        .Hide(box.boxCap->GetNode());
}

// The fall lasts 0.25, so the caller decides how the squash meets it. With 0.6 and 0.85 the box
// gives way once the cap has landed; with 0.2 and 0.35 it starts to give 0.1 before that, and the
// click falls on the landing.
Sequence& DropCap(Sequence& timeline, const Box& box, float start, float squashStart) {
    return timeline.Insert(start, box.boxCap->GetNode().LocalMoveYTo(0, 0.25f).Ease(Ease::InCubic))
        .Insert(squashStart, box.boxHolder->ScaleYTo(Squash, 0.15f))
        .At(squashStart + 0.1f, Playing(SoundType::CLICK))
        .Append(box.boxHolder->ScaleYTo(1, 0.1f))
        .Wait(0.1f);
}

// Only the width changes. The height is read when the tween is built and handed back as its own
// target.
Tween WidenBalloon(const Box& box, float width) {
    return box.catBalloonBody->SizeTo({width, box.catBalloonBody->SizeDelta().y}, 0.25f).Ease(Ease::OutBack);
}

// The words wait until the balloon has its full alpha at start + 0.15, while the body goes on
// widening until start + 0.25.
Sequence& OpenBalloon(Sequence& timeline, const Box& box, float start) {
    return timeline.Insert(start, box.catBalloon->FadeTo(1, 0.15f))
        .Join(WidenBalloon(box, BalloonWidth))
        .Insert(start + 0.15f, box.catBalloonText->FadeTo(1, 0.1f))
        .At(start + 0.15f, Playing(SoundType::MINIGAME_CAT));
}

// The shrinking begins at 1 on the timeline whatever `start` is, so the pop, which takes 0.3, has
// to start by 0.7. With 0.3 the mark is full size at 0.4, has finished its punch at 0.6 and is
// gone at 1.25.
void PopMark(Sequence& timeline, Node& mark, float start) {
    mark.SetScale(0);
    timeline.Insert(start, mark.ScaleTo(1, 0.1f))
        .Insert(start + 0.1f, mark.PunchScale(0.5f, 0.2f, {.vibrato = 10}))
        .Insert(1, mark.ScaleTo(0, 0.25f));
}

/// What the cat says without words, in each half of its bob: it rocks along when it is pleased, cocks its head and
/// holds it there when it is being clever, and hangs it when it is sorry for itself.
Tween HeadLanguage(Node& head, BoxCatMoodStatus mood, bool isRising) {
    switch (mood) {
    case BoxCatMoodStatus::HAPPY: return head.RotateTo(isRising ? 6 : -6, 1).Ease(Ease::InOutSine);
    case BoxCatMoodStatus::SARCASTIC:
        // The tilt takes 0.35 of a half that lasts 1, and the rest is the hold. The way back stops
        // at 8, so the head is still cocked when the loop starts over.
        return isRising ? head.RotateTo(11, 0.35f).Ease(Ease::OutBack) : head.RotateTo(8, 1).Ease(Ease::InOutSine);
    case BoxCatMoodStatus::SAD: break;
    }
    return head.RotateTo(isRising ? -3 : -6, 1).Ease(Ease::InOutSine);
}

} // namespace

// CupsAndBallBox calls this from its own Describe, so these names share one set with the fields
// that it adds and must not clash with them.
void CupsAndBallBoxMonoUIProperties::Describe(Fields& fields) {
    fields("boxHolder", boxHolder);
    fields("boxShadow", boxShadow);
    fields("boxCap", boxCap);
    fields("cat", cat);
    fields("catPaw", catPaw);
    fields("successHolder", successHolder);
    fields("successText", successText);
    fields("successHolderParticle", successHolderParticle);
    fields("failHolder", failHolder);
    fields("failIcon", failIcon);
    fields("failText", failText);
    fields("catBalloon", catBalloon);
    fields("catBalloonBody", catBalloonBody);
    fields("catBalloonText", catBalloonText);
    fields("pressTutorial", pressTutorial);
}

// The cap starts to fade at delay + 0.4, before its lift ends at delay + 0.55, so it vanishes
// while still moving.
Sequence CupsAndBallBoxOpeningAnimation(const Box& box, float delay) {
    PlaceCap(box, 0, 1);
    box.cat->Hide();
    Sequence timeline(box.boxHolder);
    LiftCap(timeline, box, delay + 0.1f, 400, delay + 0.4f);
    return timeline.Hide(box.boxCap->GetNode());
}

// The cap stays unseen for half a second, is faded in at 0.6, lands at 0.85, and the box has its
// full height again at 1.1.
Sequence CupsAndBallBoxClosingAnimation(const Box& box) {
    PlaceCap(box, CapDropHeight, 0);
    box.cat->Hide();
    Sequence timeline(box.boxHolder);
    timeline.Insert(0.5f, box.boxCap->FadeTo(1, 0.1f)).Then(Playing(SoundType::SLIDE_OUT));
    return DropCap(timeline, box, 0.6f, 0.85f);
}

// The fall waits for the longest of the joined tweens, the rise of 0.15, and not for the stretch
// of 0.05. The box leaves the ground at 0.25, peaks at 0.4 and is down at 0.5.
Sequence CupsAndBallBoxJumpAnimation(const Box& box) {
    Node& holder = *box.boxHolder;
    holder.SetLocalY(HolderRestY);
    holder.SetScale(1);
    return Sequence(holder)
        .Append(holder.ScaleYTo(Squash, 0.15f).Ease(Ease::OutBack))
        .Append(holder.ScaleYTo(1.1f, 0.1f).Ease(Ease::OutBack))
        .Then(Playing(SoundType::MINIGAME_CAT))
        .Append(holder.ScaleYTo(1, 0.05f).Ease(Ease::OutBack))
        .Join(holder.LocalMoveYTo(100, 0.15f).Ease(Ease::OutCubic))
        .Join(box.boxShadow->ScaleTo(0.5f, 0.15f))
        .Append(holder.LocalMoveYTo(HolderRestY, 0.1f).Ease(Ease::InCubic))
        .Join(box.boxShadow->ScaleTo(1, 0.1f));
}

// The eyes open at delay + 0.4, the moment when the cat reaches the top of a rise that began at
// delay + 0.15.
Sequence CupsAndBallCatAppearAnimation(const Box& box, float delay, const Action& openEyes) {
    return RevealCat(box, delay + 0.1f, delay + 0.15f).At(delay + 0.4f, openEyes);
}

// The squash comes before the reveal: the box is lowest at 1.65 and back at full height at 1.75,
// when cap and cat both set off.
Sequence CupsAndBallTutorialCatOpeningAnimation(const Box& box) {
    return RevealCat(box, 1.75f, 1.75f)
        .Insert(1.5f, box.boxHolder->ScaleYTo(Squash, 0.15f).Ease(Ease::OutBack))
        .Insert(1.65f, box.boxHolder->ScaleYTo(1, 0.1f));
}

Sequence CupsAndBallCatDisappearAnimation(const Box& box) {
    Node& cat = *box.cat;
    PlaceCap(box, CapDropHeight, 0);
    // An idle bob that was cut short can leave the cat up to 5 above its rest.
    cat.SetLocalY(CatRestY);
    box.catBalloon->SetActive(false);
    Sequence timeline(box.boxHolder);
    // The paw is up at 0.1 and hidden at 0.15. The cap starts to fall at 0.2, while the cat is
    // still sinking until 0.25. The cat's node is not hidden, only left at CatHiddenY.
    timeline.Then(Playing(SoundType::SLIDE_OUT))
        .Append(cat.LocalMoveYTo(CatHiddenY, 0.25f).Ease(Ease::InBack))
        .Join(cat.ScaleYTo(1.05f, 0.15f))
        .Join(box.catPaw->LocalMoveYTo(PawRaisedY, 0.1f))
        .Insert(0.15f, cat.ScaleYTo(1, 0.1f))
        .Join(box.boxCap->FadeTo(1, 0.05f))
        .At(0.15f, box.catPaw->Bind(&Node::Hide));
    return DropCap(timeline, box, 0.2f, 0.35f);
}

// Expects the cat at CatRestY, where both entrances leave it. The second half returns it there, so
// the loop closes without a jump.
Sequence CupsAndBallCatIdleAnimation(const Box& box, Node& head, BoxCatMoodStatus mood) {
    Sequence idle(box.boxHolder);
    idle.Append(box.cat->LocalMoveYTo(CatRestY + 5, 1)).Join(HeadLanguage(head, mood, true));
    idle.Append(box.cat->LocalMoveYTo(CatRestY, 1)).Join(HeadLanguage(head, mood, false));
    return idle.Loop();
}

// The text has an alpha of its own besides the balloon's, and both start at 0 because OpenBalloon
// fades them in one after the other.
Sequence CupsAndBallCatBalloonAnimation(const Box& box, std::string text, float delay) {
    box.catBalloonText->SetText(std::move(text));
    box.catBalloonText->SetAlpha(0);
    box.catBalloonBody->SetWidth(200);
    box.catBalloon->SetAlpha(0);
    box.catBalloon->SetActive(true);
    Sequence timeline(box.boxHolder);
    return OpenBalloon(timeline, box, delay);
}

// The old words stay on the label until 0.25, when the balloon has faded and closed, and the new
// ones open with it at 0.5. The callback holds the label and the text by value, as it runs after
// this function has returned.
Sequence CupsAndBallTutorialCatBalloonAnimation(const Box& box, std::string text) {
    box.catBalloon->SetActive(true);
    Sequence timeline(box.boxHolder);
    timeline.Append(box.catBalloon->FadeTo(0, 0.15f))
        .Join(box.catBalloonText->FadeTo(0, 0.05f))
        .Join(WidenBalloon(box, 0))
        .Then(Unbound([label = box.catBalloonText, text = std::move(text)] { label->SetText(text); }));
    return OpenBalloon(timeline, box, 0.5f);
}

// The text is in full view at 0.3, and there `onPeak` runs. It then stays for 0.5 and has faded
// out at 1.05.
Sequence CupsAndBallSuccessHolderAnimation(const Box& box, const Action& onPeak) {
    box.successText->SetAlpha(0);
    box.successHolderParticle->Hide();
    box.successHolder->Show();
    return Sequence(box.boxHolder)
        .Insert(0.05f, box.successText->FadeTo(1, 0.25f))
        .At(0.2f, &BoxHaptic)
        .At(0.2f, Playing(SoundType::FW_REWARD_CLAIM))
        .At(0.2f, box.successHolderParticle->Bind(&Node::Show))
        .Then(onPeak)
        .Wait(0.5f)
        .Append(box.successText->FadeTo(0, 0.25f))
        .Hide(box.successHolder);
}

Sequence CupsAndBallFailHolderAnimation(const Box& box) {
    box.failHolder->Show();
    Sequence timeline(box.boxHolder);
    timeline.At(0.25f, &BoxHaptic).At(0.25f, Playing(SoundType::ENDGAME_FAILPOPUP));
    // PopMark sets the scale to 0 at once, so neither mark shows before its time although the
    // holder is already visible.
    PopMark(timeline, *box.failIcon, 0.25f);
    PopMark(timeline, *box.failText, 0.3f);
    return timeline.Hide(box.failHolder);
}

void BoxHaptic() {
    Haptics().CatFindHaptic();
}

} // namespace lanternook
