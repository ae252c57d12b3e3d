#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class RewardTrackView;

struct HardLevelEventPopupProperties {
    /// Runs at the tap, while the popup is still closing.
    Action playAction;
    /// After every close.
    Action hardLevelEventButtonAction;
    /// After a close that starts no level.
    Action closeAction;
    /// After the epic cat's card has closed.
    Action collectionCatMovementAnimationAction;
};

struct HardLevelEventPopupView {
    Ref<RewardTrackView> rewardTrack;
    Ref<Node> timeIcon;
    Ref<Node> pepperIcon;
    Ref<Node> tickIcon;
    Ref<ZorlaTMPText> contextText;
    Ref<ZorlaTMPText> confirmButtonText;

    void Describe(Fields& fields);
};

/// The way into the weekly event: it shows the track, pays out its tiers and starts the next level.
class HardLevelEventPopup final : public Popup<HardLevelEventPopupView, HardLevelEventPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnClosingAnimationComplete() override;
    void ConfirmButtonOnClick();
    void Claim(int tier);

    bool _isCloseActionActivated = true;
};

} // namespace lanternook
