#pragma once

#include "game/level_ui/hud/hud_part.h"
#include "game/monetization/ads/ad_events.h"

namespace lanternook {

class TimeIncreaseAnimation;

/// The ways on from a failed level, for the fail popups of every kind of game. A kind's subclass listens for its
/// fails, and opens its popups with these for their actions.
class FailFlow : public HudPart {
public:
    using HudPart::HudPart;

protected:
    /// What a video adds to a level whose time has run out.
    struct ExtraTime {
        int seconds = 0;
        RewardVideoSourceType source = RewardVideoSourceType::NONE;
        /// Tells the kind's timer.
        Action announce;
        float backgroundAlpha = 0.95f;
    };

    /// Keep the cat counter, and the timer too, in sight above the popup.
    void LiftCatCounter() const;
    void LiftCounters() const;
    void LowerCounters() const;

    void Retry(bool isInterstitialDue) const;
    void WatchToContinue(RewardVideoSourceType source);
    /// Once the video has paid: `closePopup`, the player's claim, a countdown, and the level runs again.
    void WatchForExtraTime(const ExtraTime& extraTime, const Action& closePopup);

private:
    void OfferExtraTime(const ExtraTime& extraTime);
    void CountDownToRevival(const ExtraTime& extraTime) const;

    std::shared_ptr<TimeIncreaseAnimation> _timeIncreaseAnimation;
};

} // namespace lanternook
