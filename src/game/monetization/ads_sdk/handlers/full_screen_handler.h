#pragma once

#include "engine/core/routine.h"
#include "game/foundation/events/subscriptions.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/handlers/ads_callbacks.h"
#include "game/monetization/ads_sdk/handlers/slot_map.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_runtime_info.h"
#include "game/monetization/ads_sdk/units/ad_unit_service.h"

namespace lanternook {

/// Loads and shows the units of one full-screen format. It knows what each loaded ad would pay, tries failed loads
/// again, moves the format along its ladder, and reports every step before it tells the game.
class FullScreenHandler final : public Object {
public:
    /// `loadAll` starts the format's loads afresh, by its floor logic.
    FullScreenHandler(AdType type, AdUnitService& units, Ref<AdUnitStateDebugger> monitor, Action loadAll);
    /// Forgets every unit and stops listening to the ad service. Retries already waiting still run.
    void Reset();

    /// Skips a unit that is missing, ready or loading, and a rung while another is loading or loaded.
    void Load(const AdUnit* unit);
    bool IsReady(const AdUnit* unit) const;
    void Show(const AdUnit& unit);

    /// The loaded unit that pays most, or the high-floor one if it does not say what it pays.
    const AdUnit* GetHighValueAdRevenueAdUnit(const AdUnit* highFloorUnit) const;
    /// After a no-floor ad a loaded rung, and otherwise the loaded unit that pays most.
    const AdUnit* GetHighValueAdUnitOnIncrementalLogic(const AdUnit* currentRung) const;

    AdsCallbacks callbacks;

private:
    struct Price {
        std::string adUnitId;
        double cpm = 0;
    };

    void OnLoaded(const std::string& id, const AdInfo& ad);
    void OnLoadFailed(const std::string& id, const AdError& error);
    void OnDisplayed(const std::string& id, const AdInfo& ad);
    void OnClicked(const std::string& id, const AdInfo& ad);
    void OnHidden(const std::string& id, const AdInfo& ad);
    void OnDisplayFailed(const std::string& id, const AdError& error, const AdInfo& ad);
    void OnRevenuePaid(const std::string& id, const AdInfo& ad);
    void OnReceivedReward(const std::string& id, const AdReward& reward, const AdInfo& ad);

    void RetryOrDrop(const AdUnit& unit, int attempt, float delay);
    void Drop(const std::string& id);
    Routine RetryLoadAfterDelay(std::string id, int attempt, float delay);
    Routine StartNewLoadProcessAfterDelay(std::string id, float delay);
    void MoveLadderAfter(const std::string& id, double cpm);

    bool IsRung(const std::string& id) const;
    /// The id of the first ladder unit there, or an empty one.
    std::string FirstRungIn(const SlotMap<double>& map) const;
    /// Whether a load of this unit must wait: it is a rung, and another is loading or loaded.
    bool CheckIncrementalFloorLoadProcess(const AdUnit& unit) const;
    bool IsSuperseded(const std::string& id) const;
    /// The best of `toBeat` and the loaded ads.
    Price BestPrice(Price toBeat) const;

    void Mark(const AdUnitMark& mark) const;
    /// The event is named after the format: "rewarded_" + `step`.
    void Report(std::string_view step, const AnalyticsParameters& parameters) const;

    AdType _type;
    AdUnitService& _units;
    Ref<AdUnitStateDebugger> _monitor;
    Action _loadAll;
    Subscriptions _subscriptions;
    /// In real time, from a unit's request until it loads or is dropped, retries included.
    SlotMap<double> _loadStartTimes;
    SlotMap<int> _failCountBeforeLoad;
    /// Of the ads that are loaded and not yet displayed.
    SlotMap<double> _adRevenueCache;
    const AdUnit* _lastSeenAdUnit = nullptr;
};

using HalvoInterstitial = FullScreenHandler;
using HalvoRewarded = FullScreenHandler;

} // namespace lanternook
