/*
 * Recolours the scene through one method, SetNightMode, which runs when the mode changes and again
 * for each created level.
 */
#include "game/levels/feedback/theme_manager.h"

#include "engine/world/camera.h"
#include "game/foundation/constants.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

ThemeManager::ThemeManager(Ref<Graphic> levelEndBackground) : _levelEndBackground(std::move(levelEndBackground)) {
    _subscriptions.Add<NightModeChangedEvent>(Bind(&ThemeManager::SetNightMode));
    _subscriptions.Add<LevelCreatedEvent>(Bind([this](const LevelCreatedEventParameters& level) {
        // Stored first, because SetNightMode reads the level from here.
        _levelInfo = level.levelInfo;
        SetNightMode();
    }));
}

void ThemeManager::SetNightMode() const {
    // The setting can change before there is a level; the tint then follows with the level's
    // creation.
    if (!_levelInfo)
        return;
    const Color tint = BackgroundTint();
    if (_levelEndBackground)
        _levelEndBackground->SetColor(tint);
    Camera::Main().backgroundColor = tint;
    _levelInfo->spriteRenderer->SetColor(tint);

    const Color catTint = BackgroundTint(Color::Hex(0xffffff));
    for (const Ref<Cat>& cat : _levelInfo->catDict) {
        // A found cat is handed to CatFound instead of having the plain tint written to its
        // sprite.
        if (cat->IsFound())
            cat->CatFound();
        else
            cat->catSpriteRenderer->SetColor(catTint);
    }
}

} // namespace lanternook
