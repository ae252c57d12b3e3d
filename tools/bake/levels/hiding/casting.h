#pragma once

#include "bake/levels/catalogue.h"
#include "bake/levels/hiding/cover.h"

namespace bake::levels {

/// Gives each placed cat a look of its own. In harder levels more of them match what is around them in `picture`.
std::vector<CatLook> Cast(const std::vector<Placement>& cats, const Image& picture, const LevelPlan& plan, Dice& dice);

} // namespace bake::levels
