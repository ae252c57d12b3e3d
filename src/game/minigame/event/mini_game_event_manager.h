#pragma once

#include "engine/core/date_time.h"
#include "game/minigame/mini_game_info.h"

#include <string>

namespace lanternook {

struct MiniGameDayConfig;

/// The event that offers a mini game on some weekdays: a few free plays, then a few that each cost a video. Nothing
/// runs at midnight; the day turns over at the next `InitializeMiniGameEvent`.
class MiniGameEventManager {
public:
    /// Takes up today's game and, once a day, refills the plays.
    static void InitializeMiniGameEvent();
    static void ResetMiniGameEvent();
    static void SetMiniGameEventType();
    static bool IsMiniGameEventLastActiveDayDifferent();

    /// Null when today has no entry. It lasts until remote configuration changes.
    static const MiniGameDayConfig* GetTodayConfig();
    /// Whether today has a game, whichever day was last taken up.
    static bool IsMiniGameTypeAvailable();
    static MiniGameType GetCurrentMiniGameType();

    static bool IsMiniGameEventEnable();
    /// Enabled, unlocked, and with a game for the day.
    static bool IsMiniGameEventActive();
    static int GetMiniGameEventStartingLevel();
    static TimeSpan GetEventFinishTimeSpan();

    static bool IsMiniGameEventIntroduced();
    static void SetMiniGameEventIntroduced(int status);
    /// Counts as the introduction only while the event is active.
    static void SetMiniGameEventIntroduceTutorial();

    static std::string GetEventPopupHeaderString();
    static std::string GetEventPopupContextString();

    static int GetTotalPlayCount();
    static int GetRemainingCount();
    static bool IsFreePlayAvailable();
    static int GetMiniGameRemainingFreeSpinCount();
    static int GetMiniGameRemainingAdSpinCount();
    static void DecreaseMiniGameRemainingFreeSpinCount();
    static void DecreaseMiniGameRemainingAdSpinCount();
};

} // namespace lanternook
