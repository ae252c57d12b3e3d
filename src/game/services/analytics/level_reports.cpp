/*
 * Turns the start and end of levels into analytics events, with extra reports when a player
 * reaches certain milestones. Results go through the registered ILogger, with parameters built
 * from the event and its statistics, while milestones may also go to the social, attribution or
 * HalvoAnalytics services. Daily levels have handlers of their own, so the general completion and
 * fail handlers leave them out. The last started level is kept in a pref, which the start handler
 * and the fail handler share.
 */
#include "game/services/analytics/level_reports.h"

#include "device/attribution.h"
#include "device/backend.h"
#include "device/settings.h"
#include "device/social.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/daily/daily_game/daily_level_statistics.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/util/to_text.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/services/analytics/log_parameters.h"

#include <array>

namespace lanternook {
namespace {

constexpr IntPref LastStartedLevel{"level_started_event_level"};
// Matched by equality, so 50 counts and 51 does not. Nothing needs to remember which ones were
// sent, but a number that is skipped is not made up for later.
constexpr std::array LevelMilestones{50, 100, 1000};
constexpr std::array DailyMilestones{1, 3, 7, 14, 30};

// Gives a copy, or default statistics when the event carries none, so that a result is still
// reported without them.
template <class Statistics>
Statistics OrEmpty(const std::shared_ptr<Statistics>& statistics) {
    return statistics ? *statistics : Statistics();
}

// Game types without a name of their own share the last one. Daily levels never get here, because
// both callers return first.
std::string ResultEventName(GameType gameType) {
    if (gameType == GameType::HARD_LEVEL_EVENT)
        return "hard_level_event_level_completed";
    return gameType == GameType::GLIMMERLY ? "glimmerly_level_completed" : "level_completed";
}

// Reads the player's level from the prefs and not from the completed level's event, so the two may
// differ.
void SetLevelProperties() {
    const int level = PlayerPrefsManager::GetLevel();
    Device::Analytics().SetUserProperty("player_level_order", ToText(level));
    Device::Analytics().SetUserProperty("player_level_id", ToText(SectionManager::GetLevelId(level)));
}

void CheckLevelReachedEvent(int level) {
    if (std::ranges::count(LevelMilestones, level) == 0)
        return;
    Device::Social().LogEvent(SocialService::LevelAchievedEvent, {{SocialService::LevelParameter, ToText(level)}});
    HalvoAnalytics::SendEvent(Format("level_{}_reached", level));
}

// The attribution token is looked up by the count as text, such as "7". A count without a token
// skips only the attribution call; the logger's event is still sent.
void CheckDailyCountReachedEvent(int count) {
    if (std::ranges::count(DailyMilestones, count) == 0)
        return;
    if (const std::string* const token = Settings::Get().attributionDailyTokens.Find(ToText(count)))
        Device::Attribution().TrackEvent(*token);
    Service<ILogger>().LogEvent(Format("dailylevel_{}_reached", count));
}

void CheckDailyLevelsFinished(int levelIndex, int totalCompletedDailyCount) {
    // Turns the level's order into a place within the daily set, counted from 1. An index equal to
    // FirstLevelOrder gives 1, and one that is 4 higher gives 5.
    const int number = levelIndex - DailyGameManager::FirstLevelOrder + 1;
    if (number == DailyGameManager::GetTotalDailyLevel())
        Service<ILogger>().LogEvent("daily_levels_finished", {{"level", ToText(number)},
                                                              {"totalPlayedLevel", ToText(totalCompletedDailyCount)}});
}

} // namespace

void LevelReports::OnLevelCreated() {
    const int level = PlayerPrefsManager::GetLevel();
    // Creating the same level again, for example after a restart, is not a new start.
    if (level == LastStartedLevel.Get())
        return;
    LastStartedLevel.Set(level);
    Service<ILogger>().LogEvent("level_started", {{"level", ToText(level)}});
}

void LevelReports::OnLevelCompleted(const LevelCompleteEventParameters& level) {
    if (level.gameType == GameType::DAILY)
        return;
    const bool isNormal = level.gameType == GameType::NORMAL;
    if (isNormal)
        SetLevelProperties();
    Service<ILogger>().LogEvent(
        ResultEventName(level.gameType),
        LevelResultParameters(level.levelOrder, level.levelId, true, OrEmpty(level.levelStatistics)));
    if (isNormal)
        CheckLevelReachedEvent(level.levelOrder);
    // Has to come after the event above, which still needs the statistics.
    GlobalBus().Fire<LevelStatisticsLogEvent>();
}

void LevelReports::OnLevelFailed(const LevelFailedEventParameters& level) {
    if (level.gameType == GameType::DAILY)
        return;
    Service<ILogger>().LogEvent(
        ResultEventName(level.gameType),
        LevelResultParameters(level.levelIndex, level.levelId, false, OrEmpty(level.levelStatistics)));
    GlobalBus().Fire<LevelStatisticsLogEvent>();
    if (level.gameType == GameType::NORMAL)
        LastStartedLevel.Set(0);
}

void LevelReports::OnDailyLevelCompleted(const DailyLevelCompleteEventParameters& level) {
    // No fail type means a win. Only wins go on to the milestone checks below; a failed daily
    // level just logs its result.
    Service<ILogger>().LogEvent("daily_level_completed", DailyLevelResultParameters(level.levelIndex, std::nullopt,
                                                                                    OrEmpty(level.levelStatistics)));
    CheckDailyCountReachedEvent(level.completedDailyCount);
    CheckDailyLevelsFinished(level.levelIndex, level.completedDailyCount);
}

void LevelReports::OnDailyLevelFailed(const DailyLevelFailedEventParameters& level) {
    Service<ILogger>().LogEvent("daily_level_completed", DailyLevelResultParameters(level.levelIndex, level.failType,
                                                                                    OrEmpty(level.levelStatistics)));
}

} // namespace lanternook
