#include "game/monetization/ads_sdk/units/ad_unit.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"

namespace lanternook {

void AdUnit::Describe(JsonFields& fields) {
    fields("ad_unit_id", AdUnitId);
    fields("cpm_threshold", CpmThreshold);
    fields("platform", Platform);
    fields("ad_type", AdType);
    fields("ad_unit_floor_type", AdUnitFloorType);
}

std::string LowerCaseName(AdType type) {
    return ToLower(EnumName(type));
}

std::string ShortAdUnitId(const std::string& adUnitId) {
    constexpr std::size_t Length = 8;
    return adUnitId.empty() ? "unknown" : adUnitId.substr(adUnitId.size() - std::min(adUnitId.size(), Length));
}

} // namespace lanternook
