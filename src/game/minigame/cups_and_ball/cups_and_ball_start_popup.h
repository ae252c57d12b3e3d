#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

struct CupsAndBallStartPopupView {
    void Describe(Fields& fields);

    Ref<ZorlaButton> closeButton;
    Ref<ZorlaButton> skipButton;
    Ref<ZorlaButton> playButton;
};

struct CupsAndBallStartPopupProperties {
    Action playAction;
    /// Closing the popup counts as skipping too.
    Action skipAction;
};

/// Offers cups and ball when a level's end brings the reward bar to a place that holds it.
class CupsAndBallStartPopup final : public Popup<CupsAndBallStartPopupView, CupsAndBallStartPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void PlayButtonOnClick();
    void SkipButtonOnClick();
};

} // namespace lanternook
