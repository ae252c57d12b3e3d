#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// A cat rises from behind the play button and puts its paws on the edge, to announce a special level.
class PeekAnimation final : public IAnimation {
public:
    PeekAnimation(Ref<Node> catFace, Ref<Node> pawHolder)
        : _catFace(std::move(catFace)), _pawHolder(std::move(pawHolder)) {}

    void Prepare() override;
    void Animate() override;

private:
    Ref<Node> _catFace;
    Ref<Node> _pawHolder;
};

using HardLevelButtonAnimation = PeekAnimation;
using TimerLevelButtonAnimation = PeekAnimation;

} // namespace lanternook
