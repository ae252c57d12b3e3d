#pragma once

#include "engine/core/object.h"
#include "game/foundation/remote/ad_configs.h"
#include "game/monetization/ads_sdk/units/ad_unit.h"

#include <map>
#include <span>
#include <vector>

namespace lanternook {

class AdUnitStateDebugger;

/// The table of ad units: which one plays each role on this platform, and where each full-screen format stands on its
/// ladder of price floors. A unit that it hands out lasts as long as the table; null means that there is none.
class AdUnitService {
public:
    using RemoteLadder = std::span<const IncrementalAdUnitData>;

    /// content/data/HalvoSdk/HalvoAdsConfig.json; empty when that cannot be read.
    static std::vector<AdUnit> ReadAdUnits();

    AdUnitService(std::vector<AdUnit> adUnits, Ref<AdUnitStateDebugger> monitor);
    AdUnitService(const AdUnitService&) = delete;
    AdUnitService& operator=(const AdUnitService&) = delete;

    AdFloorSettings& Floors(AdType type) { return _formats[type].floors; }

    /// Looks at the units of every platform.
    const AdUnit* GetAdUnitData(const std::string& adUnitId) const;
    const AdUnit* GetAdUnitData(const std::string& adUnitId, AdUnitFloorType floorType) const;
    const AdUnit* GetAdUnit(AdType type, AdUnitFloorType role) { return _formats[type].slots[role]; }
    const AdUnit* GetBannerAdUnit() const { return _bannerAdUnit; }
    /// The current rung, or the no-floor unit when the ladder is empty.
    const AdUnit* GetIncrementalAdUnit(AdType type);
    /// False for an empty ladder. A stored position off the ladder is taken as its first rung.
    bool TryGetCurrentIncrementalAdUnit(AdType type, int& incrementalIndex, const AdUnit*& adUnit);
    std::string GetCurrentIncrementalAdUnitDebug(AdType type);

    /// Replaces both ladders, and sets each format on the rung that its recent prices point to.
    void SetRemoteAdUnits(RemoteLadder interstitial, RemoteLadder rewarded);
    bool TrySetRemoteHighFloorAdUnit(const std::string& adUnitId, AdType type);
    /// Moves a format along its ladder, now that this unit has fetched this price.
    void SetIncrementalAdUnitData(AdType type, const std::string& adUnitId, double cpm);

    // Each format's own names for the operations above.
    const AdUnit* GetInterstitialNoFloorAdUnit() { return GetAdUnit(AdType::Interstitial, AdUnitFloorType::NoFloor); }
    const AdUnit* GetInterstitialHighFloorAdUnit() {
        return GetAdUnit(AdType::Interstitial, AdUnitFloorType::HighFloor);
    }
    const AdUnit* GetInterstitialLowDeviceAdUnit() {
        return GetAdUnit(AdType::Interstitial, AdUnitFloorType::LowDevice);
    }
    const AdUnit* GetRewardedNoFloorAdUnit() { return GetAdUnit(AdType::Rewarded, AdUnitFloorType::NoFloor); }
    const AdUnit* GetRewardedHighFloorAdUnit() { return GetAdUnit(AdType::Rewarded, AdUnitFloorType::HighFloor); }
    const AdUnit* GetRewardedLowDeviceAdUnit() { return GetAdUnit(AdType::Rewarded, AdUnitFloorType::LowDevice); }
    const AdUnit* GetInterstitialIncrementalAdUnit() { return GetIncrementalAdUnit(AdType::Interstitial); }
    const AdUnit* GetRewardedIncrementalAdUnit() { return GetIncrementalAdUnit(AdType::Rewarded); }
    void SetIncrementalInterstitialAdUnitData(const std::string& adUnitId, double cpm) {
        SetIncrementalAdUnitData(AdType::Interstitial, adUnitId, cpm);
    }
    void SetIncrementalRewardedAdUnitData(const std::string& adUnitId, double cpm) {
        SetIncrementalAdUnitData(AdType::Rewarded, adUnitId, cpm);
    }
    std::string GetCurrentInterstitialIncrementalAdUnitDebug() {
        return GetCurrentIncrementalAdUnitDebug(AdType::Interstitial);
    }
    std::string GetCurrentRewardedIncrementalAdUnitDebug() {
        return GetCurrentIncrementalAdUnitDebug(AdType::Rewarded);
    }

private:
    struct FormatUnits {
        AdFloorSettings floors;
        std::map<AdUnitFloorType, const AdUnit*> slots;
        /// Cheapest first.
        std::vector<const AdUnit*> ladder;
    };

    /// Gives this platform's units their roles and places.
    void SetAdUnits();
    void Assign(const AdUnit& unit);
    void OrderAdUnitsByCpm();
    AdUnit* FindLadderUnit(const std::string& adUnitId);
    /// Gives the table's ladder units the remote floors. Returns how many of them are in the table.
    int ApplyRemoteThresholds(AdType type, RemoteLadder rungs);
    void UpdateIncrementalAdUnitLists(RemoteLadder interstitial, RemoteLadder rewarded);
    void CalculateLastSeenAdUnitsMedianCpm(AdType type);
    /// Nothing when the stored position is not on the ladder.
    std::optional<int> CurrentRung(AdType type);
    std::optional<int> FirstRungReaching(AdType type, double cpm);
    int TopRung(AdType type) { return static_cast<int>(_formats[type].ladder.size()) - 1; }

    std::vector<AdUnit> _adUnits;
    std::map<AdType, FormatUnits> _formats;
    const AdUnit* _bannerAdUnit = nullptr;
    Ref<AdUnitStateDebugger> _monitor;
};

} // namespace lanternook
