#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class CatHolderScript;
class Image;

/// Covers the picture while a normal level starts, and shows the cat that the player is working towards.
class LevelStartPanel final : public Component {
public:
    /// Its background's alpha while it covers the screen. The home screen closes onto the same.
    static constexpr float CoverAlpha = 252.f / 255;

    void Initialize();
    void CloseCatHolder();
    void ResetCatHolder();

    void Describe(Fields& fields) override;

    Ref<Image> levelStartPanelBackground;

private:
    Ref<CatHolderScript> _catHolder;
};

} // namespace lanternook
