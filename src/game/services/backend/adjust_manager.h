#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

struct AttributionInfo;

/// The player is now credited to another campaign.
struct AdjustAttributionChangedEvent : EventKey<> {};

/// Starts the attribution service, which holds its first session back until the player's consent is known, and keeps
/// the name of the campaign that brought the player.
class AdjustManager {
public:
    AdjustManager();

    bool IsAdjustInitialized() const { return _isAdjustInitialized; }
    /// Called when the consent step has ended. Also passes the attribution on to analytics.
    void SetUserConsent(bool hasConsent);

    static void AttributionChangedDelegate(const AttributionInfo& attribution);

private:
    bool _isAdjustInitialized = false;
};

} // namespace lanternook
