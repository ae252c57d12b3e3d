/*
 * Keeps the cups-and-ball progress, lives and two tutorial flags as integers in the preference
 * store, each under its own key. The accessors hold no copy in memory, so a change made through
 * one caller is what the next caller reads.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// The cups-and-ball game.
struct MiniGamePrefs {
    static constexpr IntPref CupsProgress{"zorla_cups_and_ball_reward_progress"};
    static int GetCupsAndBallsProgress() { return CupsProgress.Get(); }
    static void SetCupsAndBallsProgress(int progress) { CupsProgress.Set(progress); }
    static void IncreaseCupsAndBallsProgress() { CupsProgress.Add(1); }

    // With nothing stored the player has 1 life. A stored 0 stays 0, because the default stands in
    // only for a missing value.
    static constexpr IntPref CupsLifeCount{"zorla_cups_and_ball_life_count", 1};
    static int GetCupsAndBallsLifeCount() { return CupsLifeCount.Get(); }
    static void SetCupsAndBallsLifeCount(int count) { CupsLifeCount.Set(count); }

    static constexpr IntPref CupsIntroduction{"zorla_cups_and_ball_introduction_tutorial"};
    // Storing 2 would still read as not done, so finishing the tutorial must store 1.
    static bool IsCupsAndBallsIntroductionTutorialDone() { return CupsIntroduction.IsOn(); }
    static void SetCupsAndBallsIntroductionTutorial(int value) { CupsIntroduction.Set(value); }

    static constexpr IntPref CupsPressTutorial{"zorla_cups_and_ball_press_tutorial"};
    static bool IsCupsAndBallsPressTutorialDone() { return CupsPressTutorial.IsOn(); }
    static void SetCupsAndBallsPressTutorial(int value) { CupsPressTutorial.Set(value); }
};

} // namespace lanternook
