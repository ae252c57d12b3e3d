#include "game/monetization/ads_sdk/units/ad_unit_service.h"

#include "engine/data/json.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"
#include "game/monetization/ads_sdk/units/halvo_ads_prefs.h"

namespace lanternook {
namespace {

constexpr std::string_view Tag = "HalvoAds";
constexpr Platform ThisPlatform = DefineSymbolUtility::IsAndroid() ? Platform::Android : Platform::IOS;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

void StoreRung(AdType type, std::string_view typeName, int rung, double cpm) {
    HalvoAdsPrefs::SetIncrementalAdUnitIndex(type, rung);
    HalvoLog::Log(Format("Updated last seen incremental {} ad unit index to {} with CPM {}", typeName, rung, cpm), Tag);
}

int FallBackToFirstRung(std::string_view typeName) {
    HalvoLog::Log(Format("Incremental {} ad unit index is out of bounds. Resetting to 0.", typeName), Tag);
    return 0;
}

} // namespace

std::vector<AdUnit> AdUnitService::ReadAdUnits() {
    try {
        return ResourcesManager::GetScriptableObject<std::vector<AdUnit>>("HalvoSdk/HalvoAdsConfig")
            .value_or(std::vector<AdUnit>());
    } catch (const JsonError& error) {
        HalvoLog::ErrorLog(Format("The ad units cannot be read: {}", error.what()), Tag);
        return {};
    }
}

AdUnitService::AdUnitService(std::vector<AdUnit> adUnits, Ref<AdUnitStateDebugger> monitor)
    : _adUnits(std::move(adUnits)), _monitor(std::move(monitor)) {
    SetAdUnits();
}

void AdUnitService::SetAdUnits() {
    for (const AdUnit& unit : _adUnits)
        if (unit.Platform == ThisPlatform)
            Assign(unit);
    OrderAdUnitsByCpm();
}

void AdUnitService::Assign(const AdUnit& unit) {
    if (_monitor)
        _monitor->RegisterAdUnit(unit);
    if (unit.AdType == AdType::Banner)
        _bannerAdUnit = _bannerAdUnit ? _bannerAdUnit : &unit;
    else if (unit.IsOnLadder())
        _formats[unit.AdType].ladder.push_back(&unit);
    else
        _formats[unit.AdType].slots[unit.AdUnitFloorType] = &unit;
}

void AdUnitService::OrderAdUnitsByCpm() {
    for (auto& [type, format] : _formats)
        std::ranges::stable_sort(format.ladder, {}, &AdUnit::CpmThreshold);
}

const AdUnit* AdUnitService::GetAdUnitData(const std::string& adUnitId) const {
    const auto found = std::ranges::find(_adUnits, adUnitId, &AdUnit::AdUnitId);
    return adUnitId.empty() || found == _adUnits.end() ? nullptr : &*found;
}

const AdUnit* AdUnitService::GetAdUnitData(const std::string& adUnitId, AdUnitFloorType floorType) const {
    const auto found = std::ranges::find_if(
        _adUnits, [&](const AdUnit& unit) { return unit.AdUnitId == adUnitId && unit.AdUnitFloorType == floorType; });
    return adUnitId.empty() || found == _adUnits.end() ? nullptr : &*found;
}

AdUnit* AdUnitService::FindLadderUnit(const std::string& adUnitId) {
    for (AdUnit& unit : _adUnits)
        if (unit.AdUnitId == adUnitId && unit.IsOnLadder() && IsUsable(&unit))
            return &unit;
    return nullptr;
}

const AdUnit* AdUnitService::GetIncrementalAdUnit(AdType type) {
    const std::vector<const AdUnit*>& ladder = _formats[type].ladder;
    if (ladder.empty()) {
        HalvoLog::Log(Format("No incremental {} ad units found.", LowerCaseName(type)), Tag);
        return GetAdUnit(type, AdUnitFloorType::NoFloor);
    }
    const std::optional<int> rung = CurrentRung(type);
    return ladder[rung ? *rung : FallBackToFirstRung(LowerCaseName(type))];
}

bool AdUnitService::TryGetCurrentIncrementalAdUnit(AdType type, int& incrementalIndex, const AdUnit*& adUnit) {
    const std::vector<const AdUnit*>& ladder = _formats[type].ladder;
    if (ladder.empty())
        return false;
    const std::optional<int> rung = CurrentRung(type);
    incrementalIndex = rung ? *rung : FallBackToFirstRung(EnumName(type));
    adUnit = ladder[incrementalIndex];
    return true;
}

std::string AdUnitService::GetCurrentIncrementalAdUnitDebug(AdType type) {
    int index = 0;
    const AdUnit* unit = nullptr;
    if (!TryGetCurrentIncrementalAdUnit(type, index, unit))
        return Format("No incremental {} ad unit", LowerCaseName(type));
    return Format("Index {} | Last8 {} | FullId {}", index, ShortAdUnitId(unit->AdUnitId), unit->AdUnitId);
}

std::optional<int> AdUnitService::CurrentRung(AdType type) {
    const int stored = HalvoAdsPrefs::GetIncrementalAdUnitIndex(type);
    const int rung = stored == HalvoAdsPrefs::NoIndex ? Floors(type).startFloor : stored;
    return rung >= 0 && rung <= TopRung(type) ? std::optional(rung) : std::nullopt;
}

std::optional<int> AdUnitService::FirstRungReaching(AdType type, double cpm) {
    for (int rung = 0; rung <= TopRung(type); ++rung)
        if (_formats[type].ladder[rung]->CpmThreshold >= cpm)
            return rung;
    return std::nullopt;
}

void AdUnitService::SetRemoteAdUnits(RemoteLadder interstitial, RemoteLadder rewarded) {
    const int interstitialCount = ApplyRemoteThresholds(AdType::Interstitial, interstitial);
    const int rewardedCount = ApplyRemoteThresholds(AdType::Rewarded, rewarded);
    UpdateIncrementalAdUnitLists(interstitial, rewarded);
    OrderAdUnitsByCpm();
    CalculateLastSeenAdUnitsMedianCpm(AdType::Interstitial);
    CalculateLastSeenAdUnitsMedianCpm(AdType::Rewarded);
    if (_monitor)
        _monitor->LogConfigEvent(
            Format("Incremental ad units updated | Interstitial {} | Rewarded {}", interstitialCount, rewardedCount));
}

int AdUnitService::ApplyRemoteThresholds(AdType type, RemoteLadder rungs) {
    int foundCount = 0;
    for (const auto& [id, threshold] : rungs) {
        if (_monitor)
            _monitor->UpsertRemoteIncrementalAdUnit(type, id, threshold);
        AdUnit* const unit = FindLadderUnit(id);
        if (!unit) {
            HalvoLog::Log(
                Format("Remote config provided {} incremental ad unit that was not found in the ad units list: {}",
                       type == AdType::Interstitial ? "an interstitial" : "a rewarded", id),
                Tag);
            continue;
        }
        ++foundCount;
        unit->CpmThreshold = threshold;
        if (_monitor)
            _monitor->RegisterAdUnit(*unit);
        HalvoLog::Log(Format("Remote config updated CPM threshold for ad unit {} to {}", id, threshold), Tag);
    }
    return foundCount;
}

// A unit that the other format's list names keeps the floor it was given, but joins neither ladder.
void AdUnitService::UpdateIncrementalAdUnitLists(RemoteLadder interstitial, RemoteLadder rewarded) {
    for (const auto& [type, rungs] : {std::pair{AdType::Interstitial, interstitial}, {AdType::Rewarded, rewarded}}) {
        std::vector<const AdUnit*>& ladder = _formats[type].ladder;
        ladder.clear();
        for (const IncrementalAdUnitData& rung : rungs)
            if (const AdUnit* const unit = FindLadderUnit(rung.AdUnitId); unit && unit->AdType == type)
                ladder.push_back(unit);
    }
}

void AdUnitService::CalculateLastSeenAdUnitsMedianCpm(AdType type) {
    const std::vector<double> history = HalvoAdsPrefs::GetLastFiveCpmValues(type);
    if (history.empty() || _formats[type].ladder.empty())
        return;
    const double median = Median(history);
    StoreRung(type, EnumName(type), FirstRungReaching(type, median).value_or(TopRung(type)), median);
}

bool AdUnitService::TrySetRemoteHighFloorAdUnit(const std::string& adUnitId, AdType type) {
    const auto found = std::ranges::find_if(_adUnits, [&](const AdUnit& unit) {
        return unit.AdUnitId == adUnitId && unit.AdType == type && unit.AdUnitFloorType == AdUnitFloorType::HighFloor;
    });
    if (found == _adUnits.end())
        return false;
    _formats[type].slots[AdUnitFloorType::HighFloor] = &*found;
    HalvoLog::Log(Format("Remote config updated high floor {} ad unit: {}", LowerCaseName(type), adUnitId), Tag);
    return true;
}

void AdUnitService::SetIncrementalAdUnitData(AdType type, const std::string& adUnitId, double cpm) {
    const AdUnit* const unit = GetAdUnitData(adUnitId);
    if (!unit)
        return;
    int rung = TopRung(type);
    if (const std::optional<int> ceiling = FirstRungReaching(type, cpm)) {
        const AdFloorLogicType logic = Floors(type).logicType;
        if (unit->HasNoFloor() || (unit->IsOnLadder() && logic == AdFloorLogicType::IncrementalToCeiling))
            rung = *ceiling;
        else if (unit->IsOnLadder() && logic == AdFloorLogicType::Incremental)
            rung = std::max(0, *ceiling - 1);
    }
    StoreRung(type, LowerCaseName(type), rung, cpm);
}

} // namespace lanternook
