#pragma once

#include "game/monetization/ads_sdk/handlers/ads_callbacks.h"
#include "game/monetization/ads_sdk/units/ad_unit_service.h"

namespace lanternook {

/// The ads SDK: it stands between the game and the ad service, and decides which ad units of a full-screen format are
/// loaded and which is shown. Until a format has been given its remote values it loads, but is never ready.
class HalvoAds {
public:
    /// Loads nothing. Everything below needs it to have run.
    static void InitializeSdk(const Delegate<void(const AdStartInfo&)>& onSdkInitialized);
    /// Drops the handlers and the monitor. The table of units stays.
    static void Reset();
    static bool IsMaxSdkInitialized();
    static AdsCallbacks& Callbacks(AdType type);
    /// Empty in a release build.
    static Ref<AdUnitStateDebugger> GetAdUnitStateDebugger();

    static void SetMuted(bool isMuted);
    /// The start floor counts from 1.
    static void SetRemoteValues(AdType type, AdFloorLogicType logicType, int incrementalStartFloor, int retryCount);
    /// Never set, it reads 0, which no logic has.
    static AdFloorLogicType FloorLogicType(AdType type);
    static int IncrementalRetryCount(AdType type);
    /// From 0.
    static int GetStartFloor(AdType type);
    static void SetRemoteAdUnits(AdUnitService::RemoteLadder interstitial, AdUnitService::RemoteLadder rewarded);
    /// Only while interstitials are on `Multiple`, whichever format is named.
    static void SetRemoteHighFloorAdUnit(const std::string& adUnitId, AdType type, bool loadAd);
    /// For the rest of the run, each format uses its low-device unit alone.
    static void UseLowDeviceAdUnit();

    static void Load(AdType type);
    static bool IsReady(AdType type);
    /// Ask `IsReady` first: with nothing to show, this reports nothing.
    static void Show(AdType type);
    static std::string GetCurrentIncrementalAdUnitDebug(AdType type);

    // Each format's own names for the operations above.
    static AdsCallbacks& InterstitialCallbacks() { return Callbacks(AdType::Interstitial); }
    static AdsCallbacks& RewardedCallbacks() { return Callbacks(AdType::Rewarded); }
    static AdsCallbacks& BannerCallbacks() { return Callbacks(AdType::Banner); }
    static void SetInterstitialRemoteValues(AdFloorLogicType floorLogicType, int incrementalStartFloor,
                                            int incrementalTryCount) {
        SetRemoteValues(AdType::Interstitial, floorLogicType, incrementalStartFloor, incrementalTryCount);
    }
    static void SetRewardedRemoteValues(AdFloorLogicType floorLogicType, int incrementalStartFloor,
                                        int incrementalTryCount) {
        SetRemoteValues(AdType::Rewarded, floorLogicType, incrementalStartFloor, incrementalTryCount);
    }
    static AdFloorLogicType InterstitialFloorLogicType() { return FloorLogicType(AdType::Interstitial); }
    static AdFloorLogicType RewardedFloorLogicType() { return FloorLogicType(AdType::Rewarded); }
    static int InterstitialIncrementalRetryCount() { return IncrementalRetryCount(AdType::Interstitial); }
    static int RewardedIncrementalRetryCount() { return IncrementalRetryCount(AdType::Rewarded); }
    static int GetInterstitialStartFloor() { return GetStartFloor(AdType::Interstitial); }
    static int GetRewardedStartFloor() { return GetStartFloor(AdType::Rewarded); }
    static void LoadInterstitial() { Load(AdType::Interstitial); }
    static void LoadRewarded() { Load(AdType::Rewarded); }
    static bool IsInterstitialReady() { return IsReady(AdType::Interstitial); }
    static bool IsRewardedReady() { return IsReady(AdType::Rewarded); }
    static void ShowInterstitial() { Show(AdType::Interstitial); }
    static void ShowRewarded() { Show(AdType::Rewarded); }
    static std::string GetCurrentInterstitialIncrementalAdUnitDebug() {
        return GetCurrentIncrementalAdUnitDebug(AdType::Interstitial);
    }
    static std::string GetCurrentRewardedIncrementalAdUnitDebug() {
        return GetCurrentIncrementalAdUnitDebug(AdType::Rewarded);
    }

    // These act on the table's banner unit, if there is one.
    static void CreateBanner();
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void SetBannerBackgroundColor(Color color);
    static Rect GetBannerLayout();
};

} // namespace lanternook
