#include "game/level_ui/goal_strip/glimmerly_top_controller.h"

#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"

namespace lanternook {

GlimmerlyTopController::GlimmerlyTopController(const GameLogicModuleProperties& properties)
    : _strip(properties.gameLogicMonoProperties->goalScrollView) {
    _subscriptions.Add<LevelCreatedEvent>(
        Bind([this](const LevelCreatedEventParameters& level) { _strip->Initialize(*level.levelInfo); }));
    _subscriptions.Add<CatFoundEvent>(
        Bind([this](const CatFoundEventParameters& find) { _strip->ScrollToIndex(*find.cat, find.isLastCat); }));
}

} // namespace lanternook
