// What `DailyTaskManager` reads from remote configuration: the phase, its missions and its reward.

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/daily/daily_task/daily_task_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {
namespace {

using Type = DailyTaskMissionType;

// Holds what was last read from the configuration. The functions below share this one list, so
// it's as old as the last call of `SetDailyTaskMissionsDictionary`.
struct Missions {
    std::vector<DailyTaskMission> list;
};

// A name that matches no type comes back as NONE, and so does STREAK while the streak feature is
// off. `ParseMissions` then drops that mission and keeps the others.
Type GetTask(std::string_view name) {
    const Type type = ParseExactEnum<Type>(name).value_or(Type::NONE);
    return type == Type::STREAK && !Remote().StreakParameter ? Type::NONE : type;
}

/// Reads "10-LEVEL,400-CAT". A mission of an unknown type is dropped.
std::optional<std::vector<DailyTaskMission>> ParseMissions(std::string_view text) {
    std::vector<DailyTaskMission> missions;
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> parts = Split(entry, '-');
        const int target = ParseInt(parts[0]).value_or(0);
        // A bad entry refuses the whole text, unlike an unknown type, which costs only its own
        // mission. Targets have to be positive because the mission row divides by them.
        if (parts.size() < 2 || target <= 0)
            return std::nullopt;
        const Type type = GetTask(parts[1]);
        // "10-LEVEL,5-LEVEL" is refused, since progress is looked up by type. NONE is never added
        // to the list, so several unknown types don't count as duplicates.
        if (std::ranges::count(missions, type, &DailyTaskMission::type) > 0)
            return std::nullopt;
        if (type != Type::NONE)
            missions.push_back({type, target});
    }
    return missions;
}

// The upper bound is applied first, so that an empty list gives 0 rather than -1. With five
// phases, 7 becomes 4 and -2 becomes 0.
int WithinPhases(int phase, const DailyTaskConfig& config) {
    return std::max(std::min(phase, static_cast<int>(config.Phases.size()) - 1), 0);
}

// Phases are keyed by their number as text, and have to run from "0" without gaps for the last one
// to be found. The phase is limited again here because `config` need not be the one `Remote()`
// returns.
const DailyTaskPhaseConfig* FindPhase(const DailyTaskConfig& config) {
    return config.Phases.Find(std::to_string(WithinPhases(DailyTaskManager::GetDailyTaskPhase(), config)));
}

/// Only for a phase that is configured.
auto ReadPhase(std::string_view name, std::string DailyTaskPhaseConfig::*text, auto parse) {
    return ReadRemoteText(
        name, [text](const RemoteValues& values) { return FindPhase(values.DailyTaskConfig)->*text; }, parse);
}

} // namespace

int DailyTaskManager::GetDailyTaskPhase() {
    return WithinPhases(Phase.Get(), Remote().DailyTaskConfig);
}

// The last phase repeats. With five phases, a stored 9 reads as 4, is raised to 5 and is stored as
// 4.
void DailyTaskManager::IncreaseDailyTaskPhase() {
    Phase.Set(WithinPhases(GetDailyTaskPhase() + 1, Remote().DailyTaskConfig));
}

const DailyTaskPhaseConfig* DailyTaskManager::GetCurrentPhaseConfig() {
    return FindPhase(Remote().DailyTaskConfig);
}

std::optional<RewardInfo> DailyTaskManager::GetPhaseRewardInfo() {
    // `ReadPhase` uses the phase it finds without a null check, so this has to come first.
    if (!GetCurrentPhaseConfig())
        return std::nullopt;
    return ReadPhase("daily_task_parameter.reward", &DailyTaskPhaseConfig::Reward, ParseReward);
}

std::vector<DailyTaskMission> DailyTaskManager::GetMissions() {
    return Global<Missions>().list;
}

void DailyTaskManager::SetDailyTaskMissionsDictionary() {
    std::vector<DailyTaskMission>& missions = Global<Missions>().list;
    // Cleared before the check, so that without a configured phase no missions of an earlier one
    // remain.
    missions.clear();
    if (GetCurrentPhaseConfig())
        missions = ReadPhase("daily_task_parameter.task_progress", &DailyTaskPhaseConfig::TaskProgress, ParseMissions);
}

int DailyTaskManager::GetMissionTotalProgress(DailyTaskMissionType type) {
    const std::vector<DailyTaskMission>& missions = Global<Missions>().list;
    const auto mission = std::ranges::find(missions, type, &DailyTaskMission::type);
    return mission == missions.end() ? 0 : mission->target;
}

} // namespace lanternook
