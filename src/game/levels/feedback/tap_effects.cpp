/*
 * Plays short pooled effects in answer to events: confetti on a found cat, a shaking mark at a
 * wrong move. Each controller owns an EffectPool and hands it the cat or the point. The pool calls
 * Play on a component with a callback that takes it back, so Play has to end in onComplete, or the
 * component stays checked out until TakeAllBack.
 */
#include "game/levels/feedback/tap_effects.h"

#include "engine/scene/fields.h"
#include "game/foundation/util/zorla_utils.h"

namespace lanternook {

void PoolableFindCatParticle::Play(const Cat& cat, const Action& onComplete) {
    const Rect bounds = cat.fullSpriteRenderer->Bounds();
    // With the default fields, an area of 8.75 lies halfway between 2.5 and 15, which gives a
    // spread of 1.5.
    const float size = InverseLerp(_itemSizeMinThreshold, _itemSizeMaxThreshold, bounds.Width() * bounds.Height());
    Spread(Lerp(1.f, _shapeRadiusMultiplier, size));

    GetNode().SetParent(cat.GetNode(), false);
    GetNode().SetScale(_defaultScale);
    _mainParticle->Clear();
    GetNode().SetLocalPosition({});
    _mainParticle->Play();
    // This wait alone decides when the burst goes back to the pool, however long its particles are
    // set to live.
    Sequence(this).Wait(1).OnComplete(onComplete);
}

void PoolableFindCatParticle::Reset() {
    Spread(1);
    GetNode().SetScale(1);
}

// Works from the radii stored at loading, not the current ones, so repeated plays do not multiply
// up.
void PoolableFindCatParticle::Spread(float factor) {
    _confettiParticle->shapeRadius = _confettiRadius * factor;
    _confettiSmallParticle->shapeRadius = _confettiSmallRadius * factor;
}

// Has to run before the first Spread, which would otherwise set both radii to 0.
void PoolableFindCatParticle::OnLoaded() {
    _confettiRadius = _confettiParticle->shapeRadius;
    _confettiSmallRadius = _confettiSmallParticle->shapeRadius;
}

void PoolableFindCatParticle::Describe(Fields& fields) {
    fields("mainParticle", _mainParticle);
    fields("confettiParticle", _confettiParticle);
    fields("confettiSmallParticle", _confettiSmallParticle);
    fields("itemSizeMinThreshold", _itemSizeMinThreshold);
    fields("itemSizeMaxThreshold", _itemSizeMaxThreshold);
    fields("shapeRadiusMultiplier", _shapeRadiusMultiplier);
    fields("defaultScale", _defaultScale);
}

void PoolableWrongItem::Play(Vec2 position, const Action& onComplete) {
    GetNode().SetScale(ZorlaUtils::ForOrientation(1));
    GetNode().SetPosition(position);
    // The last play faded the sprite to 0, and Reset puts back only the position.
    _spriteRenderer->SetAlpha(1);
    // A full run takes 0.6 seconds: 0.2 of shaking, 0.3 of rest and 0.1 of fading.
    Sequence(this)
        .Append(GetNode().ShakePosition(0.2f, 0.2f, {.vibrato = 36}).Ease(Ease::OutSine))
        .Wait(0.3f)
        .Append(_spriteRenderer->FadeTo(0, 0.1f).Ease(Ease::InSine))
        .OnComplete(onComplete);
}

void PoolableWrongItem::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer);
}

const ComponentTypes<PoolableFindCatParticle, PoolableWrongItem> Types;

FindCatParticleController::FindCatParticleController(const GameLogicModuleProperties& properties)
    : LevelController(properties), _bursts(New<EffectPool<PoolableFindCatParticle>>(
                                       SceneParts().findCatParticlePrefab, SceneParts().findCatParticleParent)) {
    OnAnyFind(Bind([this](const CatFoundEventParameters& find) { _bursts->Play(*find.cat); }));
    // The old picture lasts until the end of this frame, and would take the bursts on its cats with it.
    On<LevelCreatedEvent>(Bind([this] { _bursts->TakeAllBack(); }));
    _subscriptions.OnClear(Bind([this] { _bursts->Destroy(); }));
}

WrongMoveController::WrongMoveController(const GameLogicModuleProperties& properties)
    : LevelController(properties),
      _marks(New<EffectPool<PoolableWrongItem>>(SceneParts().wrongItemPrefab, SceneParts().wrongItemParent)) {
    On<WrongMoveEvent>(Bind([this](const WrongMoveEventProperties& move) { _marks->Play(move.targetPosition); }));
    _subscriptions.OnClear(Bind([this] { _marks->Destroy(); }));
}

} // namespace lanternook
