#pragma once

#include "engine/core/delegate.h"
#include "engine/data/ordered_map.h"

#include <cstdint>
#include <variant>

namespace lanternook {

/// Only texts, `int`s and real numbers reach analytics. The other kinds show in the log line alone.
using AnalyticsValue = std::variant<std::monostate, std::string, int, float, double, bool, std::int64_t>;
using AnalyticsParameters = OrderedMap<AnalyticsValue>;

/// One ad impression and what it earned.
struct AdImpressionEventData {
    std::string AdUnitId;
    std::string NetworkName;
    std::string AdRevenuePlacement;
    double Value = 0;
    std::string Currency;
    std::string AdFormat;
    std::string InterstitialSource;
    std::string RewardedSource;
    std::string WaterfallName;
    std::string CumulativeRevenue;
};

/// The SDK's door to analytics. An event goes to the backend, with the player's level first and its texts in lower
/// case, and also to the attribution service if its name has a token. Until analytics is ready, events are cached
/// instead.
class HalvoAnalytics {
public:
    /// What the SDK needs to ask the game.
    struct Sources {
        Delegate<int()> GetLevel;
        Delegate<bool()> GetFirebaseInitialized;
        /// Empty for an event that has no token.
        Delegate<std::string(const std::string& eventName)> GetAdjustEventToken;
    };

    static void Initialize(Sources sources);
    /// Events are cached again until the next `Initialize`.
    static void Reset();

    static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
    static void SendCachedEvents();

    static void SendLevelStarted(const AnalyticsParameters& parameters);
    static void SendLevelFailed(const AnalyticsParameters& parameters);
    /// At a milestone level, also sends that it was reached.
    static void SendLevelCompleted(const AnalyticsParameters& parameters);
    static void SendButtonClicked(const std::string& buttonName, const AnalyticsParameters& parameters = {});
    static void SendIAPEvent(const std::string& eventName, const std::string& productId,
                             const std::string& defaultPrice);
    static void SendAdImpressionEvent(const AdImpressionEventData& impression);
    /// The times are in seconds.
    static void SendSdkInitialized(const std::string& eventName, float startTime, float endTime);
};

} // namespace lanternook
