#pragma once

#include "device/local/call_log.h"
#include "device/local/script.h"
#include "engine/scene/prefab.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/startup/lod_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads/interstitial_interval_manager.h"
#include "game/monetization/banner/banner_area_object.h"
#include "game/services/backend/adjust_manager.h"
#include "support/interface_test.h"

namespace lanternook {

/// A strong device whose ad service starts when the test says so.
class AdsTest : public InterfaceTest {
protected:
    AdsTest() {
        const LODManager scored;
        ServiceLocator::Register<AdjustManager>(std::make_shared<AdjustManager>());
        InterstitialIntervalManager::Initialize();
    }

    /// The remote values count as fetched, and the first loads have ended.
    void StartAds(int level, bool isFetched = true) {
        SetLevel(level);
        ServiceLocator::Register<AdManager>(
            New<AdManager>(Prefab::Named("offers/BannerArea").Instantiate<BannerAreaObject>(nullptr)));
        if (isFetched)
            GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
        Wait(3);
    }

    static AdManager& Ads() { return Service<AdManager>(); }
    static DeviceScript& Script() { return DeviceScript::Get(); }
    static void SetLevel(int level) { PlayerPrefsManager::SetNormalLevel(level); }

    /// Lets an ad run to its end, and returns the formats that have been on screen since the last time.
    static std::vector<std::string> Shown() {
        Wait(1.2f);
        std::vector<std::string> formats;
        for (const DeviceCall& call : CallLog::Take("ad"))
            formats.push_back(call.name);
        return formats;
    }

    /// An action that counts its runs in `Runs`.
    Action Counted() const {
        return Unbound([runs = _runs] { ++*runs; });
    }
    int Runs() const { return *_runs; }

private:
    std::shared_ptr<int> _runs = std::make_shared<int>();
};

} // namespace lanternook
