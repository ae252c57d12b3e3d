/*
 * Runs the weekly hard level event behind its buttons and popups: turns the week over, counts
 * wins, hands out the epic cat and keeps the reminders. All progress lives in the preferences, and
 * a week is known by its starting date. Initialize brings old data up to date before it checks the
 * week, and a later remote fetch fills in what was missing. Each win raises the progress, and the
 * one that finishes the event passes the cat to the collection.
 */
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/notifications/dated_reminder.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_bounds.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/util/calendar.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

using Event = HardLevelEventManager;
using Prefs = PlayerPrefsManager;

// Stored when every epic cat that the configuration offers has been won. A later fetch sees it and
// looks again, in case more cats have been added.
constexpr int NoEpicCat = -1;
constexpr int UsualMostTiers = 5;

constexpr DatedReminder StartReminder{.titleKey = "hardLevelEventNotificationHeaderKey",
                                      .bodyKey = "hardLevelEventNotificationInfoKey",
                                      .emoji = "😻",
                                      .idSuffix = "20"};
constexpr DatedReminder EndingReminder{.titleKey = "hardLevelEventEndingNotificationHeaderKey",
                                       .bodyKey = "hardLevelEventEndingNotificationInfoKey",
                                       .emoji = "😿",
                                       .idSuffix = "30"};

void Remind(const DatedReminder& reminder, DateTime time) {
    // Players below the event's level get no reminder, nor does anyone while the event is
    // inactive.
    if (Event::IsHardLevelEventActive() && Event::IsHardLevelEventEnableForUserLevel())
        reminder.Schedule(time);
}

void ShuffleLevels() {
    SectionManager::SetHardLevelList(Event::GetHardLevelGenerationSeed());
}

void SetCurrentEpicCatId() {
    int id = 0;
    // Takes the lowest unclaimed id, so gaps are filled: with 0, 1 and 3 claimed it is 2. With 0
    // to 2 claimed out of three cats the search ends at 3, which is past the last one and becomes
    // NoEpicCat.
    while (Prefs::IsEpicCatClaimed(id))
        ++id;
    Prefs::SetHardLevelEventCurrentEpicCatID(id < Event::GetTotalEpicCatCount() ? id : NoEpicCat);
}

/// Every stored flag and not only this track's, since an earlier week's track may have been longer.
void ClearClaims() {
    for (int tier = 0; tier < UsualMostTiers; ++tier)
        Prefs::SetHardLevelEventRewardStatus(tier, 0);
    // Finds flags by the start of their key, which reaches tiers beyond the usual five without
    // knowing how many an earlier track had.
    for (const auto& [key, value] : Preferences::Values(Preferences::All()))
        if (key.starts_with(Prefs::EventRewardClaimed.key))
            Preferences::SetInt(key, 0);
}

/// An older version stored only how many epic cats the player had won. No configuration has more epic cats than the
/// remote count may say, and a damaged count must not fill the memory with cats that cannot be.
void MigrateEpicCatCount() {
    const int stored = Prefs::GetHardLevelEventTotalProgress();
    if (stored == 0)
        return;
    const int won = static_cast<int>(std::clamp<std::int64_t>(stored, 0, AFewTimes.most));
    if (won != stored)
        HalvoLog::WarningLog(Format("The stored count of epic cats won, {}, is read as {}", stored, won),
                             "HardLevelEvent");
    // A count says nothing of which cats, so the first ones are taken: 3 wins mark ids 0, 1 and 2,
    // and the current cat becomes 3 if there is one.
    for (int id = 0; id < won; ++id)
        Prefs::SetEpicCatClaimed(id, 1);
    Prefs::SetHardLevelEventCurrentEpicCatID(won < Event::GetTotalEpicCatCount() ? won : NoEpicCat);
    // Zeroed last, as this is what ends the migration. One that is cut short runs again from the
    // same count, and marking a cat twice changes nothing.
    Prefs::SetHardLevelEventTotalProgress(0);
}

void WinEpicCat() {
    // Comes back null when there is no current cat, and then nothing is added to the collection.
    const SectionPtr cat = Event::GetCurrentEpicCatSection();
    if (!cat)
        return;
    // Two different numbers: the claim flag goes by the cat's order among the epic cats, the
    // collection by its section id.
    Prefs::SetEpicCatClaimed(cat->sectionOrder, 1);
    CollectionProgressManager::AddCat(cat->sectionId);
}

void OnRemoteConfigFetchCompleted() {
    if (!Event::IsHardLevelEventActive())
        return;
    // Fills only what is missing, so a fetch in midweek leaves a level order and a cat that are
    // already chosen alone.
    if (SectionManager::IsHardLevelListEmpty())
        ShuffleLevels();
    if (Prefs::GetHardLevelEventCurrentEpicCatID() == NoEpicCat)
        SetCurrentEpicCatId();
}

} // namespace

void HardLevelEventManager::Initialize() {
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(OnRemoteConfigFetchCompleted);
    // Before the reset, because a new week picks its cat from the claimed flags that the migration
    // writes.
    MigrateEpicCatCount();
    ResetHardLevelEvent();
    Remind(StartReminder, GetStartingDateTime());
    // The reset returns early when the week is already under way, so the level list has to be
    // built here for a restart in the same week.
    if (IsHardLevelEventActive())
        ShuffleLevels();
}

void HardLevelEventManager::ResetHardLevelEvent() {
    const std::string week = Calendar::DayMonthYear(GetStartingDateTime());
    // Returns at once for a week already recorded, so the button may call this at each refresh
    // without wiping progress.
    if (!IsHardLevelEventActive() || Prefs::GetHardLevelEventLastActiveDate() == week)
        return;
    Prefs::SetHardLevelEventLastActiveDate(week);
    Prefs::SetHardLevelEventIntroductionPopup(0);
    // Current and previous go to 0 together. If only one did, the button would take the difference
    // for a gain.
    Prefs::SetHardLevelEventCurrentProgress(0);
    Prefs::SetHardLevelEventPreviousProgress(0);
    SetCurrentEpicCatId();
    ClearClaims();
    ShuffleLevels();
    Remind(StartReminder, GetStartingDateTime());
}

void HardLevelEventManager::IncreaseHardLevelEventProgress() {
    // A stored progress may be at the top of the range, from where one more must not wrap round.
    const std::int64_t progress = std::int64_t{Prefs::GetHardLevelEventCurrentProgress()} + 1;
    // Held at the track's length, so a win with 20 of 20 leaves 20.
    Prefs::SetHardLevelEventCurrentProgress(
        static_cast<int>(std::clamp<std::int64_t>(progress, 0, GetRewardTrack().Length())));

    const DateTime lastHour = GetEndingDateTime().AddHours(-1);
    // Read after the new progress is stored, so the win that completes the track already counts as
    // the finish.
    if (IsHardLevelEventFinished()) {
        WinEpicCat();
        // A finished player has nothing left to hurry for. The cancel uses the same hour as the
        // scheduling below, one hour before the end.
        EndingReminder.Cancel(lastHour);
    } else {
        Remind(EndingReminder, lastHour);
    }
}

} // namespace lanternook
