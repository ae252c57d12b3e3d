#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

class CatHolderScript;

/// A small copy of a cat just won appears beside the collection button and hops in. Made for one flight.
class CatCollectionMovementAnimation : public IAnimation {
public:
    CatCollectionMovementAnimation(const CatHolderScript& holder, Sprite catSprite, Vec2 targetPosition);

    void Prepare() override;
    void Animate() override;

private:
    void Land();

    Ref<Node> _original;
    Ref<Node> _parent;
    Sprite _catSprite;
    Vec2 _targetPosition;
    Ref<Image> _catImage;
};

/// The same hop, which also lights and punches the button.
class CatClaimCollectionMovementAnimation final : public CatCollectionMovementAnimation {
public:
    CatClaimCollectionMovementAnimation(const CatHolderScript& holder, Sprite catSprite, Node& collectionButton,
                                        Node& collectionButtonParticle);

    void Animate() override;

private:
    Ref<Node> _collectionButton;
    Ref<Node> _collectionButtonParticle;
};

} // namespace lanternook
