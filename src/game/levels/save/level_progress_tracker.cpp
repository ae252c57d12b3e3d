/*
 * Keeps the statistics of the open level in memory and writes them to the player prefs after each
 * recorded change. A new level or a revival goes through Resume(), which prefers what is stored
 * over what is in memory, so the store must be up to date or emptied before it runs.
 */
#include "game/levels/save/level_progress_tracker.h"

#include "game/foundation/prefs/player_prefs_serialized_data_handler.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/save/level_statistics.h"

namespace lanternook {
namespace {

PlayerPrefsSerializedDataHandler<LevelStatistics> Store() {
    // An entry of a few dozen characters for each find, hint, wrong move and pinch in one level, which no player makes
    // by the ten thousand.
    constexpr std::size_t Longest = 1 << 20;
    return PlayerPrefsSerializedDataHandler<LevelStatistics>("zorla_levelprogress_data_key", Longest);
}

} // namespace

LevelProgressTracker::LevelProgressTracker(const GameLogicModuleProperties& properties)
    : ProgressTracker(properties), _levelStatistics(std::make_shared<LevelStatistics>()) {
    On<LevelCreatedEvent>(Bind(&LevelProgressTracker::OnLevelCreated));
    // From here Save() does nothing, so a late pinch cannot write the finished level's statistics
    // back after the log event has deleted them.
    On<LevelCompleteEvent>(Bind([this] { _isLevelOpen = false; }));
    On<LevelFailedEvent>(Bind([this] { _levelStatistics->StopTimer(); }));
    OnLocal<FailLevelContinueEvent>(Bind(&LevelProgressTracker::OnContinued));
    On<RevivedEvent>(Bind(&LevelProgressTracker::Resume));
    On<GoBackHomeEvent>(Bind(&LevelProgressTracker::Save));
    On<LevelStatisticsLogEvent>([] { Store().Delete(); });
    On<BackgroundZoomChangedEvent>(
        Bind([this](const BackgroundZoomChangedEventParameters& zoom) { RecordZoom(zoom.backgroundScale); }));
}

void LevelProgressTracker::RecordFind(Cat& cat, bool isLastCat) {
    _levelStatistics->CatFound(cat, isLastCat);
    Save();
}

void LevelProgressTracker::RecordWrongMove(Vec2 position) {
    _levelStatistics->WrongMove(position);
    Save();
}

void LevelProgressTracker::RecordHint(int catId) {
    _levelStatistics->HintUsed(catId);
    Save();
}

void LevelProgressTracker::RecordZoom(float scale) {
    _levelStatistics->BackgroundZoomed(scale);
    Save();
}

void LevelProgressTracker::OnLevelCreated(const LevelCreatedEventParameters& level) {
    // Otherwise Resume() below would load the failed attempt into the new one.
    if (level.isRetry)
        Store().Delete();
    // A new object, not a reset one: whoever still holds the last level's pointer keeps its
    // numbers.
    _levelStatistics = std::make_shared<LevelStatistics>();
    _isLevelOpen = true;
    Resume();
}

void LevelProgressTracker::OnContinued() {
    ++_levelStatistics->reviveCount;
    // Must come before the event, whose handler Resume() loads the store and would otherwise bring
    // back the old revive count.
    Save();
    GlobalBus().Fire<RevivedEvent>();
}

/// Goes on from the stored statistics, if there are any.
void LevelProgressTracker::Resume() {
    if (std::optional<LevelStatistics> stored = Store().Load()) {
        // Only the time since opening or revival starts over; the total game time goes on from the
        // stored value.
        stored->inLevelTimeInSeconds = 0;
        _levelStatistics = std::make_shared<LevelStatistics>(std::move(*stored));
    }
    _levelStatistics->StartTimer();
}

void LevelProgressTracker::Save() {
    if (_isLevelOpen)
        Store().Save(_levelStatistics->PrepareSave());
}

} // namespace lanternook
