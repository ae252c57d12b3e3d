#pragma once

#include "game/foundation/popups/popup.h"
#include "game/home/rewards/reward_info.h"

namespace lanternook {

class ZorlaTMPText;

struct RocketIntroductionPopupProperties {
    /// Where the gift flies to.
    Ref<Node> rocketClaimAnimTargetRect;
};

struct RocketIntroductionPopupView {
    void Describe(Fields& fields);

    Ref<Node> rocketImageRectTransform;
    Ref<ZorlaTMPText> infoText;
    Ref<ZorlaTMPText> amountText;
};

/// Explains rockets and gives the player some. They are given as it opens, in the same write that marks it as shown;
/// either of its buttons then only shows them flying in.
class RocketIntroductionPopup final : public Popup<RocketIntroductionPopupView, RocketIntroductionPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void ClaimButtonOnClick();

    RewardInfo _gift;
};

} // namespace lanternook
