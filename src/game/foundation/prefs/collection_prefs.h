/*
 * Gives typed access to stored values: each constexpr pref binds one storage key, and the static
 * functions beside it read or write through that pref. The struct has no data members of its own,
 * so the state lives in storage alone. Flags and counters that belong together are not kept in
 * step here; a caller that changes one has to change the others itself. Prefs that exist once for
 * each cat, reward or index are reached through `For`.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// The collection, and the weekly event that pays out its epic cats.
struct CollectionPrefs {
    // The stored value is found by this key, so a changed text would leave the state of existing
    // players unread.
    static constexpr IntPref CollectionIndicator{"zorla_collection_button_indicator"};
    static bool IsCollectionButtonIndicatorOn() { return CollectionIndicator.IsOn(); }
    static void SetCollectionButtonIndicator(int value) { CollectionIndicator.Set(value); }

    // Each cat has its own flag, so clearing one leaves the other cats and the flag of the
    // collection button as they are.
    static constexpr IntPref NewCatIndicator{"zorla_cat_collection_button_indicator_"};
    static bool IsCatCollectionIndicatorOn(int catId) { return NewCatIndicator.For(catId).IsOn(); }
    static void SetCatCollectionIndicator(int catId, int value) { NewCatIndicator.For(catId).Set(value); }

    static constexpr IntPref CollectionProgress{"zorla_collection_reward_progress"};
    static int GetCollectionRewardProgress() { return CollectionProgress.Get(); }
    static void SetCollectionRewardProgress(int progress) { CollectionProgress.Set(progress); }
    // Adds to whatever is stored, without comparing it with the number of rewards.
    static void IncreaseCollectionRewardProgress() { CollectionProgress.Add(1); }

    static constexpr IntPref CollectionTutorial{"zorla_collection_progress_tutorial"};
    static bool IsCollectionProgressTutorialDone() { return CollectionTutorial.IsOn(); }
    static void SetCollectionProgressTutorial(int value) { CollectionTutorial.Set(value); }

    static constexpr IntPref CollectionRewardClaimed{"zorla_collection_reward_claimed_"};
    static bool IsUserClaimedCollectionReward(int id) { return CollectionRewardClaimed.For(id).IsOn(); }
    // The default of 1 marks the reward as claimed; passing 0 takes the claim back.
    static void SetClaimedCollectionReward(int id, int value = 1) { CollectionRewardClaimed.For(id).Set(value); }

    // Kept by `index`, while the indicators above go by `catId`; nothing here converts one into
    // the other.
    static constexpr IntPref EpicCatClaimed{"zorla_epic_cat_claimed_"};
    static bool IsEpicCatClaimed(int index) { return EpicCatClaimed.For(index).IsOn(); }
    static void SetEpicCatClaimed(int index, int status) { EpicCatClaimed.For(index).Set(status); }

    /// -1 while none is chosen.
    static constexpr IntPref EventEpicCat{"zorla_hard_level_event_current_epic_cat_id", -1};
    // Test for -1, not 0, before using the result as a cat's id.
    static int GetHardLevelEventCurrentEpicCatID() { return EventEpicCat.Get(); }
    static void SetHardLevelEventCurrentEpicCatID(int id) { EventEpicCat.Set(id); }

    // Stored apart from the current progress below, so setting one does not move the other.
    static constexpr IntPref EventTotalProgress{"zorla_hard_level_event_total_progress"};
    static int GetHardLevelEventTotalProgress() { return EventTotalProgress.Get(); }
    static void SetHardLevelEventTotalProgress(int value) { EventTotalProgress.Set(value); }

    static constexpr IntPref EventProgress{"zorla_hard_level_event_current_progress"};
    static int GetHardLevelEventCurrentProgress() { return EventProgress.Get(); }
    static void SetHardLevelEventCurrentProgress(int value) { EventProgress.Set(value); }

    /// The progress that the player has already seen.
    static constexpr IntPref EventShownProgress{"zorla_hard_level_event_previous_progress"};
    // The current progress minus this is what is still to be shown: with 5 stored there and 3
    // here, two steps are new.
    static int GetHardLevelEventPreviousProgress() { return EventShownProgress.Get(); }
    static void SetHardLevelEventPreviousProgress(int value) { EventShownProgress.Set(value); }

    static constexpr IntPref EventRewardClaimed{"zorla_hard_level_event_reward_claimed_"};
    static bool IsHardLevelEventRewardClaimed(int index) { return EventRewardClaimed.For(index).IsOn(); }
    static void SetHardLevelEventRewardStatus(int index, int status) { EventRewardClaimed.For(index).Set(status); }

    static constexpr TextPref EventLastDay{"zorla_hard_level_event_last_active_day"};
    // Returns the day as plain text; unlike the day checks in DailyPrefs, comparing it is left to
    // the caller.
    static std::string GetHardLevelEventLastActiveDate() { return EventLastDay.Get(); }
    static void SetHardLevelEventLastActiveDate(std::string_view day) { EventLastDay.Set(day); }

    /// Where to return to afterwards: "game" or "menu".
    static constexpr TextPref EventStartLocation{"zorla_hard_level_event_start_location", "game"};
    static std::string GetHardLevelEventStartLocation() { return EventStartLocation.Get(); }
    // Stores the text as given, without checking that it is one of the two known places.
    static void SetHardLevelEventStartLocation(std::string_view location) { EventStartLocation.Set(location); }

    static constexpr IntPref EventTutorial{"zorla_hard_level_event_tutorial"};
    // The same value is read here as a number and below as a flag, so a new status number affects
    // both readers.
    static int GetHardLevelEventTutorial() { return EventTutorial.Get(); }
    static bool IsHardLevelEventTutorialDone() { return EventTutorial.IsOn(); }
    static void SetHardLevelEventTutorial(int status) { EventTutorial.Set(status); }

    // Independent of the tutorial's value: marking the introduction as shown does not mark the
    // tutorial as done.
    static constexpr IntPref EventIntroduction{"zorla_hard_level_event_introduction_popup"};
    static bool IsHardLevelEventIntroductionPopupIntroduced() { return EventIntroduction.IsOn(); }
    static void SetHardLevelEventIntroductionPopup(int status) { EventIntroduction.Set(status); }
};

} // namespace lanternook
