#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lanternook {

class ZorlaButton;

enum class LevelButtonLook { Normal, Legendary, Hard, Timer };

/// Beside the big button that starts a level: its colour, its label and the cat behind it tell what kind of level.
class LevelButton final : public Component {
public:
    /// Dresses it for the stored level.
    void ShowNextLevel();
    void Show(LevelButtonLook look, std::string label);
    LevelButtonLook Look() const { return _look; }

    void Describe(Fields& fields) override;

    Ref<Node> hardLevelCatFace;
    Ref<Node> hardLevelCatPawHolder;
    Ref<Node> timerLevelCatFace;
    Ref<Node> timerLevelCatPawHolder;

private:
    Ref<ZorlaButton> _button;
    /// In the order of the looks.
    std::vector<Sprite> _backgrounds;
    LevelButtonLook _look = LevelButtonLook::Normal;
};

} // namespace lanternook
