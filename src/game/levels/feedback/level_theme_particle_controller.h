#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Lets snow, rain or leaves fall over the levels that the remote configuration lists when the run begins.
class LevelThemeParticleController final : public LevelController {
public:
    explicit LevelThemeParticleController(const GameLogicModuleProperties& properties);

private:
    void AddWeather(const std::vector<std::string>& levelIds, const Prefab& weather) const;
};

} // namespace lanternook
