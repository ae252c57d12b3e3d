#pragma once

#include "game/monetization/ads_sdk/monitor/ad_unit_runtime_info.h"

#include <span>
#include <vector>

namespace lanternook {

/// How the ads monitor spells things.
struct MonitorText {
    static std::string_view Of(AdUnitFloorType floorType);
    static std::string_view Of(AdUnitRuntimeState state);
    /// "[Rewarded]".
    static std::string Tag(AdType type);
    /// At most two decimals, and no trailing zeros.
    static std::string FormatFloorValue(double value);
    /// "loaded_callback" reads "Loaded Callback".
    static std::string ToReadableReason(std::string_view reason);
    /// A header and then a line for each, with every column as wide as its longest cell.
    static std::vector<std::string> Table(std::span<const AdUnitRuntimeInfo> infos);
};

} // namespace lanternook
