/*
 * Plays a gain as one timed sequence: items pop up beside the button, hop into it one after
 * another, and the ring then fills. Prepare puts the text and the ring into their starting state,
 * and Animate lays out the whole timeline, with InsertItem adding the steps of a single item. All
 * times derive from the same gaps and the flight duration, so the shared steps in Animate and the
 * steps of each item have to be computed alike.
 */
#include "game/home/feature_button/gain_flight_animation.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/util/geometry.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

constexpr float AppearanceGap = 0.1f;
constexpr float FlightGap = 0.2f;
constexpr float FlightDuration = 0.25f;
constexpr float HopHeight = 200;
constexpr float LandingTilt = -18.68f;

void FeelLanding() {
    PlaySound(SoundType::ITEM_COLLECT);
    Haptics().RewardButtonHaptic();
}

} // namespace

void GainFlightView::Describe(Fields& fields) {
    fields("animationItemParent", animationItemParent);
    fields("animationBaseObject", animationBaseObject);
    fields("progressImage", progressImage);
    fields("gainAnimText", gainAnimText);
}

// The text gets alpha 0 as well as being inactive, because Animate activates it at once while its
// fade-in may start later. Its position is set anew since the flight lifts it to y 150.
void GainFlightAnimation::Prepare() {
    ZorlaTMPText& text = *_view.gainAnimText;
    text.SetActive(false);
    text.SetAlpha(0);
    text.SetText(_flight.text);
    text.GetNode().SetLocalPosition({180, 0});
    _view.progressImage->SetFill(_flight.fillBefore);
}

void GainFlightAnimation::Animate() {
    ZorlaTMPText& text = *_view.gainAnimText;
    const float flights = FlightGap * static_cast<float>(_flight.itemCount);
    // This must equal landsAt of the last item. With 3 items and a first flight at 0.4, flights is
    // 0.6 and the last landing comes at 0.4 + 0.6 - 0.2 + 0.25 = 1.05. A lasting text then leaves
    // at 1.0, a brief one at 0.4.
    const float lastLandsAt = _flight.firstFliesAt + flights - FlightGap + FlightDuration;
    const float textLeavesAt = _flight.firstFliesAt + (_flight.isTextBrief ? 0 : flights);

    Sequence sequence(_view.animationItemParent);
    sequence.Insert(_flight.textAppearsAt, text.FadeTo(1, 0.25f));
    for (int index = 0; index < _flight.itemCount; ++index)
        InsertItem(sequence, index);
    text.SetActive(true);
    text.GetNode().SetAsLastSibling();
    // A brief text is hidden even if its fade is still under way: with one item flying at 0.4, the
    // landing comes at 0.65 while the fade would last until 1.15.
    if (_flight.isTextBrief)
        sequence.At(lastLandsAt, text.GetNode().Bind(&Node::Hide));

    // Landings are 0.2 s apart but each punch of the parent lasts 0.25 s, so the punches overlap;
    // the scale is therefore brought back to 1 explicitly.
    sequence.At(lastLandsAt, _flight.onLanded)
        .Append(_view.animationItemParent->ScaleTo(1, 0.05f))
        .Insert(textLeavesAt, text.GetNode().LocalMoveYTo(150, 0.75f))
        .Insert(textLeavesAt + 0.1f, text.FadeTo(0, 0.65f))
        .Append(_view.progressImage->FillTo(_flight.fillAfter, 0.5f))
        .Hide(text.GetNode())
        .Then(_onComplete);
}

// Clones become siblings of the landing node, so its punches do not scale the items still in
// flight, and the local origin is their target.
Image& GainFlightAnimation::CreateItem(int index) const {
    Node& item = _view.animationBaseObject->GetNode().Clone(_view.animationItemParent->Parent());
    item.SetScale(item.Scale() * 0.75f);
    item.SetLocalPosition({Random::Shared().Float(170, 230), Random::Shared().Float(-55, 55)});
    item.Show();

    auto& image = item.GetComponent<Image>();
    image.SetAlpha(0);
    // A list that is not empty needs a sprite for each index below itemCount, as at() throws
    // beyond its end.
    if (!_flight.sprites.empty())
        image.sprite = _flight.sprites.at(index);
    return image;
}

void GainFlightAnimation::InsertItem(Sequence& sequence, int index) const {
    Image& image = CreateItem(index);
    Node& item = image.GetNode();
    // From (200, 50) the middle control point is (100, 250) and the end (0, 0). The curve is only
    // drawn towards the control point: halfway it is at y 137.5.
    const Vec2 from = item.LocalPosition();
    const auto path =
        AnimationCurvePointGenerator::GetQuadraticBezierPoints(from, {from.x / 2, from.y + HopHeight}, {});
    const float appearsAt = _flight.firstAppearsAt + AppearanceGap * static_cast<float>(index);
    const float fliesAt = _flight.firstFliesAt + FlightGap * static_cast<float>(index);
    const float landsAt = fliesAt + FlightDuration;

    // The fade-out covers the last 0.1 s of the flight, so the item is already invisible when it
    // is destroyed.
    sequence.Insert(appearsAt, item.PunchScale(0.25f, 0.5f, {.vibrato = 1}))
        .Insert(appearsAt, image.FadeTo(1, 0.15f))
        .Insert(fliesAt, item.FollowLocalPath(path, FlightDuration).Ease(Ease::InOutQuad))
        .Insert(fliesAt, item.RotateTo(LandingTilt, FlightDuration))
        .Insert(landsAt - 0.1f, image.FadeTo(0, 0.1f))
        .At(landsAt, &FeelLanding)
        .At(landsAt, item.Bind(&Node::Destroy))
        .Insert(landsAt, _view.animationItemParent->PunchScale(0.25f, 0.25f, {.vibrato = 1}));
}

} // namespace lanternook
