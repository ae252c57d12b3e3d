/*
 * Keeps the state of the daily mini-game event. The last day taken up, the plays left and the
 * introduced flag live in player prefs, today's type lives in memory, and the rules come from
 * remote configuration at each question. A new day needs `ResetMiniGameEvent` for the plays and
 * `SetMiniGameEventType` for the game, as `InitializeMiniGameEvent` runs them. Until the type is
 * set, the event counts as inactive and its popup strings are empty.
 */
#include "game/minigame/event/mini_game_event_manager.h"

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/wall_clock.h"
#include "engine/text/localization.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/calendar.h"

namespace lanternook {
namespace {

constexpr TextPref LastDay{"zorla_mini_game_last_day"};
constexpr IntPref FreePlays{"zorla_mini_game_free_play_count"};
constexpr IntPref VideoPlays{"zorla_mini_game_rewarded_play_count"};
constexpr IntPref Introduced{"zorla_mini_game_introduced"};

struct TodaysMiniGame {
    MiniGameType type = MiniGameType::NONE;
};

const MiniGameEventConfig& Config() {
    return Remote().MiniGameEventConfig;
}

std::string Today() {
    return Calendar::DayMonthYear(WallClock::Now());
}

// Empty on a day without this game, so no caption is looked up for it.
std::string CupsAndBallText(std::string_view key) {
    if (Global<TodaysMiniGame>().type != MiniGameType::CUPSANDBALL)
        return {};
    return Localization::Get(key);
}

} // namespace

void MiniGameEventManager::InitializeMiniGameEvent() {
    ResetMiniGameEvent();
    SetMiniGameEventType();
}

void MiniGameEventManager::ResetMiniGameEvent() {
    // Within the same day this leaves the counts alone, so it can run at each refresh of a button
    // without handing back spent plays.
    if (!IsMiniGameEventLastActiveDayDifferent())
        return;
    LastDay.Set(Today());
    // The configured counts are copied once for the day. A later change to them shows at once in
    // `GetTotalPlayCount`, but in the plays left only after the next reset.
    FreePlays.Set(Config().FreePlayCount);
    VideoPlays.Set(Config().AdPlayCount);
}

void MiniGameEventManager::SetMiniGameEventType() {
    // The answer is stored, not worked out at each question, so past midnight the old day's game
    // stays current until this runs again.
    Global<TodaysMiniGame>().type = IsMiniGameTypeAvailable() ? MiniGameType::CUPSANDBALL : MiniGameType::NONE;
}

bool MiniGameEventManager::IsMiniGameEventLastActiveDayDifferent() {
    return LastDay.Get() != Today();
}

const MiniGameDayConfig* MiniGameEventManager::GetTodayConfig() {
    const std::string today = Calendar::WeekdayKey();
    // Bound by reference because the address of the entry is returned; a copy would be gone by
    // then. The first entry for the weekday wins.
    for (const auto& [weekday, config] : Config().Days) {
        if (weekday == today)
            return &config;
    }
    return nullptr;
}

bool MiniGameEventManager::IsMiniGameTypeAvailable() {
    const MiniGameDayConfig* today = GetTodayConfig();
    return today != nullptr && today->Type == "CUPSANDBALL";
}

MiniGameType MiniGameEventManager::GetCurrentMiniGameType() {
    return Global<TodaysMiniGame>().type;
}

bool MiniGameEventManager::IsMiniGameEventEnable() {
    return Config().IsActive;
}

bool MiniGameEventManager::IsMiniGameEventActive() {
    // The starting level itself is included: with 20, a player at level 20 is in. The type asked
    // for is the stored one, not today's entry in the configuration.
    return IsMiniGameEventEnable() && PlayerPrefsManager::GetLevel() >= GetMiniGameEventStartingLevel() &&
           GetCurrentMiniGameType() != MiniGameType::NONE;
}

int MiniGameEventManager::GetMiniGameEventStartingLevel() {
    return Config().StartingLevel;
}

TimeSpan MiniGameEventManager::GetEventFinishTimeSpan() {
    return Calendar::TimeUntilMidnight();
}

bool MiniGameEventManager::IsMiniGameEventIntroduced() {
    return Introduced.IsOn();
}

void MiniGameEventManager::SetMiniGameEventIntroduced(int status) {
    Introduced.Set(status);
}

void MiniGameEventManager::SetMiniGameEventIntroduceTutorial() {
    if (IsMiniGameEventActive())
        SetMiniGameEventIntroduced(1);
}

std::string MiniGameEventManager::GetEventPopupHeaderString() {
    return CupsAndBallText("cupsAndBallStartPopupHeaderKey");
}

std::string MiniGameEventManager::GetEventPopupContextString() {
    return CupsAndBallText("cupsAndBallStartPopupInfoKey");
}

int MiniGameEventManager::GetTotalPlayCount() {
    // The counts come from configuration, and a plain sum of two very large ones could overflow,
    // which is undefined for `int`.
    return SaturatingAdd(Config().FreePlayCount, Config().AdPlayCount);
}

int MiniGameEventManager::GetRemainingCount() {
    return SaturatingAdd(GetMiniGameRemainingFreeSpinCount(), GetMiniGameRemainingAdSpinCount());
}

bool MiniGameEventManager::IsFreePlayAvailable() {
    return GetMiniGameRemainingFreeSpinCount() > 0;
}

int MiniGameEventManager::GetMiniGameRemainingFreeSpinCount() {
    // Until a count has been stored, the configured one stands in for it.
    return FreePlays.GetOr(Config().FreePlayCount);
}

int MiniGameEventManager::GetMiniGameRemainingAdSpinCount() {
    return VideoPlays.GetOr(Config().AdPlayCount);
}

void MiniGameEventManager::DecreaseMiniGameRemainingFreeSpinCount() {
    // Call this only while `IsFreePlayAvailable` holds. Nothing stops at zero here, and
    // `GetRemainingCount` adds both counts, so a negative one would eat into the video plays.
    FreePlays.Set(GetMiniGameRemainingFreeSpinCount() - 1);
}

void MiniGameEventManager::DecreaseMiniGameRemainingAdSpinCount() {
    VideoPlays.Set(GetMiniGameRemainingAdSpinCount() - 1);
}

} // namespace lanternook
