#pragma once

#include "device/ads.h"

#include <cstdint>

namespace lanternook {

class JsonFields;

// The numbers of these four are those of the ad-unit file and the remote configuration.
using AdType = AdFormat;
enum class AdUnitFloorType : std::uint8_t { NoFloor, HighFloor, LowDevice, IncrementalFloor };
enum class Platform { Standalone, IOS, Android };

/// Which units a full-screen format asks for, besides its no-floor unit. Until one is set, no ad is ever ready.
enum class AdFloorLogicType : std::uint8_t {
    Single = 1,           ///< None.
    Multiple,             ///< Its high-floor unit.
    Incremental,          ///< One rung of its ladder: after a ladder ad, the floor just under the price it fetched.
    IncrementalToCeiling, ///< The same, but the floor just over that price.
};

/// A price floor is for a thousand impressions.
constexpr double CPM_IMPRESSION_MULTIPLIER = 1000;

/// One placement of the ad service.
struct AdUnit {
    bool IsOnLadder() const { return AdUnitFloorType == lanternook::AdUnitFloorType::IncrementalFloor; }
    bool HasNoFloor() const { return AdUnitFloorType == lanternook::AdUnitFloorType::NoFloor; }
    void Describe(JsonFields& fields);

    std::string AdUnitId;
    double CpmThreshold = 0;
    lanternook::Platform Platform{};
    lanternook::AdType AdType{};
    lanternook::AdUnitFloorType AdUnitFloorType{};
};

/// It exists and has an id.
inline bool IsUsable(const AdUnit* unit) {
    return unit && !unit->AdUnitId.empty();
}

/// How one full-screen format tries its price floors.
struct AdFloorSettings {
    bool UsesLadder() const {
        return logicType == AdFloorLogicType::Incremental || logicType == AdFloorLogicType::IncrementalToCeiling;
    }

    AdFloorLogicType logicType{};
    /// The rung to start on, from 0.
    int startFloor = 0;
    /// How many failed loads of one unit are tried again.
    int retryCount = 0;
};

/// "interstitial", "rewarded" or "banner", as logs and analytics spell it.
std::string LowerCaseName(AdType type);
/// The last eight characters, or "unknown".
std::string ShortAdUnitId(const std::string& adUnitId);

} // namespace lanternook
