/*
 * Listens for two events: a created level fills the strip, and a found cat is passed on to it
 * along with whether it was the last.
 */
#include "game/level_ui/goal_strip/glimmerly_top_controller.h"

#include "game/level_ui/goal_strip/goal_scroll_view.h"

namespace lanternook {

GlimmerlyTopController::GlimmerlyTopController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    On<LevelCreatedEvent>(Bind([this] { SceneParts().goalScrollView->Initialize(*_levelInfo); }));
    On<CatFoundEvent>(Bind([this](const CatFoundEventParameters& find) {
        // Null once the old goals have been dropped, and a find is then ignored.
        if (_levelInfo)
            SceneParts().goalScrollView->ScrollToIndex(*find.cat, find.isLastCat);
    }));
}

} // namespace lanternook
