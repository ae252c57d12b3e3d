#include "game/monetization/ads_sdk/halvo_analytics.h"

#include "device/ads.h"
#include "device/attribution.h"
#include "device/backend.h"
#include "engine/core/global.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

constexpr std::array MilestoneLevels{10, 20, 50, 80};

struct AnalyticsState {
    HalvoAnalytics::Sources sources;
    std::vector<std::pair<std::string, AnalyticsParameters>> cachedEvents;
};

const HalvoAnalytics::Sources& Game() {
    return Global<AnalyticsState>().sources;
}

struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return ToText(value); }
};

void WriteDebugLine(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string line = eventName + " - ";
    for (const auto& [name, value] : parameters)
        line += Format("{} : {} ", name, std::visit(ValueText{}, value));
    HalvoLog::Log(line, "Analytics");
}

ServiceParameters GetParameters(const AnalyticsParameters& parameters) {
    ServiceParameters sent{{"level", std::to_string(Game().GetLevel())}};
    for (const auto& [name, value] : parameters) {
        if (const auto* const text = std::get_if<std::string>(&value))
            sent.push_back({name, ToLower(*text)});
        else if (const auto* const integer = std::get_if<int>(&value))
            sent.push_back({name, std::int64_t{*integer}});
        else if (const auto* const single = std::get_if<float>(&value))
            sent.push_back({name, double{*single}});
        else if (const auto* const real = std::get_if<double>(&value))
            sent.push_back({name, *real});
    }
    return sent;
}

} // namespace

void HalvoAnalytics::Initialize(Sources sources) {
    Global<AnalyticsState>().sources = std::move(sources);
    HalvoLog::Log("AnalyticsManager Initialized", "ReleaseTest");
}

void HalvoAnalytics::Reset() {
    Global<AnalyticsState>().sources = {};
}

void HalvoAnalytics::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!Game().GetFirebaseInitialized()) {
        Global<AnalyticsState>().cachedEvents.emplace_back(eventName, parameters);
        return;
    }
    if (DefineSymbolUtility::IsEditorBuild() || DefineSymbolUtility::IsLevelEditor() ||
        DefineSymbolUtility::IsDevelopmentMode())
        WriteDebugLine(eventName, parameters);
    Device::Analytics().LogEvent(eventName, GetParameters(parameters));
    if (const std::string token = Game().GetAdjustEventToken(eventName); !token.empty())
        Device::Attribution().TrackEvent(token);
}

void HalvoAnalytics::SendCachedEvents() {
    for (const auto& [eventName, parameters] : std::exchange(Global<AnalyticsState>().cachedEvents, {}))
        SendEvent(eventName, parameters);
}

void HalvoAnalytics::SendLevelStarted(const AnalyticsParameters& parameters) {
    SendEvent("level_started", parameters);
}

void HalvoAnalytics::SendLevelFailed(const AnalyticsParameters& parameters) {
    SendEvent("level_failed", parameters);
}

void HalvoAnalytics::SendLevelCompleted(const AnalyticsParameters& parameters) {
    SendEvent("level_completed", parameters);
    if (const int level = Game().GetLevel(); std::ranges::count(MilestoneLevels, level) > 0)
        SendEvent(Format("level_{}_reached", level));
}

void HalvoAnalytics::SendButtonClicked(const std::string& buttonName, const AnalyticsParameters& parameters) {
    SendEvent(buttonName + "_button_clicked", parameters);
}

void HalvoAnalytics::SendIAPEvent(const std::string& eventName, const std::string& productId,
                                  const std::string& defaultPrice) {
    SendEvent(eventName, {{"product_id", productId}, {"price", defaultPrice}});
    SendEvent(productId + "_purchased");
}

void HalvoAnalytics::SendAdImpressionEvent(const AdImpressionEventData& impression) {
    Device::Attribution().TrackAdRevenue({
        .source = Device::Ads().RevenueSource(),
        .revenue = impression.Value,
        .currency = impression.Currency,
        .network = impression.NetworkName,
        .adUnitId = impression.AdUnitId,
        .placement = impression.AdRevenuePlacement,
    });
    const AnalyticsParameters parameters{
        {"ad_platform", Device::Ads().PlatformName()},
        {"ad_source", impression.NetworkName},
        {"ad_unit_name", impression.AdUnitId},
        {"value", impression.Value},
        {"currency", impression.Currency},
        {"format", impression.AdFormat},
        {"rewarded_source", impression.RewardedSource},
        {"inter_source", impression.InterstitialSource},
    };
    SendEvent("ad_impression", parameters);
}

void HalvoAnalytics::SendSdkInitialized(const std::string& eventName, float startTime, float endTime) {
    const auto seconds = [](float time) { return Format("{:.2f}", time); };
    SendEvent(eventName, {{"start_time", seconds(startTime)},
                          {"end_time", seconds(endTime)},
                          {"execution_time", seconds(endTime - startTime)}});
}

} // namespace lanternook
