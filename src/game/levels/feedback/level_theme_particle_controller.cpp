/*
 * Subscribes one level-created handler for each kind of weather, which puts that weather's prefab
 * under the level's background if the level's id is listed.
 */
#include "game/levels/feedback/level_theme_particle_controller.h"

#include "engine/core/strings.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

LevelThemeParticleController::LevelThemeParticleController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    const auto offer = [this](std::string_view levelIds, const Prefab& weather) {
        // The list is split once, here, so a remote value that changes later does not reach this
        // controller.
        On<LevelCreatedEvent>(Bind(&LevelThemeParticleController::AddWeather, Split(levelIds, ','), weather));
    };
    offer(Remote().SnowParticleParameter, SceneParts().snowParticleObject);
    offer(Remote().RainParticleParameter, SceneParts().rainParticleObject);
    offer(Remote().LeavesParticleParameter, SceneParts().leavesParticleObject);
}

void LevelThemeParticleController::AddWeather(const std::vector<std::string>& levelIds, const Prefab& weather) const {
    // Whole entries are compared as text, so level 1 does not match an entry of 12.
    if (std::ranges::find(levelIds, std::to_string(_levelInfo->levelId)) != levelIds.end())
        weather.Instantiate(_levelInfo->backgroundTransform);
}

} // namespace lanternook
