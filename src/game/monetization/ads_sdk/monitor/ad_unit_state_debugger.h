#pragma once

#include "engine/core/object.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_runtime_info.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace lanternook {

class AdUnitStateDebuggerOverlay;

/// The ads monitor: the state of every ad unit and the latest things that happened to them, as text for its window.
/// Its registry is guarded by one lock, which a thread may take again.
class AdUnitStateDebugger final : public Object {
public:
    static constexpr std::size_t MAX_RECENT_EVENT_COUNT = 120;
    static constexpr std::size_t MAX_SHOWN_AD_HISTORY_COUNT = 40;

    /// Its window starts closed.
    AdUnitStateDebugger();
    /// Clears it and destroys its window.
    void Reset();
    void ShowOverlay();
    void HideOverlay();

    void RegisterAdUnit(const AdUnit& adUnit);
    void UpsertRemoteIncrementalAdUnit(AdType type, const std::string& adUnitId, double cpmThreshold);
    void LogConfigEvent(std::string_view message);
    void MarkState(const AdUnitMark& mark);
    void Clear();

    int GetAdUnitCount(AdType type) const;
    std::string GetAlignedHeader(AdType type) const;
    /// The highest floor comes first. Empty past either end.
    std::string GetAlignedLine(AdType type, int lineIndex) const;
    std::string GetSearchingAdUnits(AdType type) const;
    std::string GetRecentEventsLatestFirst(int maxCount) const;
    std::string GetLastShownAdsLatestFirst(int maxCount) const;

private:
    /// One id may be configured in several roles, and the ad service's answers name only the id.
    struct Roles {
        std::map<AdUnitFloorType, AdUnitRuntimeInfo> infos;
        /// The role last searched or shown, or else the first registered.
        AdUnitFloorType active{};
    };

    AdUnitRuntimeInfo& Register(const AdUnit& adUnit);
    AdUnitRuntimeInfo& Resolve(const AdUnitMark& mark);
    /// Returns whether it has written an event of its own.
    bool NoteLoaded(AdUnitRuntimeInfo& info, const AdUnitMark& mark);
    void NoteShown(AdUnitRuntimeInfo& info);
    void PushEvent(AdType type, std::string_view text);
    std::vector<AdUnitRuntimeInfo> GetSortedInfos(AdType type) const;

    mutable std::recursive_mutex _syncRoot;
    std::map<std::string, Roles> _rolesByAdUnitId;
    // Newest first.
    std::deque<std::string> _recentEvents;
    std::deque<std::string> _lastShownAdEvents;
    Ref<AdUnitStateDebuggerOverlay> _overlay;
};

} // namespace lanternook
