#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class CupsAndBallCatFaceController;
class RewardTrackView;

struct CupsAndBallFailPopupView {
    void Describe(Fields& fields);

    Ref<RewardTrackView> rewardTrack;
    Ref<CupsAndBallCatFaceController> face;
};

struct CupsAndBallFailPopupProperties {
    Action giveUpAction;
    /// Is handed the way to close the popup, for when the video has paid.
    Delegate<void(const Action& closePopup)> watchAction;
};

/// The cat's last plea before the player gives up: how far the run got, and a video for one more life.
class CupsAndBallFailPopup final : public Popup<CupsAndBallFailPopupView, CupsAndBallFailPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void GiveUpButtonOnClick();
    void WatchButtonOnClick();
};

} // namespace lanternook
