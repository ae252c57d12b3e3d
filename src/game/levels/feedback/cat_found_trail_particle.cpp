/*
 * Tweens a pooled node to a target point while its particle system plays, then calls back.
 * Initialize has to run before each StartAnimation with new values, as the target and callback are
 * read only there.
 */
#include "game/levels/feedback/cat_found_trail_particle.h"

#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<CatFoundTrailParticle> Types;

} // namespace

void CatFoundTrailParticle::Initialize(const Action& onComplete, Vec2 targetPosition) {
    _onComplete = onComplete;
    _targetPosition = targetPosition;
}

void CatFoundTrailParticle::StartAnimation() {
    _particleSystem->Play();
    GetNode().MoveTo(_targetPosition, _animTimeInSeconds).Ease(Ease::InOutCubic).OnComplete(_onComplete);
}

void CatFoundTrailParticle::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem);
    fields("animTimeInSeconds", _animTimeInSeconds);
}

} // namespace lanternook
