#include "game/monetization/ads_sdk/handlers/ad_reports.h"

#include "game/foundation/util/to_text.h"

namespace lanternook {

AnalyticsParameters AdParameters(const std::string& adUnitId, const AdInfo& ad, const AnalyticsParameters& extra) {
    AnalyticsParameters parameters{{"ad_unit_id", adUnitId},
                                   {"revenue", ad.revenue},
                                   {"revenue_precision", ad.revenuePrecision},
                                   {"network_name", ad.networkName}};
    for (const auto& [name, value] : extra)
        parameters[name] = value;
    parameters["creative_id"] = ad.creativeId;
    parameters["network_placement"] = ad.networkPlacement;
    parameters["placement"] = ad.placement;
    parameters["dsp_name"] = ad.dspName;
    parameters["waterfall_info_name"] = ad.waterfall ? AnalyticsValue(ad.waterfall->name) : AnalyticsValue();
    parameters["waterfall_info_test_name"] = ad.waterfall ? AnalyticsValue(ad.waterfall->testName) : AnalyticsValue();
    return parameters;
}

AnalyticsParameters LoadFailureParameters(const std::string& adUnitId, const AdError& error, int attempt,
                                          double delay) {
    return {{"ad_unit_id", adUnitId},
            {"error_code", ToText(error.code)},
            {"error_message", error.message},
            {"ad_load_failure_info", error.loadFailureInfo},
            {"mediated_network_error_message", error.networkMessage},
            {"retry_attempt", attempt},
            {"retry_delay", delay}};
}

} // namespace lanternook
