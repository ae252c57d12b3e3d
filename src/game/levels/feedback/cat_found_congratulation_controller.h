#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Chooses a word of praise for the last cat, and for every fifth find in a row.
class CatFoundCongratulationController final : public LevelController {
public:
    explicit CatFoundCongratulationController(const GameLogicModuleProperties& properties);

private:
    void OnCatFound(const CatFoundEventParameters& find);
    void OnWrongMove();

    int _catFoundCount = 0;
};

} // namespace lanternook
