/*
 * Drives one full-screen ad format from the load request to the closed ad, through the events of
 * the ad service. `Load` notes a start time and asks for the ad; success moves the unit from the
 * start times to the revenue cache, and failure leads to a delayed retry or to the unit being
 * dropped. A unit picked from that cache goes to `Show`, and the displayed event takes it out
 * again. Once the ad is hidden, a format that uses a ladder passes on the best price among the ad
 * just shown and those still waiting.
 */
#include "game/monetization/ads_sdk/handlers/full_screen_handler.h"

#include "engine/core/time.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads_sdk/halvo_coroutine_helper.h"
#include "game/monetization/ads_sdk/halvo_crashlytic.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/monetization/ads_sdk/handlers/ad_reports.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"
#include "game/monetization/ads_sdk/units/halvo_ads_prefs.h"

namespace lanternook {
namespace {

using State = AdUnitRuntimeState;

constexpr std::string_view Tag = "HalvoAds";
constexpr int MostDoublings = 5;

double Now() {
    return Time::Elapsed(Clock::Real);
}

} // namespace

FullScreenHandler::FullScreenHandler(AdType type, AdUnitService& units, Ref<AdUnitStateDebugger> monitor,
                                     Action loadAll)
    : _type(type), _units(units), _monitor(std::move(monitor)), _loadAll(std::move(loadAll)) {
    AdEvents& events = Device::Ads().Events(type);
    _subscriptions.Add(events.loaded, Bind(&FullScreenHandler::OnLoaded));
    _subscriptions.Add(events.loadFailed, Bind(&FullScreenHandler::OnLoadFailed));
    _subscriptions.Add(events.displayed, Bind(&FullScreenHandler::OnDisplayed));
    _subscriptions.Add(events.clicked, Bind(&FullScreenHandler::OnClicked));
    _subscriptions.Add(events.hidden, Bind(&FullScreenHandler::OnHidden));
    _subscriptions.Add(events.displayFailed, Bind(&FullScreenHandler::OnDisplayFailed));
    _subscriptions.Add(events.revenuePaid, Bind(&FullScreenHandler::OnRevenuePaid));
    _subscriptions.Add(events.receivedReward, Bind(&FullScreenHandler::OnReceivedReward));
}

// Only the constructor subscribes, so a handler that has been reset hears no further events.
void FullScreenHandler::Reset() {
    _loadStartTimes = {};
    _failCountBeforeLoad = {};
    _adRevenueCache = {};
    _lastSeenAdUnit = nullptr;
    _subscriptions.Clear();
}

void FullScreenHandler::Load(const AdUnit* unit) {
    if (!IsUsable(unit))
        return;
    const std::string& id = unit->AdUnitId;
    if (IsReady(unit)) {
        Mark({.state = State::Loaded, .reason = "already_ready", .adUnitId = id, .incrementCount = false});
        return;
    }
    // `Find` tells whether there is an entry, not what it holds, so a unit counts as loading for
    // as long as its start time stands, waits between retries included. Without this check a
    // second call would send a second request and restart the clock.
    if (_loadStartTimes.Find(id) || CheckIncrementalFloorLoadProcess(*unit))
        return;
    // Set before the request goes out, so that a result arriving during the call already finds its
    // start time.
    _loadStartTimes.Set(id, Now());
    Mark({.state = State::Searching, .reason = "load_request", .adUnit = unit});
    Report("load_request", {{"ad_unit_id", id}});
    Device::Ads().Load(_type, id);
}

bool FullScreenHandler::IsReady(const AdUnit* unit) const {
    if (!IsUsable(unit))
        return false;
    HalvoLog::Log(Format("Checking if {} ad is ready for ad unit: {}", LowerCaseName(_type), unit->AdUnitId), "Ads");
    return Device::Ads().IsReady(_type, unit->AdUnitId);
}

void FullScreenHandler::Show(const AdUnit& unit) {
    Report("request", {{"ad_unit_id", unit.AdUnitId}});
    // Only the address is kept, so the unit must outlive this handler's use of it, until the next
    // `Show` or `Reset`. It is noted at the request, before the ad is known to have appeared.
    _lastSeenAdUnit = &unit;
    Mark({.state = State::Showing, .reason = "show_request", .adUnit = &unit, .incrementCount = false});
    Device::Ads().Show(_type, unit.AdUnitId);
}

// Goes through the cache in slot order. Ids that the unit service no longer knows are passed over,
// and the result is null if none is left.
const AdUnit* FullScreenHandler::GetHighValueAdRevenueAdUnit(const AdUnit* highFloorUnit) const {
    const AdUnit* best = nullptr;
    double bestRevenue = -2; // A network that hides its price reports -1.
    std::string compared;
    for (const auto& [id, revenue] : _adRevenueCache.Entries()) {
        const AdUnit* const unit = _units.GetAdUnitData(id);
        if (!unit)
            continue;
        compared += Format("ad_unit: {} revenue: {} ", id, revenue);
        // A revenue of exactly 0 on the high-floor unit wins at once, whatever the others pay. Any
        // other value, -1 included, competes like the rest.
        if (highFloorUnit && id == highFloorUnit->AdUnitId && revenue == 0) {
            best = unit;
            break;
        }
        // Strictly greater, so the earlier entry wins a tie. With revenues of -1, 0.02 and 0.02
        // the first beats the starting -2, the second beats the first, and the third changes
        // nothing.
        if (revenue > bestRevenue) {
            best = unit;
            bestRevenue = revenue;
        }
    }
    HalvoLog::Log(compared, Tag);
    return best;
}

const AdUnit* FullScreenHandler::GetHighValueAdUnitOnIncrementalLogic(const AdUnit* currentRung) const {
    const bool wasLastNoFloor = _lastSeenAdUnit && _lastSeenAdUnit->HasNoFloor();
    // An entry is enough here: a rung that loaded with a revenue of 0 still counts as loaded.
    const bool isRungLoaded = currentRung && _adRevenueCache.Find(currentRung->AdUnitId);
    if (_type == AdType::Interstitial)
        HalvoLog::Log(Format("Incremental ad loaded: {} Last seen ad unit is no floor: {}", ToText(isRungLoaded),
                             ToText(wasLastNoFloor)),
                      Tag);
    // The given rung comes first if it is loaded, then the first rung in the cache. If neither
    // gives a unit, the choice falls through to the best payer, as it does when nothing has been
    // shown yet.
    if (wasLastNoFloor)
        if (const AdUnit* const rung = isRungLoaded ? currentRung : _units.GetAdUnitData(FirstRungIn(_adRevenueCache)))
            return rung;
    return GetHighValueAdRevenueAdUnit(nullptr);
}

void FullScreenHandler::OnLoaded(const std::string& id, const AdInfo& ad) {
    // Taking the start time out also ends the loading state, so `Load` no longer skips the unit
    // for it. A load without a start time reports a duration of about zero.
    const auto duration = static_cast<float>(Now() - _loadStartTimes.Remove(id).value_or(Now()));
    // Two failures before this success report a count of 2, and the next load counts from 0 again.
    const int failCount = _failCountBeforeLoad.Remove(id).value_or(0);
    _adRevenueCache.Set(id, ad.revenue);
    Mark({.state = State::Loaded, .reason = "loaded_callback", .adUnitId = id, .revenue = ad.revenue});
    Report("loaded", AdParameters(id, ad, {{"load_duration", duration}, {"load_fail_count", failCount}}));
    // Told last, so a listener that asks for the best unit already finds this ad in the cache.
    callbacks.OnAdLoadedEvent(id, ad);
}

void FullScreenHandler::OnLoadFailed(const std::string& id, const AdError& error) {
    // The first failure finds no entry and becomes attempt 1, the next one attempt 2. The count
    // stands until the unit loads or is dropped.
    const int attempt = _failCountBeforeLoad.Find(id).value_or(0) + 1;
    const float delay = BackOffSeconds(attempt, MostDoublings);
    _failCountBeforeLoad.Set(id, attempt);
    Mark({.state = State::LoadFailed, .reason = EnumName(error.code), .adUnitId = id});
    Report("load_failed", LoadFailureParameters(id, error, attempt, delay));
    // An id that the unit service does not know has no floor or ladder to decide by, so it is
    // forgotten without a retry.
    if (const AdUnit* const unit = _units.GetAdUnitData(id))
        RetryOrDrop(*unit, attempt, delay);
    else
        Drop(id);
    callbacks.OnAdLoadFailedEvent(id, error);
}

void FullScreenHandler::OnDisplayed(const std::string& id, const AdInfo& ad) {
    // The ad is used up: it must not be picked again, and if it was a rung, it no longer keeps
    // other rungs from loading.
    _adRevenueCache.Remove(id);
    Mark({.state = State::Showing, .reason = "displayed_callback", .adUnitId = id});
    // The impression names are spelled out here instead of being built by `Report`.
    HalvoAnalytics::SendEvent(_type == AdType::Interstitial ? "inter_impression" : "rewarded_impression",
                              AdParameters(id, ad));
    callbacks.OnAdDisplayedEvent(id, ad);
}

void FullScreenHandler::OnClicked(const std::string& id, const AdInfo& ad) {
    Report("clicked", AdParameters(id, ad));
    callbacks.OnAdClickedEvent(id, ad);
}

void FullScreenHandler::OnHidden(const std::string& id, const AdInfo& ad) {
    Mark({.state = State::Hidden, .reason = "hidden_callback", .adUnitId = id});
    Report("hidden", AdParameters(id, ad));
    // The game hears of it before the ladder moves, so a listener still sees the ladder as it was
    // during the ad.
    callbacks.OnAdHiddenEvent(id, ad);
    if (!_units.Floors(_type).UsesLadder())
        return;
    // A failure in the ladder logic is reported as an event and does not reach the ad service that
    // raised the callback.
    try {
        MoveLadderAfter(id, ad.revenue * CPM_IMPRESSION_MULTIPLIER);
    } catch (const std::exception& error) {
        Report("incremental_logic_exception", {{"ad_unit_id", id}, {"error_message", error.what()}});
    }
}

void FullScreenHandler::OnDisplayFailed(const std::string& id, const AdError& error, const AdInfo& ad) {
    Mark({.state = State::DisplayFailed, .reason = EnumName(error.code), .adUnitId = id});
    Report("display_failed", AdParameters(id, ad));
    callbacks.OnAdDisplayFailedEvent(id, error, ad);
}

void FullScreenHandler::OnRevenuePaid(const std::string& id, const AdInfo& ad) {
    Mark({.state = State::Unknown, .reason = "revenue_paid", .adUnitId = id, .revenue = ad.revenue});
    Report("ad_revenue_paid", AdParameters(id, ad));
    callbacks.OnAdRevenuePaidEvent(id, ad);
}

void FullScreenHandler::OnReceivedReward(const std::string& id, const AdReward& reward, const AdInfo& ad) {
    Report("received_reward", AdParameters(id, ad));
    callbacks.OnAdReceivedRewardEvent(id, reward, ad);
}

// Decides what follows a failed load: the same unit again, a fresh start for the whole format, or
// nothing. The caller must already have stored the new attempt count.
void FullScreenHandler::RetryOrDrop(const AdUnit& unit, int attempt, float delay) {
    const std::string& id = unit.AdUnitId;
    const AdFloorSettings& floors = _units.Floors(_type);
    // With a `retryCount` of 3, failures 1 to 3 lead to a retry and the fourth exhausts the unit.
    // A unit without a floor is never exhausted, so its retries go on.
    const bool isExhausted = attempt > floors.retryCount && !unit.HasNoFloor();
    const bool startsOver = isExhausted && floors.UsesLadder();
    // The ladder follows the best ad still waiting before the unit is given up.
    if (startsOver) {
        // Starts from a CPM of 0, so only a waiting ad with a price above that can take over.
        const Price best = BestPrice({});
        _units.SetIncrementalAdUnitData(_type, best.adUnitId, best.cpm);
    }
    // This is only logged. Without a start time `IsSuperseded` answers false, so the unit is still
    // retried unless it is exhausted.
    if (unit.IsOnLadder() && !_loadStartTimes.Find(id))
        HalvoCrashlytic::SendNonFatalLog(Format(
            "Load start time not found for ad unit: {} during {} load failure handling.", id, LowerCaseName(_type)));
    // A rung gives way, even with attempts left, once another rung has started loading after it.
    if (!isExhausted && !(unit.IsOnLadder() && IsSuperseded(id))) {
        HalvoCoroutineHelper::StartCoroutine(RetryLoadAfterDelay(id, attempt, delay));
        return;
    }
    // Must come before the new start: while the old start time stands, `Load` would skip this
    // unit.
    Drop(id);
    if (startsOver)
        HalvoCoroutineHelper::StartCoroutine(StartNewLoadProcessAfterDelay(id, delay));
}

void FullScreenHandler::Drop(const std::string& id) {
    _loadStartTimes.Remove(id);
    _failCountBeforeLoad.Remove(id);
}

// The id is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine FullScreenHandler::RetryLoadAfterDelay(std::string id, int attempt, float delay) {
    co_await Seconds{delay};
    const std::string_view what = _type == AdType::Interstitial ? "interstitial ad unit" : "rewarded";
    HalvoLog::Log(Format("Loading {}: {} Retry Attempt: {}", what, id, attempt), "Ads");
    // Goes straight to the service, since `Load` would return at the start time that is kept
    // through the retries.
    Device::Ads().Load(_type, id);
}

