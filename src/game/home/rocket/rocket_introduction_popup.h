#pragma once

#include "game/foundation/popups/popup.h"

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

/// Explains rockets and shows the player the ones given with it, which its offer has already stored; either of its
/// buttons only shows them flying in.
class RocketIntroductionPopup final : public Popup<RocketIntroductionPopupView, RocketIntroductionPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void ClaimButtonOnClick();
};

} // namespace lanternook
