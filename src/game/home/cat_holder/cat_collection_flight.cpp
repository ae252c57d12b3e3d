/*
 * Flies a small clone of the holder's cat picture onto the collection button. `Prepare` makes the
 * clone, invisible and to the right of the target; `Animate` fades it in, hops it along a curve
 * and destroys it on landing, so each `Animate` needs its own `Prepare` first. The claim variant
 * runs the same flight beside a second sequence on the button. The two sequences are tied together
 * only by the time constants at the top.
 */
#include "game/home/cat_holder/cat_collection_flight.h"

#include "engine/core/screen.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/util/geometry.h"
#include "game/home/cat_holder/cat_holder_script.h"

namespace lanternook {
namespace {

// These two also time the button's sequence, so its particle shows as the hop begins at 0.5 s and
// the button punches at 0.75 s, as the cat lands.
constexpr float TakeOffTime = 0.5f;
constexpr float HopDuration = 0.25f;

/// How far from the button the cat appears, and how high it aims.
float HopSize() {
    return Screen::IsPortrait() ? 200 : 100;
}

} // namespace

CatCollectionMovementAnimation::CatCollectionMovementAnimation(const CatHolderScript& holder, Sprite catSprite,
                                                               Vec2 targetPosition)
    : _original(holder.View().Cat()), _parent(holder.GetNode().Parent()), _catSprite(std::move(catSprite)),
      _targetPosition(targetPosition) {}

void CatCollectionMovementAnimation::Prepare() {
    Node& cat = _original->Clone(_parent);
    _catImage = cat.GetComponent<Image>();
    _catImage->sprite = _catSprite;
    _catImage->SetNativeSize();
    _catImage->SetAlpha(0);
    _catImage->maskable = false;
    cat.SetScale(0.2f);
    cat.SetPosition(_targetPosition + Vec2{HopSize(), 0});
}

void CatCollectionMovementAnimation::Animate() {
    Node& cat = _catImage->GetNode();
    const Vec2 start = cat.Position();
    // The peak is the curve's control point, not a point on it: in portrait it lies 200 above the
    // start, yet the cat rises only 100, since start and target share one height.
    const Vec2 peak{(start.x + _targetPosition.x) / 2, start.y + HopSize()};
    const std::vector<Vec2> path = AnimationCurvePointGenerator::GetQuadraticBezierPoints(start, peak, _targetPosition);
    Sequence(cat)
        .Append(_catImage->FadeTo(1, 0.15f))
        .Join(cat.PunchScale(0.1f, TakeOffTime))
        .Append(cat.FollowPath(path, HopDuration).Ease(Ease::InOutQuad))
        .Join(cat.RotateTo(-18.68f, HopDuration))
        .Then(Bind(&CatCollectionMovementAnimation::Land))
        .Then(_onComplete);
}

void CatCollectionMovementAnimation::Land() {
    Haptics().RewardButtonHaptic();
    _catImage->GetNode().Destroy();
}

CatClaimCollectionMovementAnimation::CatClaimCollectionMovementAnimation(const CatHolderScript& holder,
                                                                         Sprite catSprite, Node& collectionButton,
                                                                         Node& collectionButtonParticle)
    : CatCollectionMovementAnimation(holder, std::move(catSprite), collectionButton.Position()),
      _collectionButton(collectionButton), _collectionButtonParticle(collectionButtonParticle) {}

void CatClaimCollectionMovementAnimation::Animate() {
    CatCollectionMovementAnimation::Animate();
    _collectionButtonParticle->Hide();
    Sequence(_collectionButton)
        .Wait(TakeOffTime)
        .Show(_collectionButtonParticle)
        .Wait(HopDuration)
        .Append(_collectionButton->PunchScale(0.25f, 0.25f));
}

} // namespace lanternook