Routine FullScreenHandler::StartNewLoadProcessAfterDelay(std::string id, float delay) {
    co_await Seconds{delay};
    HalvoLog::Log(Format("Starting new {0} load process. Loading {0} ad unit: {1}", LowerCaseName(_type), id), "Ads");
    _loadAll();
}

// The shown ad left the cache when it was displayed, so its price is passed in to compete. If it
// made a CPM of 4 and an ad with 6 is waiting, the history stores 4 and the ladder gets 6.
void FullScreenHandler::MoveLadderAfter(const std::string& id, double cpm) {
    // A better ad that is still waiting lifts the ladder, although the history keeps what was really shown.
    const Price best = BestPrice({id, cpm});
    HalvoAdsPrefs::SetLastSeenIncrementalCpm(_type, cpm);
    HalvoAdsPrefs::SetLastCpmValue(_type, cpm);
    _units.SetIncrementalAdUnitData(_type, best.adUnitId, best.cpm);
}

bool FullScreenHandler::IsRung(const std::string& id) const {
    const AdUnit* const unit = _units.GetAdUnitData(id);
    return unit && unit->IsOnLadder();
}

std::string FullScreenHandler::FirstRungIn(const SlotMap<double>& map) const {
    for (const auto& [id, value] : map.Entries())
        if (IsRung(id))
            return id;
    return {};
}

