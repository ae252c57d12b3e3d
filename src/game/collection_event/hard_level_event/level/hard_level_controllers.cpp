/*
 * Ties the controllers of an event level to the game's events and to the event's remote settings.
 * The tracker gathers finds, wrong moves, hints, zooms and revives in one statistics object, which
 * the logic module takes when the level ends. The timer and the video offer read their switches
 * while they are constructed, so a later change reaches only controllers built after it.
 */
#include "game/collection_event/hard_level_event/level/hard_level_controllers.h"

#include "game/foundation/events/announce.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/save/level_statistics.h"

namespace lanternook {

HardLevelProgressTracker::HardLevelProgressTracker(const GameLogicModuleProperties& properties)
    : ProgressTracker(properties), _levelStatistics(std::make_shared<LevelStatistics>()) {
    On<LevelCreatedEvent>(Bind(&HardLevelProgressTracker::OnLevelCreated));
    On<RevivedEvent>(Bind(&HardLevelProgressTracker::OnRevived));
    On<LevelFailedEvent>(Bind([this] { _levelStatistics->StopTimer(); }));
    // A continue after a fail is announced as RevivedEvent, the event OnRevived listens for; that
    // restarts the timer which the fail stopped.
    OnLocal<FailLevelContinueEvent>(&Announce<RevivedEvent>);
    On<BackgroundZoomChangedEvent>(Bind([this](const BackgroundZoomChangedEventParameters& zoom) {
        _levelStatistics->BackgroundZoomed(zoom.backgroundScale);
    }));
}

std::shared_ptr<LevelStatistics> HardLevelProgressTracker::GetLevelStatistics() const {
    _levelStatistics->PrepareSave();
    return _levelStatistics;
}

void HardLevelProgressTracker::RecordFind(Cat& cat, bool isLastCat) {
    _levelStatistics->CatFound(cat, isLastCat);
}

void HardLevelProgressTracker::RecordWrongMove(Vec2 position) {
    _levelStatistics->WrongMove(position);
}

void HardLevelProgressTracker::RecordHint(int catId) {
    _levelStatistics->HintUsed(catId);
}

void HardLevelProgressTracker::OnLevelCreated() {
    // A new object, not a cleared one: whoever still holds the statistics handed out for the last
    // level keeps its numbers.
    _levelStatistics = std::make_shared<LevelStatistics>();
    _levelStatistics->StartTimer();
}

void HardLevelProgressTracker::OnRevived() {
    ++_levelStatistics->reviveCount;
    _levelStatistics->StartTimer();
}

HardLevelTimerController::HardLevelTimerController(const GameLogicModuleProperties& properties)
    : CountdownController(properties) {
    // The controller is added to untimed levels too; there it leaves the four timer events
    // unserved.
    if (HardLevelEventManager::IsTimerEnable())
        Serve<HardLevelTimerChangedEvent, HardLevelTimerWarningEvent, HardLevelTimerFinishedEvent,
              HardLevelTimerIncreaseEvent>();
}

HardLevelEventInGameRewardedController::HardLevelEventInGameRewardedController(
    const GameLogicModuleProperties& properties)
    : InGameRewardedController(properties, HardLevelEventManager::IsInGameRewardedEnable()) {
    On<HardLevelTimerIncreaseEvent>(Bind([this] { ContinueTimer(); }));
}

void HardLevelEventInGameRewardedController::OfferAtLevelStart() {
    constexpr float CountdownSeconds = 1;
    AppearAfterOpening(HardLevelEventManager::IsTimerEnable() ? CountdownSeconds : 0);
}

} // namespace lanternook
