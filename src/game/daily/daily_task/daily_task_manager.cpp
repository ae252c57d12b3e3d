/*
 * Counts play toward the day's missions and says when their common reward can be claimed. Each
 * mission type has two saved numbers, the progress made and the progress that the button has
 * shown; the difference is what a gain still has to fly in. Play arrives through CountPlay and the
 * daily game through an event, and both are capped at the mission's total. ResetDailyTask clears
 * these numbers when the date has changed, so it has to run before they are read on a new day.
 */
#include "game/daily/daily_task/daily_task_manager.h"

#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/play_counter.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/calendar.h"

namespace lanternook {
namespace {

using Tasks = DailyTaskManager;
using Type = DailyTaskMissionType;

constexpr std::array AllTypes{Type::LEVEL, Type::STREAK, Type::CAT, Type::BLACKCAT, Type::DAILY};

// The type's name is part of the saved key, so renaming an enumerator would lose its stored
// progress.
BasicIntPref<std::string> Progress(Type type) {
    return {Format("zorla_daily_task_mission_progress_{}", EnumName(type))};
}

BasicIntPref<std::string> ShownProgress(Type type) {
    return {Format("zorla_daily_task_mission_previous_progress_{}", EnumName(type))};
}

// The function passed in chooses between real and seen progress. Since all_of passes an empty
// list, the phase is checked first.
bool IsEveryMissionDone(int (*progressOf)(Type)) {
    const auto isDone = [&](const DailyTaskMission& mission) { return progressOf(mission.type) >= mission.target; };
    return Tasks::IsDailyTaskAvailable() && Tasks::GetCurrentPhaseConfig() &&
           std::ranges::all_of(Tasks::GetMissions(), isDone);
}

Type MissionThatCounts(PlayDeed deed) {
    switch (deed) {
    case PlayDeed::LevelCompleted: return Type::LEVEL;
    case PlayDeed::CatFound: return Type::CAT;
    default: return Type::STREAK;
    }
}

PlayCounted Count(Type type, int amount) {
    if (!Tasks::IsMissionAvailable(type))
        return {};
    const int before = Tasks::GetDailyTaskMissionProgress(type);
    Tasks::SetDailyTaskMissionProgress(type, before + amount);
    // Returns what was really added, not what was asked for: at 9 of 10, an amount of 3 stores 10
    // and returns 1, so taking it back removes just 1.
    return {Progress(type).key, Tasks::GetDailyTaskMissionProgress(type) - before};
}

/// Whatever the missions are by now: what was added is taken back, and the button never shows more than is left.
void TakeBack(const PlayCounted& added) {
    for (const Type type : AllTypes)
        if (Progress(type).key == added.key)
            TakeBackProgress(Progress(type), ShownProgress(type), added.amount);
}

void OnDailyLevelComplete() {
    if (Tasks::IsMissionAvailable(Type::DAILY)) {
        Count(Type::DAILY, 1);
        return;
    }
    // There is only one daily game a day, so it counts even if it was played before the tasks began.
    Tasks::SetDailyTaskMissionProgress(Type::DAILY, 1);
    // With both numbers alike there is no difference left, so no icon flies in for it later.
    Tasks::SetDailyTaskMissionPreviousProgress(Type::DAILY, 1);
}

} // namespace

void DailyTaskManager::Initialize() {
    CountPlay({.count = [](PlayDeed deed, int amount) { return Count(MissionThatCounts(deed), amount); },
               .takeBack = TakeBack});
    GlobalBus().Subscribe<DailyLevelCompleteEvent>(OnDailyLevelComplete);
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(SetDailyTaskMissionsDictionary);
    // Sets the missions up from the values at hand. The subscription above repeats this when a
    // fetch completes.
    SetDailyTaskMissionsDictionary();
}

void DailyTaskManager::ResetDailyTask() {
    if (!IsDailyTaskLastActiveDayDifferent())
        return;
    LastDay.Set(Calendar::DayMonthYear(WallClock::Now()));
    if (Remote().DailyTaskConfig.IsPushActive)
        Pushed.Set(0);
    // Has to be asked before Claimed is cleared below. A day that ends unclaimed keeps its phase.
    if (IsRewardClaimed())
        IncreaseDailyTaskPhase();
    for (const Type type : AllTypes) {
        Progress(type).Set(0);
        ShownProgress(type).Set(0);
    }
    Claimed.Set(0);
    SetDailyTaskButtonIndicatorStatus(1);
    // Comes last, since the phase may have moved on above.
    SetDailyTaskMissionsDictionary();
}

bool DailyTaskManager::IsDailyTaskAvailable() {
    return Remote().DailyTaskConfig.IsActive;
}

bool DailyTaskManager::IsDailyTaskActive() {
    return IsDailyTaskAvailable() && PlayerPrefsManager::GetLevel() >= GetStartingLevel();
}

bool DailyTaskManager::IsDailyTaskActiveForLevelComplete() {
    // The stored level is already one past the completed one. With a start at 20, finishing 19
    // stores 20 and doesn't count, while finishing 20 stores 21 and does.
    return IsDailyTaskAvailable() && PlayerPrefsManager::GetLevel() - 1 >= GetStartingLevel();
}

int DailyTaskManager::GetStartingLevel() {
    return Remote().DailyTaskConfig.StartingLevel;
}

bool DailyTaskManager::CheckPopupOpen() {
    return IsDailyTaskActive() && !IsDailyTaskPushed() && IsDailyTaskIntroduced();
}

bool DailyTaskManager::IsMissionAvailable(Type type) {
    // Only LEVEL is counted after the stored level has moved on, so only it needs the check that
    // steps back by one.
    const bool isActive = type == Type::LEVEL ? IsDailyTaskActiveForLevelComplete() : IsDailyTaskActive();
    return isActive && IsDailyTaskIntroduced() && GetMissionTotalProgress(type) > 0;
}

int DailyTaskManager::GetDailyTaskMissionProgress(Type type) {
    return Progress(type).Get();
}

void DailyTaskManager::SetDailyTaskMissionProgress(Type type, int value) {
    // The cap applies on writing, and reading gives back what was stored. The total must not be
    // negative, as std::clamp needs its bounds in order.
    Progress(type).Set(std::clamp(value, 0, GetMissionTotalProgress(type)));
}

int DailyTaskManager::GetDailyTaskMissionPreviousProgress(Type type) {
    return ShownProgress(type).Get();
}

void DailyTaskManager::SetDailyTaskMissionPreviousProgress(Type type, int value) {
    ShownProgress(type).Set(std::clamp(value, 0, GetMissionTotalProgress(type)));
}

void DailyTaskManager::SetPreviousProgressToCurrentProgress() {
    for (const Type type : AllTypes)
        SetDailyTaskMissionPreviousProgress(type, GetDailyTaskMissionProgress(type));
}

bool DailyTaskManager::IsMissionProgressChange() {
    return IsDailyTaskActive() && !GetProgressChangedMissionTypes().empty();
}

std::vector<DailyTaskMissionType> DailyTaskManager::GetProgressChangedMissionTypes() {
    std::vector<Type> changed;
    // The order of AllTypes is also the order of the icons in the button's flight.
    for (const Type type : AllTypes)
        if (GetDailyTaskMissionProgress(type) != GetDailyTaskMissionPreviousProgress(type))
            changed.push_back(type);
    return changed;
}

bool DailyTaskManager::IsRewardClaimable() {
    return IsEveryMissionDone(GetDailyTaskMissionProgress);
}

bool DailyTaskManager::IsRewardClaimableForPreviousProgress() {
    // Can lag behind IsRewardClaimable until the button has played the gain.
    return IsEveryMissionDone(GetDailyTaskMissionPreviousProgress);
}

int DailyTaskManager::GetDailyTaskButtonIndicatorStatus() {
    return DailyQuestManager::GetDailyQuestButtonIndicatorStatus();
}

void DailyTaskManager::SetDailyTaskButtonIndicatorStatus(int status) {
    // The dot is shared with the daily quest, so a change here shows on that side too.
    DailyQuestManager::SetDailyQuestButtonIndicatorStatus(status);
}

bool DailyTaskManager::IsDailyTaskLastActiveDayDifferent() {
    return LastDay.Get() != Calendar::DayMonthYear(WallClock::Now());
}

} // namespace lanternook
