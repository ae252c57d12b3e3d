#pragma once

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/monetization/ads/ad_events.h"

namespace lanternook {

class AdManager;
class InterstitialManager;

/// The two interstitials that no screen asks for: one in the middle of a long level, and one for a player who has been
/// away. It does nothing until there are interstitials.
class InterstitialBreaks final : public Object {
public:
    explicit InterstitialBreaks(AdManager& ads);

    void SetInterstitialManager(Ref<InterstitialManager> interstitials) { _interstitials = std::move(interstitials); }
    void OnLevelCreated() { _isInGameInterstitialShownOnSameLevel = false; }

private:
    void OnCatFound(const CheckInLevelInterstitialEventParameters& find);
    void OnFocusLost();
    void OnFocusGained();
    Routine LoadingPanelActionForInGameInterstitial(Ref<Cat> cat);
    Routine LoadingPanelActionForBackgroundInterstitial();

    Ref<AdManager> _ads;
    Ref<InterstitialManager> _interstitials;
    DateTime _awaySince;
    bool _isInGameInterstitialShownOnSameLevel = false;
};

} // namespace lanternook
