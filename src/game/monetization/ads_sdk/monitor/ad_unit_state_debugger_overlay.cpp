#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger_overlay.h"

#include "engine/core/screen.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads_sdk/halvo_ads.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"

#include <cmath>

namespace lanternook {
namespace {

constexpr Vec2 MinWindowSize{760, 420};
constexpr Vec2 ShareOfScreen{0.9f, 0.84f};
constexpr Vec2 ActionButtonSize{220, 52};
constexpr float FontScale = 1.22f;
constexpr float SectionGap = 10;
constexpr int ShownAdsListed = 20;
constexpr int EventsListed = 50;
constexpr std::array FullScreenTypes{AdType::Interstitial, AdType::Rewarded};

void DrawActions() {
    if (DebugUi::Button("Show Interstitial", ActionButtonSize))
        Service<AdManager>().ShowInterstitial();
    DebugUi::SameLine();
    if (DebugUi::Button("Show Rewarded", ActionButtonSize))
        Service<AdManager>().ShowRewardedVideo({}, RewardVideoSourceType::NONE);
}

void DrawEventList(const std::string& title, float height, const std::string& lines) {
    DebugUi::Space(SectionGap);
    DebugUi::Heading(title);
    DebugUi::Scroll(title, height, [&] { DebugUi::Label(lines); });
}

} // namespace

float AdUnitStateDebuggerOverlay::FontSizeFor(Vec2 windowSize) {
    constexpr Vec2 CharactersInWindow{52, 30};
    const Vec2 room = windowSize / CharactersInWindow;
    return std::nearbyint(std::clamp(std::nearbyint(std::min(room.x, room.y)), 14.0f, 36.0f) * FontScale);
}

void AdUnitStateDebuggerOverlay::Initialize(Ref<AdUnitStateDebugger> debugger) {
    _debugger = std::move(debugger);
    const Vec2 preset = Screen::Size() * ShareOfScreen;
    _window = {.title = "Ads Monitor",
               .isOpen = false,
               .size = {std::max(preset.x, MinWindowSize.x), std::max(preset.y, MinWindowSize.y)},
               .minSize = MinWindowSize};
    _subscriptions.Add(DebugUi::Drawing(), Bind(&AdUnitStateDebuggerOverlay::Draw));
}

void AdUnitStateDebuggerOverlay::Draw() {
    if (!_debugger)
        return;
    _window.fontSize = FontSizeFor(_window.size);
    DebugUi::Show(_window, [this] { DrawDebugWindow(); });
}

void AdUnitStateDebuggerOverlay::DrawDebugWindow() const {
    for (const AdType type : FullScreenTypes) {
        DebugUi::Label(
            Format("Current {} Incremental: {}", EnumName(type), HalvoAds::GetCurrentIncrementalAdUnitDebug(type)));
        DebugUi::Label(Format("{} Searching: {}", EnumName(type), _debugger->GetSearchingAdUnits(type)));
    }
    DebugUi::Space(6);
    DrawActions();
    DebugUi::Space(8);
    DrawAdTypeTable(AdType::Interstitial);
    DebugUi::Space(SectionGap);
    DrawAdTypeTable(AdType::Rewarded);
    DrawEventList("Last Shown Ads (latest first)", std::max(0.24f * _window.size.y, 180.0f),
                  _debugger->GetLastShownAdsLatestFirst(ShownAdsListed));
    DrawEventList("Recent Events (latest first)", std::max(0.5f * _window.size.y, 360.0f),
                  _debugger->GetRecentEventsLatestFirst(EventsListed));
}

void AdUnitStateDebuggerOverlay::DrawAdTypeTable(AdFormat type) const {
    const int count = _debugger->GetAdUnitCount(type);
    DebugUi::Heading(Format("{} ({})", EnumName(type), count));
    DebugUi::Line(_debugger->GetAlignedHeader(type));
    for (int index = 0; index < count; ++index)
        DebugUi::Line(_debugger->GetAlignedLine(type, index));
}

} // namespace lanternook
