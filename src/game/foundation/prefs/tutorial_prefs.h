/*
 * Remembers which lessons and introductions the player has been through, so that each can be
 * skipped later. All but one are flags that read as not done while the key is missing; the scanner
 * lesson is a count. Some setters can only mark a lesson as done, while others take a value and
 * can also clear it. The flags do not depend on each other, so any order between lessons is up to
 * the callers.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// What the player has already been taught about playing a level.
struct TutorialPrefs {
    static constexpr IntPref Tutorial{"zorla_tutorial"};
    static bool IsTutorialDone() { return Tutorial.IsOn(); }
    static void SetTutorialDone() { Tutorial.Set(1); }

    static constexpr IntPref ScannerTutorialCount{"zorla_tutorial_zoom"};
    static int GetBackgroundScannerTutorialCount() { return ScannerTutorialCount.Get(); }
    // Adds one to the count despite its name: two calls on a fresh store leave 2.
    static void SetBackgroundScannerTutorialCount() { ScannerTutorialCount.Add(1); }

    static constexpr IntPref WrongMoveTutorial{"zorla_tutorial_wrong_move"};
    static bool IsTutorialWrongMoveDone() { return WrongMoveTutorial.IsOn(); }
    // Pass 1 to mark it done. Passing 0 makes the lesson count as not seen again.
    static void SetTutorialWrongMoveDone(int value) { WrongMoveTutorial.Set(value); }

    static constexpr IntPref ObjectiveScrollTutorial{"zorla_tutorial_objective_scroll"};
    static bool IsTutorialObjectiveScrollDone() { return ObjectiveScrollTutorial.IsOn(); }
    static void SetTutorialObjectiveScrollDone(int value) { ObjectiveScrollTutorial.Set(value); }

    static constexpr IntPref HintTutorial{"zorla_tutorial_hint"};
    static bool IsTutorialHintDone() { return HintTutorial.IsOn(); }
    static void SetTutorialHintDone(int value) { HintTutorial.Set(value); }

    static constexpr IntPref SwipeTutorial{"zorla_tutorial_swipe"};
    static bool IsTutorialSwipeDone() { return SwipeTutorial.IsOn(); }
    static void SetTutorialSwipeDone(int value) { SwipeTutorial.Set(value); }

    // The rocket has two separate flags, this one and `RocketIntroduction` below. Setting one says
    // nothing about the other.
    static constexpr IntPref RocketTutorial{"zorla_rocket_tutorial"};
    static bool IsRocketTutorialDone() { return RocketTutorial.IsOn(); }
    static void SetRocketTutorial(int value) { RocketTutorial.Set(value); }

    static constexpr IntPref RocketIntroduction{"zorla_rocket_introduction"};
    static bool IsRocketIntroductionDone() { return RocketIntroduction.IsOn(); }
    static void SetRocketIntroduction(int value) { RocketIntroduction.Set(value); }

    static constexpr IntPref UnlimitedLifeTutorial{"zorla_unlimited_life_tutorial"};
    static bool IsUnlimitedLifeTutorialDone() { return UnlimitedLifeTutorial.IsOn(); }
    static void SetUnlimitedLifeTutorial(int status) { UnlimitedLifeTutorial.Set(status); }

    // Players' saved state hangs on the exact key text. Changing it would make everyone read as
    // not having seen the popup.
    static constexpr IntPref TimerLevelIntroduction{"normal_timer_level_introduction_popup_shown"};
    static bool IsNormalTimerLevelIntroductionPopupShown() { return TimerLevelIntroduction.IsOn(); }
    static void SetNormalTimerLevelIntroductionPopupShown() { TimerLevelIntroduction.Set(1); }

    static constexpr IntPref ScanButtonUsed{"background_scan_button_used"};
    static bool IsBackgroundScanButtonUsed() { return ScanButtonUsed.IsOn(); }
    // Can only switch the flag on, and calling it again changes nothing.
    static void SetBackgroundScanButtonUsed() { ScanButtonUsed.Set(1); }
};

} // namespace lanternook
