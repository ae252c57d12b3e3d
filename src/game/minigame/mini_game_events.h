#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// Its panel is on screen.
struct MiniGameCreatedEvent : EventKey<> {};
struct MiniGameEventPopupOpenedEvent : EventKey<> {};
/// The mini game on the way to the next reward has been played.
struct MiniGameProgressItemPlayedStatusEvent : EventKey<> {};
/// The player goes home from cups and ball, so the level's end beneath it has to close.
struct CupsAndBallSettingsHomeButtonClickedEvent : EventKey<> {};

} // namespace lanternook
