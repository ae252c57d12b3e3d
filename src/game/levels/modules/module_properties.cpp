/*
 * Ties the names of the scene's fields to the members that logic modules and controllers read, so
 * renaming a string here also means renaming it in the scene data.
 */
#include "game/levels/modules/module_properties.h"

#include "engine/scene/fields.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"

namespace lanternook {

void GameLogicMonoProperties::Describe(Fields& fields) {
    fields("wrongItemPrefab", wrongItemPrefab);
    fields("wrongItemParent", wrongItemParent);
    fields("findCatParticlePrefab", findCatParticlePrefab);
    fields("findCatParticleParent", findCatParticleParent);
    fields("coloredHintItemPrefab", coloredHintItemPrefab);
    fields("rocketPrefab", rocketPrefab);
    // The two rocket nodes are optional, unlike `rocketPrefab`, so code that uses them has to
    // allow for null.
    fields.Optional("rocketParent", rocketParent);
    fields.Optional("rocketAnimationHolderTransform", rocketAnimationHolderTransform);
    fields("snowParticleObject", snowParticleObject);
    fields("rainParticleObject", rainParticleObject);
    fields("leavesParticleObject", leavesParticleObject);
    fields("goalScrollView", goalScrollView);
}

// A constant with internal linkage that nothing here refers to: it does its work by being
// constructed at start-up.
const ComponentTypes<GameLogicMonoProperties> Types;

} // namespace lanternook
