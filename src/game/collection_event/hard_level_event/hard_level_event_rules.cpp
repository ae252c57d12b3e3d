// The questions that `HardLevelEventManager` answers. Nothing here changes what is stored.

#include "engine/core/wall_clock.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/foundation/util/calendar.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

const HardLevelEventConfig& Config() {
    return Remote().HardLevelEventConfig;
}

/// A name that is no day counts as Monday.
DateTime ThisWeek(const std::string& dayName, int hour) {
    // The hours are added rather than set, so an hour of 24 lands a full day later. If both of the
    // window's day names are unreadable, both ends fall on Monday and the hours alone separate
    // them.
    const DayOfWeek day = ParseExactEnum<DayOfWeek>(dayName).value_or(DayOfWeek::Monday);
    return Calendar::ThisWeeks(day).AddHours(hour);
}

// Asks with the claimed flags and not by progress alone, since an unclaimed tier holds its place
// even when progress has passed it. Callers check first that the event is enabled.
RewardTrack::Segment TierAt(int progress) {
    return HardLevelEventManager::GetRewardTrack().CurrentSegment(progress, Prefs::IsHardLevelEventRewardClaimed);
}

} // namespace

bool HardLevelEventManager::IsHardLevelEventActive() {
    return Config().IsActive;
}

bool HardLevelEventManager::IsHardLevelEventEnableForUserLevel() {
    return Prefs::GetLevel() >= GetStartingLevel();
}

bool HardLevelEventManager::IsHardLevelEventEnableInTime() {
    // One reading of the clock serves both tests. Both ends are excluded, and the start has to lie
    // before the end or no moment passes.
    const DateTime now = WallClock::Now();
    return GetStartingDateTime() < now && now < GetEndingDateTime();
}

bool HardLevelEventManager::IsHardLevelEventEnable() {
    return IsHardLevelEventActive() && IsHardLevelEventEnableForUserLevel() && IsHardLevelEventEnableInTime() &&
           !IsAllEpicCatsClaimed();
}

bool HardLevelEventManager::IsHardLevelEventIntroduced() {
    return Prefs::IsHardLevelEventIntroductionPopupIntroduced();
}

bool HardLevelEventManager::IsHardLevelEventTutorialDone() {
    return Prefs::IsHardLevelEventTutorialDone();
}

DateTime HardLevelEventManager::GetStartingDateTime() {
    return ThisWeek(Config().StartWeekDay, Config().StartDayHour);
}

DateTime HardLevelEventManager::GetEndingDateTime() {
    return ThisWeek(Config().EndWeekDay, Config().EndDayHour);
}

TimeSpan HardLevelEventManager::GetDifferenceTimeSpan() {
    return GetEndingDateTime() - WallClock::Now();
}

int HardLevelEventManager::GetHardLevelGenerationSeed() {
    // std::stoi reads the leading number and throws if there is none, so the date has to come as
    // one unbroken run of digits that fits an int.
    return std::stoi(Calendar::DayMonthYear(GetStartingDateTime()));
}

RewardTrack HardLevelEventManager::GetRewardTrack() {
    const auto pick = [](const RemoteValues& values) { return values.HardLevelEventConfig.RewardProgress; };
    return ReadRemoteText("hard_level_event_parameter.reward_progress", pick, RewardTrack::Parse);
}

int HardLevelEventManager::GetHardLevelEventProgress(int progress) {
    // With progress 5, a current tier that starts at 3 gives 2. If a tier that starts at 0 is
    // still unclaimed, and so still current, the same progress gives 5.
    return IsHardLevelEventEnable() ? progress - TierAt(progress).start : 0;
}

int HardLevelEventManager::GetHardLevelEventRewardProgress(int progress) {
    return IsHardLevelEventEnable() ? TierAt(progress).length : 0;
}

bool HardLevelEventManager::IsRewardClaimAvailable(int progress) {
    return IsHardLevelEventEnable() && GetRewardTrack().HasClaim(progress, Prefs::IsHardLevelEventRewardClaimed);
}

bool HardLevelEventManager::IsAllRewardClaimed() {
    return IsHardLevelEventEnable() && GetRewardTrack().IsAllClaimed(Prefs::IsHardLevelEventRewardClaimed);
}

// Must not ask whether the event is enabled: IsHardLevelEventEnable reaches this method through
// IsAllEpicCatsClaimed, and the two would call each other without end.
bool HardLevelEventManager::IsHardLevelEventFinished() {
    return Prefs::GetHardLevelEventCurrentProgress() >= GetRewardTrack().Length();
}

bool HardLevelEventManager::IsHardLevelEventProgressChanged() {
    return Prefs::GetHardLevelEventCurrentProgress() != Prefs::GetHardLevelEventPreviousProgress();
}

SectionPtr HardLevelEventManager::GetCurrentEpicCatSection() {
    return SectionManager::GetEpicSectionWithSectionOrder(Prefs::GetHardLevelEventCurrentEpicCatID());
}

int HardLevelEventManager::GetTotalEpicCatCount() {
    return Remote().TotalEpicCatCount;
}

// An id of -1 closes the event only while the track is unfinished. At progress 20 of 20 with id -1
// this is false, so the event stays enabled and its rewards can still be claimed; at progress 0 of
// 20 with the same id it is true.
bool HardLevelEventManager::IsAllEpicCatsClaimed() {
    return !IsHardLevelEventFinished() && Prefs::GetHardLevelEventCurrentEpicCatID() == -1;
}

int HardLevelEventManager::GetStartingLevel() {
    return Config().StartingLevel;
}

bool HardLevelEventManager::IsTimerEnable() {
    return Config().IsTimerActive;
}

bool HardLevelEventManager::IsRocketEnable() {
    return Config().IsRocketEnable;
}

bool HardLevelEventManager::IsInGameRewardedEnable() {
    return Config().IsInGameRewardedEnable;
}

int HardLevelEventManager::GetLevelDuration() {
    return Config().StartTimeDuration;
}

int HardLevelEventManager::GetExtraTimeDuration() {
    return Config().ExtraGainedDuration;
}

} // namespace lanternook
