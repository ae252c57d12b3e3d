/*
 * Runs one goal's cell from waiting, through the found cat's flight and landing, to shrinking and
 * closing. Cells are reused, so initializing one first clears whatever its last goal left behind.
 * The phase records how far it has come and keeps hints off a landed cell. Tweens are grouped by
 * owner: the card's pulse and the closing belong to the cell, while the particle and the hint's
 * resizing have owners of their own and are stopped separately.
 */
#include "game/level_ui/goal_strip/goal_cell.h"

#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/level_ui/goal_strip/goal_flight.h"
#include "game/level_ui/goal_strip/nice_text_animation.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"

#include <algorithm>

namespace lanternook {
namespace {

const ComponentTypes<GlimmerlyTopGoalObject> Types;

constexpr float PulseStep = 0.1f;
constexpr Color Flash = Color::Hex(0xC0F6FF);
constexpr float ClosedScale = 0.3f;

} // namespace

void GlimmerlyTopGoalObject::OnLoaded() {
    // The size and place from the scene are remembered before anything changes them; all later
    // sizes are multiples of this one, and the praise returns to this place.
    _defaultSize = _goalObjectRectTransform->SizeDelta();
    _niceTextPosition = _niceText->GetNode().AnchoredPosition();
    _niceTextAnimation = New<NiceTextAnimation>(_niceText);
}

void GlimmerlyTopGoalObject::Initialize(const GoalSpriteData& goal, Node& overlay) {
    Clear();
    _id = goal.Id;
    _overlay = overlay;
    // Set before the highlight is reset below, which does nothing on a landed cell.
    _phase = Phase::Waiting;
    _canShowNiceText = true;

    _goalImage->sprite = goal.Sprite;
    _goalImage->SetColor(White);
    _goalImage->GetNode().SetScale(1);
    _goalImage->GetNode().SetRotation(goal.RotationZ);
    _goalObjectRectTransform->SetScale(1);
    _tickObject->SetScale(1);
    _tickObject->Hide();
    _spreadParticle->Hide();
    // Also brings back the default background and full size, which the last find replaced and
    // shrank.
    SetHintHighlight(false, 0);
    SetActive(true);
}

void GlimmerlyTopGoalObject::Clear() {
    if (_flight)
        _flight->Abandon();
    KillTweens(this);
    StopNiceTextAnimation();
    _phase = Phase::Closed;
    SetActive(false);
}

void GlimmerlyTopGoalObject::GoalFound(const Cat& cat, bool isLastCat, Action onCellClosed,
                                       const std::optional<Landing>& elsewhere) {
    _phase = Phase::Flying;
    _isLastCat = isLastCat;
    _onCellClosed = std::move(onCellClosed);

    // Without a landing elsewhere, the cat flies to this cell's own image and sets off its own
    // particle.
    const Landing landing = elsewhere.value_or(Landing{_goalImage->GetNode(), _spreadParticle});
    _flight = _flightPrefab.Instantiate<GlimmerlyTopGoalAnimationObject>(_overlay);
    _flight->InitializeAnimationObject(_goalImage->sprite, *landing.target, *cat.fullSpriteRenderer,
                                       _goalImage->GetNode().Rotation(),
                                       Bind(&GlimmerlyTopGoalObject::GoalFoundUIAnimation, landing.particle));
}

void GlimmerlyTopGoalObject::GoalFoundUIAnimation(const Ref<Node>& particle) {
    _phase = Phase::Landed;
    PlaySound(SoundType::SUBSCRIPTION_POPUP_OPEN);
    // It swells over both its neighbours.
    GetNode().SetAsLastSibling();
    _backgroundImage->sprite = _foundBackgroundSprite;
    // The counter's particle may still be on from the cat before.
    KillTweens(particle);
    particle->Hide();
    // Owned by the particle, not the cell: the cell closes about 0.65 seconds after the landing,
    // before these 0.75 are over.
    Sequence(particle).Show(particle).Wait(0.75f).Hide(particle);

    Node& card = *_goalObjectRectTransform;
    Sequence(this)
        .Append(card.ScaleTo(0.7f, PulseStep))
        .Then(Bind(&GlimmerlyTopGoalObject::FinishAnimation))
        .Append(card.ScaleTo(1.3f, PulseStep))
        .Append(card.ScaleTo(1, PulseStep))
        .Join(_goalImage->ColorTo(Flash, 0.125f))
        .Append(_goalImage->ColorTo(White, 0.125f));
}

void GlimmerlyTopGoalObject::FinishAnimation() {
    Node& cat = _goalImage->GetNode();
    Sequence(this)
        .Show(_tickObject)
        .Append(_tickObject->PunchScale(0.25f, 0.25f))
        .At(0.15f, Bind(&GlimmerlyTopGoalObject::ShowNiceText))
        .Append(cat.ScaleTo(1.25f, 0.15f).Ease(Ease::OutSine))
        .Hide(_tickObject)
        .Append(cat.ScaleTo(ClosedScale, 0.15f).Ease(Ease::InOutSine))
        .Join(_goalObjectRectTransform->SizeTo(_defaultSize * ClosedScale, 0.15f).Ease(Ease::InOutSine))
        .Then(Bind(&GlimmerlyTopGoalObject::Close));
    // Fired as soon as the sequence has been set up, not at its end: listeners hear of it while
    // the cell is still open.
    GlobalBus().Fire<GoalTrailAnimationCompleteEvent>({.IsLastCat = _isLastCat});
}

void GlimmerlyTopGoalObject::Close() {
    _phase = Phase::Closed;
    SetActive(false);
    // Last, when the cell is already closed and hidden, so the callback finds it in its final
    // state.
    _onCellClosed();
}

// The praise outlasts the cell, so it moves out to the overlay; over a cell at the edge it moves in to be read whole.
void GlimmerlyTopGoalObject::ShowNiceText() {
    if (!_canShowNiceText)
        return;
    Node& text = _niceText->GetNode();
    text.SetParent(_overlay);
    _niceTextAnimation->Play();
    const Rect bounds = text.WorldRect();
    const Rect screen = _overlay->WorldRect();
    // At most one side is normally over the edge. Text from -20 on a screen starting at 0 moves 20
    // to the right; text ending 20 past the right edge moves 20 to the left; text that fits stays
    // put.
    const float shift = std::max(screen.min.x - bounds.min.x, 0.0f) - std::max(bounds.max.x - screen.max.x, 0.0f);
    text.SetPosition(text.Position() + Vec2{shift, 0});
}

// Undoes the move to the overlay. It runs at each clearing, also when no praise was shown, so it
// must work wherever the text is.
void GlimmerlyTopGoalObject::StopNiceTextAnimation() {
    _niceTextAnimation->Stop();
    _niceText->GetNode().SetParent(GetNode(), false);
    _niceText->GetNode().SetAnchoredPosition(_niceTextPosition);
}

// Switching it off also cuts short a praise that is already playing; switching it on only allows
// the next one.
void GlimmerlyTopGoalObject::SetCanShowNiceText(bool canShow) {
    _canShowNiceText = canShow;
    if (!canShow)
        StopNiceTextAnimation();
}

void GlimmerlyTopGoalObject::SetHintHighlight(bool isHighlighted, float duration, Ease ease) {
    // A landed cell wears the found background and is about to shrink, and a hint would overwrite
    // both.
    if (_phase == Phase::Landed)
        return;
    _backgroundImage->sprite = isHighlighted ? _hintBackgroundSprite : _defaultBackgroundSprite;
    const Vec2 size = isHighlighted ? _defaultSize * HintFocusScale : _defaultSize;
    // An earlier resize still running would go on pulling the card towards its old size.
    KillTweens(_goalObjectRectTransform);
    if (duration > 0)
        _goalObjectRectTransform->SizeTo(size, duration).Ease(ease);
    else
        _goalObjectRectTransform->SetSizeDelta(size);
}

void GlimmerlyTopGoalObject::Describe(Fields& fields) {
    fields("goalObjectRectTransform", _goalObjectRectTransform);
    fields("backgroundImage", _backgroundImage);
    fields("defaultBackgroundSprite", _defaultBackgroundSprite);
    fields("hintBackgroundSprite", _hintBackgroundSprite);
    fields("foundBackgroundSprite", _foundBackgroundSprite);
    fields("goalImage", _goalImage);
    fields("tickObject", _tickObject);
    fields("niceText", _niceText);
    fields("spreadParticle", _spreadParticle);
    fields("flightPrefab", _flightPrefab);
}

} // namespace lanternook
