#include "game/monetization/ads_sdk/monitor/monitor_text.h"

#include "game/foundation/util/to_text.h"

#include <cctype>

namespace lanternook {
namespace {

std::string_view NameOr(std::string_view name, std::string_view fallback) {
    return name.empty() ? fallback : name;
}

std::vector<std::string> Cells(const AdUnitRuntimeInfo& info) {
    return {ShortAdUnitId(info.unit.AdUnitId),
            std::string(MonitorText::Of(info.unit.AdUnitFloorType)),
            MonitorText::FormatFloorValue(info.unit.CpmThreshold),
            std::string(MonitorText::Of(info.State)),
            ToText(info.LoadedCount),
            ToText(info.ShowCount),
            ToText(info.LoadFailCount + info.DisplayFailCount)};
}

} // namespace

std::string_view MonitorText::Of(AdUnitFloorType floorType) {
    return floorType == AdUnitFloorType::IncrementalFloor ? "Incremental" : NameOr(EnumName(floorType), "UnknownFloor");
}

std::string_view MonitorText::Of(AdUnitRuntimeState state) {
    return NameOr(state == AdUnitRuntimeState::Unknown ? "" : EnumName(state), "NotLoaded");
}

std::string MonitorText::Tag(AdType type) {
    return Format("[{}]", NameOr(EnumName(type), "Unknown"));
}

std::string MonitorText::FormatFloorValue(double value) {
    std::string text = Format("{:.2f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string MonitorText::ToReadableReason(std::string_view reason) {
    std::string text;
    bool startsWord = true;
    for (const unsigned char letter : reason) {
        const bool isGap = letter == '_' || letter == '-';
        text += static_cast<char>(isGap ? ' ' : startsWord ? std::toupper(letter) : letter);
        startsWord = isGap;
    }
    return text.empty() ? "-" : text;
}

std::vector<std::string> MonitorText::Table(std::span<const AdUnitRuntimeInfo> infos) {
    std::vector<std::vector<std::string>> rows{
        {"AdUnitId(Last8)", "FloorType", "CPMValue", "Status", "Loaded", "Shown", "Failed"}};
    for (const AdUnitRuntimeInfo& info : infos)
        rows.push_back(Cells(info));

    for (std::size_t column = 0; column < rows.front().size(); ++column) {
        std::size_t width = 0;
        for (const auto& row : rows)
            width = std::max(width, row[column].size());
        for (auto& row : rows)
            row[column].resize(width, ' ');
    }

    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const auto& row : rows)
        lines.push_back(Join(row, " | "));
    return lines;
}

} // namespace lanternook
