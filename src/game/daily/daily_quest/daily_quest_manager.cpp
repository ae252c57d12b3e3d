/*
 * Keeps the day's goal in saved values, turning play into progress and progress into rewards.
 * CheckDailyQuest starts a new day when the date has changed and works out the type, which the
 * other queries then take from memory, so it has to run before them. Play reported through
 * CountPlay raises the progress, and ClaimNextReward pays a stage and opens the next. The stages
 * themselves are not saved: they are read from the remote configuration when asked for, and
 * compared with the threshold last claimed.
 */
#include "game/daily/daily_quest/daily_quest_manager.h"

#include "engine/core/global.h"
#include "engine/core/wall_clock.h"
#include "game/daily/play_counter.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/foundation/util/calendar.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/reward_track.h"

namespace lanternook {
namespace {

using Quest = DailyQuestManager;

// Not saved with the prefs, so the type is NONE, and no play counts, until the first check after a
// start.
struct LastCheck {
    DailyQuestType type = DailyQuestType::NONE;
};

struct Stage {
    int threshold = 0;
    RewardInfo reward;
};

std::optional<std::vector<Stage>> ParseStages(std::string_view text) {
    const std::optional<RewardTrack> track = RewardTrack::Parse(text);
    if (!track)
        return std::nullopt;
    std::vector<Stage> stages;
    for (int index = 0; index < track->Count(); ++index) {
        const Rewards& rewards = track->MilestoneRewards()[index];
        // One stage pays exactly one reward. A milestone with none or several rejects the whole
        // text, not just that stage.
        if (rewards.size() != 1)
            return std::nullopt;
        stages.push_back({track->Thresholds()[index], rewards.front()});
    }
    return stages;
}

std::vector<Stage> TodaysStages() {
    const std::string weekday = Calendar::WeekdayKey();
    if (!Remote().DailyQuestConfig.Days.Contains(weekday))
        return {};
    const auto pick = [&](const RemoteValues& values) {
        return values.DailyQuestConfig.Days.Find(weekday)->RewardProgress;
    };
    return ReadRemoteText("daily_quest_parameters.reward_progress", pick, ParseStages);
}

// The last claimed threshold alone tells which stages are paid, so thresholds have to rise: with
// stages 5 and 10 and a claim at 5, only 10 is open.
bool IsOpen(const Stage& stage) {
    return stage.threshold > Quest::GetDailyQuestRewardProgress();
}

std::optional<Stage> NextStage() {
    const std::vector<Stage> stages = TodaysStages();
    if (stages.empty())
        return std::nullopt;
    const auto open = std::ranges::find_if(stages, IsOpen);
    // With every stage claimed this still gives the last one, so whoever pays must ask IsOpen as
    // well.
    return open == stages.end() ? stages.back() : *open;
}

bool IsOnAt(int level) {
    const DailyQuestConfig& config = Remote().DailyQuestConfig;
    return config.IsActive && level >= config.StartingLevel && Quest::GetDailyQuestType() != DailyQuestType::NONE;
}

DailyQuestType TypeThatCounts(PlayDeed deed) {
    switch (deed) {
    case PlayDeed::LevelCompleted: return DailyQuestType::LEVEL;
    case PlayDeed::CatFound: return DailyQuestType::CAT;
    default: return DailyQuestType::STREAK;
    }
}

} // namespace

void DailyQuestManager::Initialize() {
    const auto count = [](PlayDeed deed, int amount) {
        // By the time a level is complete, the stored level has already moved past it.
        const int level = PlayerPrefsManager::GetLevel() - (deed == PlayDeed::LevelCompleted ? 1 : 0);
        // Finishing level 20 has already stored 21, so 20 is what is checked: with a starting
        // level of 21 it doesn't count.
        if (GetDailyQuestType() != TypeThatCounts(deed) || !IsDailyQuestAvailable(level))
            return PlayCounted{};
        Progress.Add(amount);
        return PlayCounted{std::string(Progress.key), amount};
    };
    // Whatever the day's quest is by now: what was added is taken back, and the button never shows more than is left.
    const auto takeBack = [](const PlayCounted& added) {
        if (added.key == Progress.key)
            TakeBackProgress(Progress, ShownProgress, added.amount);
    };
    CountPlay({.count = count, .takeBack = takeBack});
}

bool DailyQuestManager::CheckDailyQuest() {
    ResetDailyQuest();
    SetDailyQuestType();
    return IsOnAt(PlayerPrefsManager::GetLevel());
}

bool DailyQuestManager::CheckPopupOpen() {
    return CheckDailyQuest() && !IsDailyQuestIntroduced();
}

bool DailyQuestManager::IsDailyQuestAvailable(int currentLevel) {
    return IsOnAt(currentLevel) && IsDailyQuestIntroduced();
}

DailyQuestType DailyQuestManager::GetDailyQuestType() {
    return Global<LastCheck>().type;
}

const DailyQuestDayConfig* DailyQuestManager::GetTodayConfig() {
    return Remote().DailyQuestConfig.Days.Find(Calendar::WeekdayKey());
}

TimeSpan DailyQuestManager::GetNextDailyTimeSpan() {
    return Calendar::TimeUntilMidnight();
}

int DailyQuestManager::GetNextRewardProgress() {
    return NextStage().value_or(Stage{}).threshold;
}

std::optional<RewardInfo> DailyQuestManager::GetNextRewardAmount() {
    const std::optional<Stage> stage = NextStage();
    return stage ? std::optional(stage->reward) : std::nullopt;
}

bool DailyQuestManager::IsRewardClaimAvailable(int progress) {
    const std::optional<Stage> stage = NextStage();
    // Without IsOpen, the last stage could be paid again from leftover progress.
    return stage && IsOpen(*stage) && progress >= stage->threshold;
}

// Also true on a day without stages, since none_of holds for an empty list.
bool DailyQuestManager::IsAllRewardClaimed() {
    return std::ranges::none_of(TodaysStages(), IsOpen);
}

void DailyQuestManager::ClaimNextReward() {
    if (!IsRewardClaimAvailable(Progress.Get()))
        return;
    const Stage stage = NextStage().value();
    RewardController::RewardIncreaseSystem(stage.reward, RewardResource::DAILYQUEST);
    // The surplus carries over: claiming 5 with a progress of 7 leaves 2, and a next stage of 10
    // needs 8 more. The stage is a copy, because NextStage moves on as soon as ClaimedThreshold is
    // set.
    Progress.Add(-stage.threshold);
    ShownProgress.Set(Progress.Get());
    ClaimedThreshold.Set(stage.threshold);
}

void DailyQuestManager::ResetDailyQuest() {
    if (!IsDailyQuestLastActiveDayDifferent())
        return;
    LastDay.Set(Calendar::DayMonthYear(WallClock::Now()));
    // Clearing Introduced as well makes the popup due again, and play doesn't count until it has
    // been shown.
    for (const IntPref& value : {Introduced, Progress, ShownProgress, ClaimedThreshold})
        value.Set(0);
}

void DailyQuestManager::SetDailyQuestType() {
    const DailyQuestDayConfig* const today = GetTodayConfig();
    const DailyQuestType type = ParseExactEnum<DailyQuestType>(today ? today->Type : "").value_or(DailyQuestType::NONE);
    // A streak day turns into a cat day when the remote values hold no streak parameter.
    Global<LastCheck>().type = type == DailyQuestType::STREAK && !Remote().StreakParameter ? DailyQuestType::CAT : type;
}

bool DailyQuestManager::IsDailyQuestLastActiveDayDifferent() {
    return LastDay.Get() != Calendar::DayMonthYear(WallClock::Now());
}

} // namespace lanternook
