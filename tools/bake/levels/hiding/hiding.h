#pragma once

#include "bake/levels/catalogue.h"
#include "bake/levels/hiding/cover.h"

namespace bake::levels {

struct Hiding {
    std::vector<Placement> cats; ///< In id order.
    std::vector<Placement> decoys;
};

/// Chooses which of a scene's slots are taken, and how. Every choice is fair: enough of the cat shows, it can be
/// reached, and it is clear of other cats and of moving parts. Throws if the scene offers too few such places.
Hiding Hide(const ScenePen& scene, const LevelPlan& plan, Dice& dice);

} // namespace bake::levels
