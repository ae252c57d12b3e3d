#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger_overlay.h"
#include "game/monetization/ads_sdk/monitor/monitor_text.h"

namespace lanternook {
namespace {

using State = AdUnitRuntimeState;

double Now() {
    return Time::Elapsed(Clock::Real);
}

std::string Stamped(std::string_view text) {
    return Format("{:.1f}s | {}", Now(), text);
}

void Push(std::deque<std::string>& texts, std::string text, std::size_t limit) {
    texts.push_front(std::move(text));
    texts.resize(std::min(texts.size(), limit));
}

std::string Latest(const std::deque<std::string>& texts, int maxCount, std::string_view whenEmpty) {
    if (texts.empty())
        return std::string(whenEmpty);
    const int count = std::clamp(maxCount, 0, static_cast<int>(texts.size()));
    return Join(std::vector(texts.begin(), texts.begin() + count), "\n");
}

} // namespace

AdUnitStateDebugger::AdUnitStateDebugger() {
    Node& node = Node::Create("AdUnitsDebugOverlay");
    node.KeepAcrossScenes();
    _overlay = node.AddComponent<AdUnitStateDebuggerOverlay>();
    _overlay->Initialize(*this);
}

void AdUnitStateDebugger::Reset() {
    Clear();
    if (_overlay)
        std::exchange(_overlay, nullptr)->GetNode().Destroy();
}

void AdUnitStateDebugger::ShowOverlay() {
    if (_overlay)
        _overlay->SetWindowOpen(true);
}

void AdUnitStateDebugger::HideOverlay() {
    if (_overlay)
        _overlay->SetWindowOpen(false);
}

void AdUnitStateDebugger::RegisterAdUnit(const AdUnit& adUnit) {
    const std::scoped_lock lock(_syncRoot);
    if (IsUsable(&adUnit))
        Register(adUnit);
}

void AdUnitStateDebugger::UpsertRemoteIncrementalAdUnit(AdType type, const std::string& adUnitId, double cpmThreshold) {
    RegisterAdUnit({.AdUnitId = adUnitId,
                    .CpmThreshold = cpmThreshold,
                    .AdType = type,
                    .AdUnitFloorType = AdUnitFloorType::IncrementalFloor});
}

void AdUnitStateDebugger::LogConfigEvent(std::string_view message) {
    const std::scoped_lock lock(_syncRoot);
    if (!message.empty())
        Push(_recentEvents, Stamped(Format("[Config] {}", message)), MAX_RECENT_EVENT_COUNT);
}

void AdUnitStateDebugger::MarkState(const AdUnitMark& mark) {
    const std::scoped_lock lock(_syncRoot);
    if (mark.adUnit ? !IsUsable(mark.adUnit) : mark.adUnitId.empty() || mark.state == State::Searching)
        return;
    AdUnitRuntimeInfo& info = Resolve(mark);
    switch (mark.state) {
    case State::Unknown: info.LastRevenue = mark.revenue; return;
    case State::Searching: info.CurrentSearchStartTime = Now(); break;
    case State::Loaded:
        if (NoteLoaded(info, mark))
            return;
        break;
    case State::Showing:
        if (mark.incrementCount)
            NoteShown(info);
        break;
    case State::Hidden:
    case State::LoadFailed:
    case State::DisplayFailed:
        info.CurrentSearchStartTime.reset();
        info.LoadFailCount += mark.state == State::LoadFailed ? 1 : 0;
        info.DisplayFailCount += mark.state == State::DisplayFailed ? 1 : 0;
        break;
    }
    info.State = mark.state;
    PushEvent(info.unit.AdType, Format("{} | {} | {}", ShortAdUnitId(info.unit.AdUnitId), MonitorText::Of(info.State),
                                       MonitorText::ToReadableReason(mark.reason)));
}

void AdUnitStateDebugger::Clear() {
    const std::scoped_lock lock(_syncRoot);
    _rolesByAdUnitId.clear();
    _lastShownAdEvents.clear();
    _recentEvents = {"Cleared all ad unit states"};
}

int AdUnitStateDebugger::GetAdUnitCount(AdType type) const {
    const std::scoped_lock lock(_syncRoot);
    return static_cast<int>(GetSortedInfos(type).size());
}

std::string AdUnitStateDebugger::GetAlignedHeader(AdType type) const {
    const std::scoped_lock lock(_syncRoot);
    return MonitorText::Table(GetSortedInfos(type)).front();
}

std::string AdUnitStateDebugger::GetAlignedLine(AdType type, int lineIndex) const {
    const std::scoped_lock lock(_syncRoot);
    const std::vector<AdUnitRuntimeInfo> infos = GetSortedInfos(type);
    return lineIndex >= 0 && lineIndex < std::ssize(infos) ? MonitorText::Table(infos)[lineIndex + 1] : "";
}

std::string AdUnitStateDebugger::GetSearchingAdUnits(AdType type) const {
    const std::scoped_lock lock(_syncRoot);
    std::vector<std::string> lines;
    for (const AdUnitRuntimeInfo& info : GetSortedInfos(type))
        if (info.State == State::Searching && info.CurrentSearchStartTime)
            lines.push_back(Format("{} | {} | searching for {:.1f}s", ShortAdUnitId(info.unit.AdUnitId),
                                   MonitorText::Of(info.unit.AdUnitFloorType), Now() - *info.CurrentSearchStartTime));
    return lines.empty() ? "No ad units currently searching." : Join(lines, "\n");
}

std::string AdUnitStateDebugger::GetRecentEventsLatestFirst(int maxCount) const {
    const std::scoped_lock lock(_syncRoot);
    return Latest(_recentEvents, maxCount, "No ad unit events yet.");
}

std::string AdUnitStateDebugger::GetLastShownAdsLatestFirst(int maxCount) const {
    const std::scoped_lock lock(_syncRoot);
    return Latest(_lastShownAdEvents, maxCount, "No shown ads yet.");
}

AdUnitRuntimeInfo& AdUnitStateDebugger::Register(const AdUnit& adUnit) {
    Roles& roles = _rolesByAdUnitId[adUnit.AdUnitId];
    if (roles.infos.empty())
        roles.active = adUnit.AdUnitFloorType;
    AdUnitRuntimeInfo& info = roles.infos[adUnit.AdUnitFloorType];
    info.unit = adUnit;
    return info;
}

AdUnitRuntimeInfo& AdUnitStateDebugger::Resolve(const AdUnitMark& mark) {
    const std::string& id = mark.adUnit ? mark.adUnit->AdUnitId : mark.adUnitId;
    Roles& roles = _rolesByAdUnitId[id];
    if (mark.adUnit && (mark.state == State::Searching || mark.state == State::Showing)) {
        roles.active = mark.adUnit->AdUnitFloorType;
        return Register(*mark.adUnit);
    }
    return roles.infos.empty() ? Register({.AdUnitId = id}) : roles.infos.at(roles.active);
}

bool AdUnitStateDebugger::NoteLoaded(AdUnitRuntimeInfo& info, const AdUnitMark& mark) {
    info.State = State::Loaded;
    info.LoadedCount += mark.incrementCount ? 1 : 0;
    info.LastRevenue = mark.revenue;
    const std::optional<double> searchStart = std::exchange(info.CurrentSearchStartTime, std::nullopt);
    if (!searchStart || mark.reason != "loaded_callback")
        return false;
    PushEvent(info.unit.AdType, Format("Found | Id {} | FloorValue {} | CPM {:.2f} | Search {:.2f}s",
                                       info.unit.AdUnitId, MonitorText::FormatFloorValue(info.unit.CpmThreshold),
                                       info.LastRevenue * CPM_IMPRESSION_MULTIPLIER, Now() - *searchStart));
    return true;
}

void AdUnitStateDebugger::NoteShown(AdUnitRuntimeInfo& info) {
    ++info.ShowCount;
    const std::string text =
        Format("{} | Id {} | FloorCPM {} | FoundCPM {:.2f}", MonitorText::Tag(info.unit.AdType), info.unit.AdUnitId,
               MonitorText::FormatFloorValue(info.unit.CpmThreshold), info.LastRevenue * CPM_IMPRESSION_MULTIPLIER);
    Push(_lastShownAdEvents, Stamped(text), MAX_SHOWN_AD_HISTORY_COUNT);
}

void AdUnitStateDebugger::PushEvent(AdType type, std::string_view text) {
    Push(_recentEvents, Format("{} {}", MonitorText::Tag(type), Stamped(text)), MAX_RECENT_EVENT_COUNT);
}

std::vector<AdUnitRuntimeInfo> AdUnitStateDebugger::GetSortedInfos(AdType type) const {
    const std::scoped_lock lock(_syncRoot);
    std::vector<AdUnitRuntimeInfo> infos;
    for (const auto& [id, roles] : _rolesByAdUnitId)
        for (const auto& [role, info] : roles.infos)
            if (info.unit.AdType == type)
                infos.push_back(info);
    std::ranges::sort(infos, {}, [](const AdUnitRuntimeInfo& info) {
        return std::tuple(-info.unit.CpmThreshold, info.unit.AdUnitFloorType, std::string_view(info.unit.AdUnitId));
    });
    return infos;
}

} // namespace lanternook
