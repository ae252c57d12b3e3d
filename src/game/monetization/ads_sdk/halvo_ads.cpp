/*
 * Fronts the ads SDK with static calls over one global state: the ad units, a handler for each
 * full-screen format and the banner. For each full-screen request it picks between a floored unit,
 * which pays more but fills less often, and the no-floor unit, following the format's floor logic;
 * low-device mode overrides that choice. `InitializeSdk` must come first, because the units do not
 * exist before it. After `Reset` the handlers are gone while the units remain, so loads, shows and
 * banner calls that arrive late do nothing.
 */
#include "game/monetization/ads_sdk/halvo_ads.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/handlers/full_screen_handler.h"
#include "game/monetization/ads_sdk/handlers/halvo_banner.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"

namespace lanternook {
namespace {

struct AdsSdk {
    std::shared_ptr<AdUnitStateDebugger> monitor;
    std::optional<AdUnitService> units;
    std::shared_ptr<HalvoInterstitial> interstitial;
    std::shared_ptr<HalvoRewarded> rewarded;
    std::shared_ptr<HalvoBanner> banner;
    bool usesLowDeviceAdUnit = false;
};

AdsSdk& Sdk() {
    return Global<AdsSdk>();
}

AdUnitService& Units() {
    // Throws `std::bad_optional_access` before `InitializeSdk` has run.
    return Sdk().units.value();
}

Ref<FullScreenHandler> Handler(AdType type) {
    return type == AdType::Interstitial ? Sdk().interstitial : Sdk().rewarded;
}

std::shared_ptr<FullScreenHandler> NewHandler(AdType type) {
    // The reload action captures only the type and looks the handler up when it runs, so it keeps
    // no handler alive and can fire after a reset.
    return New<FullScreenHandler>(type, Units(), Sdk().monitor, Unbound([type] { HalvoAds::Load(type); }));
}

void Log(std::string_view message) {
    HalvoLog::Log(message, "HalvoAds");
}

const AdUnit* NoFloorUnit(AdType type) {
    return Units().GetAdUnit(type, AdUnitFloorType::NoFloor);
}

/// The unit that the format's logic asks for besides the no-floor one.
const AdUnit* FlooredUnit(AdType type) {
    const AdFloorSettings& floors = Units().Floors(type);
    if (floors.logicType == AdFloorLogicType::Multiple)
        return Units().GetAdUnit(type, AdUnitFloorType::HighFloor);
    // Null means the logic asks for no floored unit; `Load` and `IsReady` pass it on to the
    // handler as it is.
    return floors.UsesLadder() ? Units().GetIncrementalAdUnit(type) : nullptr;
}

/// Falls back on the no-floor unit, and says so if it is told what for.
const AdUnit* LowDeviceUnit(AdType type, std::string_view purpose = {}) {
    if (const AdUnit* const unit = Units().GetAdUnit(type, AdUnitFloorType::LowDevice); IsUsable(unit))
        return unit;
    if (!purpose.empty())
        Log(Format("Low device {} ad unit is not set. {} no floor ad unit instead.", LowerCaseName(type), purpose));
    return NoFloorUnit(type);
}

// Picks among the units that `IsReady` looks at, without promising that the result has an ad.
// Low-device mode comes before any floor logic.
const AdUnit* UnitToShow(AdType type) {
    const bool isRewarded = type == AdType::Rewarded;
    if (Sdk().usesLowDeviceAdUnit)
        return LowDeviceUnit(type, isRewarded ? "" : "Showing");

    // Writes only for rewarded videos. For the multiple logic it reads "Showing high floor ad unit
    // if it's ready, otherwise showing no floor ad unit."
    const auto explain = [isRewarded](std::string_view logic, std::string_view first) {
        const std::string choice = first.empty() ? "" : Format("{} ad unit if it's ready, otherwise showing ", first);
        if (isRewarded)
            Log(Format("Rewarded floor logic type is {}. Showing {}no floor ad unit.", logic, choice));
    };
    switch (Units().Floors(type).logicType) {
    case AdFloorLogicType::Single: explain("single", ""); return NoFloorUnit(type);
    case AdFloorLogicType::Multiple:
        explain("multiple", "high floor");
        return Handler(type)->GetHighValueAdRevenueAdUnit(FlooredUnit(type));
    case AdFloorLogicType::Incremental:
    case AdFloorLogicType::IncrementalToCeiling:
        explain("incremental", "incremental");
        const AdUnit* const best = Handler(type)->GetHighValueAdUnitOnIncrementalLogic(FlooredUnit(type));
        return Handler(type)->IsReady(best) ? best : NoFloorUnit(type);
    }
    // Reached when the configuration sent a number outside the enum, since it is cast unchecked.
    // `IsReady` refuses the same values.
    return nullptr;
}

/// Does nothing without a banner unit, or after a reset.
void WithBanner(const auto& operation) {
    const Ref<HalvoBanner> banner = Sdk().banner;
    // The units are asked before the banner is tested, so this too needs `InitializeSdk` to have
    // run.
    if (const AdUnit* const unit = Units().GetBannerAdUnit(); banner && IsUsable(unit))
        std::invoke(operation, *banner, *unit);
}

} // namespace

void HalvoAds::InitializeSdk(const Delegate<void(const AdStartInfo&)>& onSdkInitialized) {
    // Each part needs the ones before it: the units take the monitor, and the handlers take both.
    // The SDK starts last, so that its callback finds everything in place.
    AdsSdk& sdk = Sdk();
    if (DefineSymbolUtility::IsDevelopmentMode() || DefineSymbolUtility::IsEditorBuild())
        sdk.monitor = New<AdUnitStateDebugger>();
    sdk.units.emplace(AdUnitService::ReadAdUnits(), sdk.monitor);
    sdk.interstitial = NewHandler(AdType::Interstitial);
    sdk.rewarded = NewHandler(AdType::Rewarded);
    sdk.banner = New<HalvoBanner>();
    Device::Ads().Start(onSdkInitialized);
}

// Each slot is emptied before its part is reset, so that anything calling back meanwhile finds
// null. The units and the low-device switch stay as they are.
void HalvoAds::Reset() {
    const auto drop = [](auto& part) {
        if (part)
            std::exchange(part, nullptr)->Reset();
    };
    drop(Sdk().monitor);
    drop(Sdk().interstitial);
    drop(Sdk().rewarded);
    drop(Sdk().banner);
}

bool HalvoAds::IsMaxSdkInitialized() {
    return Device::Ads().IsStarted();
}

AdsCallbacks& HalvoAds::Callbacks(AdType type) {
    // Any type other than banner and interstitial gets the rewarded handler's callbacks.
    return type == AdType::Banner ? Ref<HalvoBanner>(Sdk().banner)->callbacks : Handler(type)->callbacks;
}

Ref<AdUnitStateDebugger> HalvoAds::GetAdUnitStateDebugger() {
    return Sdk().monitor;
}

void HalvoAds::SetMuted(bool isMuted) {
    Device::Ads().SetMuted(isMuted);
}

void HalvoAds::SetRemoteValues(AdType type, AdFloorLogicType logicType, int incrementalStartFloor, int retryCount) {
    // The configuration counts floors from 1 and the ladder from 0: 3 becomes 2, while 1, 0 and
    // negative numbers all become 0.
    Units().Floors(type) = {logicType, std::max(1, incrementalStartFloor) - 1, retryCount};
}

AdFloorLogicType HalvoAds::FloorLogicType(AdType type) {
    return Units().Floors(type).logicType;
}

int HalvoAds::IncrementalRetryCount(AdType type) {
    return Units().Floors(type).retryCount;
}

int HalvoAds::GetStartFloor(AdType type) {
    return Units().Floors(type).startFloor;
}

void HalvoAds::SetRemoteAdUnits(AdUnitService::RemoteLadder interstitial, AdUnitService::RemoteLadder rewarded) {
    Units().SetRemoteAdUnits(interstitial, rewarded);
}

void HalvoAds::SetRemoteHighFloorAdUnit(const std::string& adUnitId, AdType type, bool loadAd) {
    // The interstitials' logic decides for either format.
    if (adUnitId.empty() || InterstitialFloorLogicType() != AdFloorLogicType::Multiple)
        return;
    // Loads only if the unit was taken over, and then asks for the no-floor unit again as well, as
    // any load does.
    if (Units().TrySetRemoteHighFloorAdUnit(adUnitId, type) && loadAd)
        Load(type);
}

void HalvoAds::UseLowDeviceAdUnit() {
    Sdk().usesLowDeviceAdUnit = true;
}

void HalvoAds::Load(AdType type) {
    // A retry that was waiting when the SDK was reset finds no handler.
    if (!Handler(type))
        return;
    if (Sdk().usesLowDeviceAdUnit) {
        Handler(type)->Load(LowDeviceUnit(type, "Loading"));
        return;
    }
    // Both units are requested, so that the no-floor ad can step in when the floored one does not
    // fill.
    Handler(type)->Load(FlooredUnit(type));
    Handler(type)->Load(NoFloorUnit(type));
}

bool HalvoAds::IsReady(AdType type) {
    if (Sdk().usesLowDeviceAdUnit)
        return Handler(type)->IsReady(LowDeviceUnit(type));
    const AdFloorLogicType logic = Units().Floors(type).logicType;
    const bool isKnownLogic = logic >= AdFloorLogicType::Single && logic <= AdFloorLogicType::IncrementalToCeiling;
    // One ready unit of the two is enough: with the floored unit empty and the no-floor one
    // loaded, the answer is still yes.
    return isKnownLogic && (Handler(type)->IsReady(FlooredUnit(type)) || Handler(type)->IsReady(NoFloorUnit(type)));
}

void HalvoAds::Show(AdType type) {
    const bool isInterstitial = type == AdType::Interstitial;
    if (isInterstitial)
        Log("Trying to show interstitial ad.");
    // Without a handler or a usable unit the request ends quietly, and no callback will follow
    // from it.
    const AdUnit* const unit = Handler(type) ? UnitToShow(type) : nullptr;
    if (!IsUsable(unit))
        return;
    if (isInterstitial)
        Log("Showing interstitial ad with ad unit id: " + unit->AdUnitId);
    Handler(type)->Show(*unit);
}

std::string HalvoAds::GetCurrentIncrementalAdUnitDebug(AdType type) {
    return Sdk().units ? Units().GetCurrentIncrementalAdUnitDebug(type) : "Ad unit service is not initialized";
}

void HalvoAds::CreateBanner() {
    WithBanner(&HalvoBanner::CreateBanner);
}

void HalvoAds::LoadBanner() {
    WithBanner(&HalvoBanner::LoadBanner);
}

void HalvoAds::ShowBanner() {
    // Unlike the other banner calls, showing also waits for the SDK to have started.
    if (IsMaxSdkInitialized())
        WithBanner(&HalvoBanner::ShowBanner);
}

void HalvoAds::HideBanner() {
    WithBanner(&HalvoBanner::HideBanner);
}

void HalvoAds::DestroyBanner() {
    WithBanner(&HalvoBanner::DestroyBanner);
}

void HalvoAds::SetBannerBackgroundColor(Color color) {
    WithBanner(
        [color](const HalvoBanner& banner, const AdUnit& unit) { banner.SetBannerBackgroundColor(unit, color); });
}

Rect HalvoAds::GetBannerLayout() {
    // Stays a default `Rect` when there is no banner to measure.
    Rect layout;
    WithBanner([&layout](const HalvoBanner& banner, const AdUnit& unit) { layout = banner.GetBannerLayout(unit); });
    return layout;
}

} // namespace lanternook
