#pragma once

// Panning, zooming and touring the picture.

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// The first panning frame of a drag.
struct SpriteSwipeEvent : EventKey<> {};
/// The finger has let go of a pan.
struct SpriteSwipeMomentumMovementStartedEvent : EventKey<> {};

struct BackgroundZoomChangedEventParameters {
    float backgroundScale = 0;
};
/// A pinch has ended.
struct BackgroundZoomChangedEvent : EventKey<BackgroundZoomChangedEventParameters> {};

struct BackgroundZoomedEventParameters {
    /// True only for the player's own pinch.
    bool isUserZoom = false;
};
/// The picture has come to rest at a new scale, whoever zoomed it.
struct BackgroundZoomedEvent : EventKey<BackgroundZoomedEventParameters> {};

struct GoalScrollViewCollapsedEventParameters {
    bool isCollapsed = false;
};
struct GoalScrollViewCollapsedEvent : EventKey<GoalScrollViewCollapsedEventParameters> {};

struct OnBackgroundScanButtonClickedEvent : EventKey<> {};

struct BackgroundScanStateChangedEventParameters {
    bool isScanning = false;
};
struct BackgroundScanStateChangedEvent : EventKey<BackgroundScanStateChangedEventParameters> {};
struct BackgroundScanTutorialWillOpenEvent : EventKey<> {};

} // namespace lanternook
