/*
 * Waits one frame after each background zoom and then has the level info draw the click areas
 * again.
 */
#pragma once

#include "game/foundation/runtime/coroutine_manager.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Redraws the cats' click areas, which a zoom changes.
class IngameAdminFeatures final : public LevelController {
public:
    explicit IngameAdminFeatures(GameLogicModuleProperties properties) : LevelController(std::move(properties)) {
        On<BackgroundZoomedEvent>(
            Bind([this] { CoroutineManager::DelayOneFrame(Bind(&IngameAdminFeatures::Redraw)); }));
    }

private:
    void Redraw() {
        // Checked when the delayed call runs and not when the zoom happens, since a frame lies
        // between the two. Without level info nothing is drawn.
        if (_levelInfo)
            _levelInfo->DisplayCatClickAreas();
    }
};

} // namespace lanternook
