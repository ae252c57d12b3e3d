#pragma once

#include "game/level_ui/fail/two_stage_fail_popup.h"

namespace lanternook {

using LevelTimeFailedPopupProperties = TwoStageFailPopupProperties;

/// A normal level's time has run out. The cat that peeks over the ribbon blinks, and is another on a hard level.
class LevelTimeFailedPopup final : public TwoStageFailPopup {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnDisable() override { _blinking.Kill(); }

    Ref<Image> _midHolderCatImage;
    Sprite _openedEyesCat;
    Sprite _closedEyesCat;
    Sprite _hardOpenedEyesCat;
    Sprite _hardClosedEyesCat;
    TweenHandle _blinking;
};

} // namespace lanternook