bool FullScreenHandler::CheckIncrementalFloorLoadProcess(const AdUnit& unit) const {
    if (!unit.IsOnLadder())
        return false;
    const std::string loading = FirstRungIn(_loadStartTimes);
    // Loaded rungs are looked at only if none is loading, so the log names the loading one when
    // there are both.
    const std::string busy = loading.empty() ? FirstRungIn(_adRevenueCache) : loading;
    if (!busy.empty())
        HalvoLog::Log(
            Format("An incremental floor ad unit is already {}: {}", loading.empty() ? "loaded" : "loading", busy),
            Tag);
    return !busy.empty();
}

bool FullScreenHandler::IsSuperseded(const std::string& id) const {
    // Start times survive retries, so this compares first requests. If one rung began at 10 s and
    // another at 14 s, the first is superseded and the second is not; equal times supersede
    // neither.
    const std::optional<double> start = _loadStartTimes.Find(id);
    return start && std::ranges::any_of(_loadStartTimes.Entries(), [&](const auto& other) {
               return other.second > *start && IsRung(other.first);
           });
}

FullScreenHandler::Price FullScreenHandler::BestPrice(Price toBeat) const {
    // A tie leaves `toBeat` in place: against a CPM of 5, a waiting ad with 5 loses and one with
    // 5.1 wins and becomes the price to beat.
    for (const auto& [id, revenue] : _adRevenueCache.Entries())
        if (const double cpm = revenue * CPM_IMPRESSION_MULTIPLIER; cpm > toBeat.cpm)
            toBeat = {id, cpm};
    return toBeat;
}

void FullScreenHandler::Mark(const AdUnitMark& mark) const {
    // The monitor is optional; without one the marks are dropped.
    if (_monitor)
        _monitor->MarkState(mark);
}

void FullScreenHandler::Report(std::string_view step, const AnalyticsParameters& parameters) const {
    HalvoAnalytics::SendEvent(Format("{}_{}", LowerCaseName(_type), step), parameters);
}

} // namespace lanternook
