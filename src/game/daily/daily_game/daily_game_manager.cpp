/*
 * Answers what today's daily game is and how the reward track stands, from stored prefs and remote
 * values. The stored index grows without a limit and is folded into a slot only when read. The
 * total is fixed in one shared DailyLevels object, whose construction may move the index, so index
 * reads go through StoredIndex. The track functions check the remote switch first and return false
 * or 0 while it is off.
 */
#include "game/daily/daily_game/daily_game_manager.h"

#include "engine/core/global.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/foundation/util/calendar.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

struct DailyLevels {
    /// When pictures were added, a player who had seen all the old ones goes on with the first new one.
    DailyLevels() {
        // Reads the prefs directly, because StoredIndex would ask for this same object while it is
        // still being built.
        const int oldTotal = Prefs::GetDailyTotalLevelCount(total);
        if (oldTotal != total && Prefs::GetDailyLevelIndex() >= oldTotal)
            Prefs::SetDailyLevelIndex(oldTotal);
        // Makes the move a one-off: the next start finds both totals equal, unless the count has
        // changed again.
        Prefs::SetDailyTotalLevelCount(total);
    }

    // This initializer runs before the constructor's body, which can therefore already use the new
    // total.
    int total = Remote().DailyGameCount;
};

/// The first look at the total may move the stored index, so it has to come first.
int StoredIndex() {
    Global<DailyLevels>();
    return Prefs::GetDailyLevelIndex();
}

RewardTrack::Segment SegmentAt(int progress) {
    return DailyGameManager::GetRewardTrack().CurrentSegment(progress, Prefs::IsUserClaimedDailyGameReward);
}

} // namespace

int DailyGameManager::GetDailyLevelIndex(int index) {
    const int total = GetTotalDailyLevel();
    // With 30 pictures, index 65 gives slot 5. A total of 0 would mean a division by zero, so the
    // index is then returned as it is.
    return total > 0 ? index % total : index;
}

int DailyGameManager::GetCurrentSlot() {
    return GetDailyLevelIndex(StoredIndex());
}

std::string DailyGameManager::GetDailyLevelName(int slot) {
    return "daily_level_" + std::to_string(slot);
}

int DailyGameManager::GetTotalDailyLevel() {
    return Global<DailyLevels>().total;
}

void DailyGameManager::AdvanceDailyIndex() {
    // Either check makes a second confirm on the same day harmless: the picture stays the same on
    // a retry.
    if (IsCurrentDayGameFinished() || Prefs::IsCurrentDayLastActiveDay())
        return;
    // The played count is 0 only before the very first day, which therefore plays slot 0.
    Prefs::SetDailyLevelIndex(StoredIndex() + Prefs::GetDailyLevelPlayedCount());
    // From now on each new day adds 1: index 0 stays 0 on the first day, then becomes 1 and 2.
    Prefs::SetDailyLevelPlayedCount(1);
    // This stamp is what the check at the top finds for the rest of the day.
    Prefs::SetLastActiveDayForDaily(Calendar::TodayStamp());
}

TimeSpan DailyGameManager::GetNextDailyTimeSpan() {
    return Calendar::TimeUntilMidnight();
}

bool DailyGameManager::IsCurrentDayGameStarted() {
    return Prefs::IsDailyGameStarted();
}

bool DailyGameManager::IsCurrentDayGameFinished() {
    return Prefs::IsDailyGameFinished();
}

bool DailyGameManager::IsDailyIntroductionTutorialDone() {
    return Prefs::IsDailyIntroductionTutorialShown();
}

bool DailyGameManager::IsDailyLevelStartTutorialDone() {
    return Prefs::IsDailyLevelStartTutorialShown();
}

bool DailyGameManager::IsDailyReminderPopupShowAvailable() {
    const bool isDue = IsDailyIntroductionTutorialDone() && Remote().DailyGameReminderPopup &&
                       !IsCurrentDayGameFinished() && !Prefs::IsCurrentDayLastActiveDayReminderPopup();
    // Only a true answer uses up the day; after a false one the question can be asked again later.
    if (isDue)
        Prefs::SetLastActiveDayForDailyReminderPopup(Calendar::TodayStamp());
    return isDue;
}

bool DailyGameManager::IsDailyGameProgressActive() {
    return Remote().DailyGameProgressConfig.IsActive;
}

void DailyGameManager::IncreaseDailyGameProgress() {
    if (IsDailyGameProgressActive())
        Prefs::IncreaseDailyGameRewardProgress();
}

RewardTrack DailyGameManager::GetRewardTrack() {
    const auto pick = [](const RemoteValues& values) { return values.DailyGameProgressConfig.RewardProgress; };
    // Nothing is kept here, so each call reads the track anew and may follow a changed remote
    // value.
    return ReadRemoteText("daily_game_progress_parameter.reward_progress", pick, RewardTrack::Parse);
}

bool DailyGameManager::IsRewardClaimAvailable() {
    return IsRewardClaimAvailable(Prefs::GetDailyGameRewardProgress());
}

// Takes the progress as an argument so that the button can ask about the progress it has shown, or
// about one step before a gain.
bool DailyGameManager::IsRewardClaimAvailable(int currentProgress) {
    return IsDailyGameProgressActive() &&
           GetRewardTrack().HasClaim(currentProgress, Prefs::IsUserClaimedDailyGameReward);
}

int DailyGameManager::GetCurrentRewardProgress() {
    return IsDailyGameProgressActive() ? SegmentAt(Prefs::GetDailyGameRewardProgress()).length : 0;
}

int DailyGameManager::GetDailyProgress(int progress) {
    // In a segment that starts at 3, progress 5 gives 2. The start belongs to the given progress,
    // while GetCurrentRewardProgress always measures by the stored one.
    return IsDailyGameProgressActive() ? progress - SegmentAt(progress).start : 0;
}

} // namespace lanternook
