#pragma once

#include "game/foundation/popups/popup.h"

namespace lanternook {

/// Says when the player may be asked for a rating, and runs the store's review.
struct RateUsReviewManager {
    static bool IsPopupShownAvailable();
    /// Exactly one of the two runs. After a success the player is never asked again.
    static void RateUs(const Action& successCallback, const Action& negativeCallback);
};

struct RateUsPopupView {
    void Describe(Fields& fields) { fields("starObjects", starObjects); }

    /// The lit stars.
    std::vector<Ref<Node>> starObjects;
};

struct RateUsPopupProperties {
    Action closeAction;
};

/// Asks for one to five stars, and takes a player who gives all five to the store's review. It remembers the stars.
class RateUsPopup final : public Popup<RateUsPopupView, RateUsPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnClosingAnimationComplete() override { _properties.closeAction(); }

    void OnStarClicked(int starCount);
    void OnConfirmButtonClicked();

    int _currentClickedStar = 0;
};

} // namespace lanternook
