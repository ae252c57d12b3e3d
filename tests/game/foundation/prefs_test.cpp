/*
 * Pins how the player's stored values are read and changed: level counters, flags, counts, dated
 * keys, JSON records and length-limited texts. The level tests set the section totals through
 * HaveLevels, move the player with setters or wins, then read the overall level and the three
 * counters behind it. The totals decide how the counters add up to a level, so it matters whether
 * a test changes them before or after it sets the level. Several tests write raw values under the
 * storage keys to show how the getters treat what they find there.
 */
#include "engine/core/wall_clock.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/prefs/player_prefs_serialized_data_handler.h"
#include "game/foundation/util/records.h"
#include "game/levels/sections/section_lists.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;
using testing::ElementsAre;

class LevelPrefsTest : public GameTest {
protected:
    // With 5 normal and 3 legendary levels, 1 to 5 are normal, 6 to 8 legendary, and the loop
    // starts at 9.
    LevelPrefsTest() { HaveLevels(5, 3); }

    static void HaveLevels(int normal, int legendary) {
        Global<SectionLists>().totalLevel = normal;
        Global<SectionLists>().totalLegendaryLevel = legendary;
    }

    static std::array<int, 3> Counters() {
        return {Prefs::GetNormalLevel(), Prefs::GetLegendaryLevel(), Prefs::GetLegendaryLoopLevel()};
    }
};

TEST_F(LevelPrefsTest, EachWinMovesOnByOneThroughAllThreeRanges) {
    // With no legendary levels but an open-ended section, the loop follows the normal levels directly.
    for (const int legendary : {3, 1, 0}) {
        Preferences::DeleteAll();
        HaveLevels(5, legendary);
        for (int level = 1; level < 12; ++level) {
            ASSERT_EQ(Prefs::GetLevel(), level) << legendary << " legendary levels";
            EXPECT_EQ(Prefs::IsPlayingLegendary(), level > 5);
            EXPECT_EQ(Prefs::IsPlayingLegendaryLoop(), level > 5 + legendary);
            Prefs::IncreaseLevel();
        }
        // Eleven wins lead from level 1 to 12. With 3 legendary levels the counters end at 6, 4
        // and 4, since 5 + 3 + 4 is 12; with none they end at 6, 1 and 7. The first two stop one
        // past their totals.
        EXPECT_THAT(Counters(), ElementsAre(6, legendary + 1, 7 - legendary));
    }
}

TEST_F(LevelPrefsTest, AWinAmongNewNormalLevelsLeavesTheLegendaryPlaceAlone) {
    Prefs::SetLevel(8);
    HaveLevels(7, 3);
    // Level 8 was the third legendary level. With 7 normal levels the normal counter, at 6, is in
    // range again, so the win takes it to 7 and leaves the legendary counter at 3. The next win
    // uses up the normal levels, and the player resumes at that third legendary level.
    Prefs::SetLegendaryPlayStatus(0);
    Prefs::IncreaseLevel();
    EXPECT_THAT(Counters(), ElementsAre(7, 3, 0));
    Prefs::IncreaseLevel();
    EXPECT_EQ(Prefs::GetLevel(), 7 + 3);
}

TEST_F(LevelPrefsTest, SetLevelLandsInEveryRangeButNeverLowersTheLoop) {
    for (const int level : {5, 6, 8, 9, 20, 7, 2}) {
        Prefs::SetLevel(level);
        EXPECT_EQ(Prefs::GetLevel(), level);
    }
    // Level 20 had set the loop counter to 12, and the visits to 7 and 2 did not clear it. Level
    // 10 would need a loop counter of 2, which is lower, so the level comes out as 5 + 3 + 12.
    Prefs::SetLevel(10);
    EXPECT_EQ(Prefs::GetLevel(), 20);
    EXPECT_EQ(Prefs::GetRewardProgress(), 22);
}

TEST_F(LevelPrefsTest, TheNewLevelSystemHasOnlyNormalLevels) {
    Global<SectionLists>().isNewLevelLogicEnable = true;
    Prefs::SetLevel(5);
    Prefs::IncreaseLevel();
    // Level 6 lies past the 5 normal levels, yet it still counts as normal.
    EXPECT_THAT(Counters(), ElementsAre(6, 0, 0));
    Prefs::SetLevel(40);
    EXPECT_THAT(Counters(), ElementsAre(40, 0, 0));
}

TEST_F(LevelPrefsTest, AddedLevelsBringBackOnlyAPlayerWhoWasReplaying) {
    EXPECT_FALSE(Prefs::IsTotalLevelUpdate(120));
    Prefs::SetLevelCountUpdate(100);
    // A count is already stored, so this call changes nothing: the later move to 101 follows from
    // 100, not 90.
    Prefs::SetLevelCountUpdate(90);
    Prefs::SetNormalLevel(140);
    Preferences::SetString(Prefs::LevelSaveKey, "{}");

    // Level 140 lies beyond the 100 levels counted so far, so this player was replaying and goes
    // to 101, the first added level. The saved level is dropped with the move.
    ASSERT_TRUE(Prefs::IsTotalLevelUpdate(120));
    Prefs::SetTotalLevelUpdatePrefs(120);
    EXPECT_EQ(Prefs::GetLevel(), 101);
    EXPECT_TRUE(SectionManager::News().isResetedToNewLevels);
    EXPECT_FALSE(Preferences::HasKey(Prefs::LevelSaveKey));

    // The player at 101 is still within the 120 levels counted before, so nothing moves and
    // nothing is flagged as updated.
    Prefs::SetTotalLevelUpdatePrefs(130);
    EXPECT_EQ(Prefs::GetLevel(), 101);
    EXPECT_FALSE(SectionManager::News().isLevelCountUpdated);

    HaveLevels(140, 3);
    // Level 142 is the second legendary one after 140 normal levels; the growth from 130 to 140 is
    // flagged but does not move the player.
    Prefs::SetLevel(142);
    Prefs::SetTotalLevelUpdatePrefs(140);
    EXPECT_EQ(Prefs::GetLevel(), 142);
    EXPECT_TRUE(SectionManager::News().isLevelCountUpdated);
}

TEST_F(LevelPrefsTest, AddedLevelsBringAReplayingPlayerToTheFirstOfThemWhateverTheCountStored) {
    HaveLevels(55, 500);
    // A count the game never writes reads as missing: nothing was added, and the player stays with their save.
    for (const auto& [stored, level] : {std::pair{0, 13}, {1, 2}, {5, 6}, {12, 13}, {13, 13}}) {
        Prefs::SetNormalLevel(13);
        Preferences::SetInt("zorla_level_update_v2", stored);
        Preferences::SetString(Prefs::LevelSaveKey, "{}");
        // A player at 13 was replaying only if fewer than 13 levels were known. With 12 stored the
        // target is 13 as well, so only the dropped save and the flag tell that move from staying
        // put.
        const bool moved = stored >= 1 && stored < 13;
        EXPECT_EQ(Prefs::IsTotalLevelUpdate(55), stored >= 1) << stored;
        Prefs::SetTotalLevelUpdatePrefs(55);
        EXPECT_EQ(Prefs::GetLevel(), level) << stored;
        EXPECT_EQ(Preferences::HasKey(Prefs::LevelSaveKey), !moved) << stored;
        EXPECT_EQ(SectionManager::News().isResetedToNewLevels, moved) << stored;
        EXPECT_EQ(Preferences::GetInt("zorla_level_update_v2"), 55);
        // The flag would otherwise still be set in the last round, where no move is expected.
        SectionManager::News() = {};
    }
}

TEST_F(LevelPrefsTest, CountersStoredBelowTheirLeastReadAsTheLeast) {
    for (const char* key : {"zorla_level", "zorla_legendary_level", "zorla_legendary_loop_level"})
        Preferences::SetInt(key, -5);
    EXPECT_THAT(Counters(), ElementsAre(1, 0, 0));
    Prefs::IncreaseLevel();
    EXPECT_EQ(Prefs::GetLevel(), 2);

    // A count that no start could have stored says nothing of what the player has seen, so nobody is sent back.
    Prefs::SetNormalLevel(4);
    Preferences::SetInt("zorla_level_update_v2", -5);
    EXPECT_FALSE(Prefs::IsTotalLevelUpdate(5));
    Prefs::SetTotalLevelUpdatePrefs(5);
    Prefs::SetLevelCountUpdate(5);
    EXPECT_EQ(Prefs::GetLevel(), 4);
    EXPECT_FALSE(SectionManager::News().isResetedToNewLevels);
    EXPECT_EQ(Preferences::GetInt("zorla_level_update_v2"), 5);
}

TEST_F(LevelPrefsTest, AWinAtTheTopOfTheRangeStaysThere) {
    constexpr int Top = std::numeric_limits<int>::max();
    Prefs::SetNormalLevel(Top);
    Prefs::IncreaseLevel();
    EXPECT_EQ(Prefs::GetLevel(), Top);

    // The level would be 5 + 3 + Top, which does not fit an int, so the sum has to stop at the
    // largest value. A wrapped result would be negative, which the check on the reward progress
    // also guards against.
    Prefs::SetLevel(9);
    Preferences::SetInt("zorla_legendary_loop_level", Top);
    EXPECT_EQ(Prefs::GetLevel(), Top);
    Prefs::IncreaseLevel();
    EXPECT_EQ(Prefs::GetLevel(), Top);
    EXPECT_GT(Prefs::GetRewardProgress(), 0);
}

TEST_F(LevelPrefsTest, TakingNewLevelsGivesUpTheLegendarySectionInProgress) {
    const auto resets = Record<ResetNewLevelsLogicEvent>();
    Prefs::ResetToNewLevels();
    EXPECT_TRUE(resets->empty());

    Prefs::SetLevel(8);
    Prefs::ResetToNewLevels();
    EXPECT_EQ(resets->size(), 1u);
    EXPECT_FALSE(Prefs::IsPlayingLegendary());
    EXPECT_THAT(Counters(), ElementsAre(6, SectionManager::GetLegendaryBaseLevel(3), 0));
}

using PrefsTest = GameTest;

TEST_F(PrefsTest, AFreshInstallStartsWithFourHintsAndEverythingSwitchedOn) {
    EXPECT_EQ(Prefs::GetLevel(), 1);
    EXPECT_THAT((std::array{Prefs::GetHintCount(), Prefs::GetRocketCount(), Prefs::GetCupsAndBallsLifeCount(),
                            Prefs::GetHardLevelEventCurrentEpicCatID()}),
                ElementsAre(4, 0, 1, -1));
    EXPECT_THAT((std::array{Prefs::GetSound(), Prefs::GetMusic(), Prefs::GetHaptic(), Prefs::GetRocketEnable()}),
                testing::Each(1));
    EXPECT_TRUE(Prefs::IsFirstOpen() && Prefs::IsGdprCountry() && Prefs::IsShareButtonIndicatorOn() &&
                Prefs::IsSharePopupAvailable() && Prefs::IsRocketEnable());
    EXPECT_EQ(Prefs::GetDailyGameStartLocation(), "game");
    EXPECT_EQ(Prefs::GetHardLevelEventStartLocation(), "game");
    // The defaults come from the getters, and reading them stores nothing.
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PrefsTest, FlagsCountsAndFirstLevelsKeepTheirRules) {
    Prefs::SetNoAdStatus(2);
    EXPECT_FALSE(Prefs::IsUserNoAd());

    Prefs::DecreaseRocketCount();
    EXPECT_EQ(Prefs::GetRocketCount(), -1);
    // Added to the initial 4 hints this passes the int range, so the count stops at the maximum.
    Prefs::IncreaseHintCount(std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetHintCount(), std::numeric_limits<int>::max());

    Prefs::SetStarterPackPopupFirstShownLevel(25);
    // The first level stored stays until the reset, so 30 is ignored here and taken only
    // afterwards.
    Prefs::SetStarterPackPopupFirstShownLevel(30);
    EXPECT_EQ(Prefs::GetStarterPackPopupFirstShownLevel(), 25);
    Prefs::ResetStarterPackPopupFirstShownLevel();
    Prefs::SetStarterPackPopupFirstShownLevel(30);
    EXPECT_EQ(Prefs::GetStarterPackPopupFirstShownLevel(), 30);

    EXPECT_TRUE(Prefs::IsAdjustCampaignChanged("spring"));
    Prefs::SetAdjustCampaignName("spring");
    EXPECT_FALSE(Prefs::IsAdjustCampaignChanged("spring") || Prefs::IsAdjustCampaignChanged(""));
    EXPECT_TRUE(Prefs::IsAdjustCampaignChanged("Spring"));

    Prefs::SetClaimedCollectionReward(12);
    EXPECT_EQ(Preferences::GetInt("zorla_collection_reward_claimed_12"), 1);
}

TEST_F(PrefsTest, WhatBelongsToADayEndsAtMidnight) {
    WallClock::Set({2024, 5, 7, 23, 59});
    Prefs::SetDailyGameStarted();
    Prefs::SetLastActiveDayForDaily("24-05-07");
    // The day is part of the key, without leading zeros, so the flag is not found under the next
    // day's key. The last active day is instead a stored text, with two-digit parts, that is
    // compared with the current day.
    EXPECT_TRUE(Preferences::HasKey("zorla_daily_game_started2024.5.7"));
    EXPECT_TRUE(Prefs::IsDailyGameStarted() && Prefs::IsCurrentDayLastActiveDay());

    WallClock::Set({2024, 5, 8});
    EXPECT_FALSE(Prefs::IsDailyGameStarted() || Prefs::IsCurrentDayLastActiveDay());
}

TEST_F(PrefsTest, RemoteDefaultsHoldUntilAValueIsStored) {
    Tuning().NightModeDefault = 1;
    Tuning().FortuneWheelConfig.FreeSpinCount = 3;
    EXPECT_EQ(Prefs::GetNightMode(), 1);

    Prefs::SetNightMode(0);
    // Stores 2, counted down from the default of 3, so the later default of 9 has no effect.
    Prefs::DecreaseFortuneWheelRemainingFreeSpinCount();
    Tuning().FortuneWheelConfig.FreeSpinCount = 9;
    EXPECT_EQ(Prefs::GetNightMode(), 0);
    EXPECT_EQ(Prefs::GetFortuneWheelRemainingFreeSpinCount(), 2);
}

TEST_F(PrefsTest, DeletingEverythingSparesTheNoAdsPurchase) {
    Prefs::SetNoAdStatus(1);
    Prefs::SetHintCount(9);
    Preferences::SetString("somebody_elses", "key");
    Prefs::DeleteAllKeyExceptNoAd();
    EXPECT_EQ(Preferences::All(), (Preferences::Values{{"zorla_no_ad_status", 1}}));
}

TEST_F(PrefsTest, AStoredRecordComesBackAndADamagedOneIsNoRecord) {
    using Zoom = Tuple<int, std::string>;
    // The 40 limits the length of text that is accepted. The good record takes 26 characters; the
    // last damaged one is the same record padded to 41, so it is refused although it would parse.
    const PlayerPrefsSerializedDataHandler<Zoom> handler("zoom", 40);
    handler.Save({4, "1.50"});
    EXPECT_EQ(Preferences::GetString("zoom"), R"({"Item1":4,"Item2":"1.50"})");
    EXPECT_EQ(handler.Load(), (Zoom{4, "1.50"}));

    // The last is longer than the game writes, whatever it holds.
    for (const char* const damaged :
         {"", "null", R"({"Item1":4,"It)", R"({"Item1":"four"})", R"({"Item1":4,"Item2":"1.50"}               )"}) {
        Preferences::SetString("zoom", damaged);
        EXPECT_FALSE(handler.Load() || handler.SaveExists()) << damaged;
    }
}

// Of a text longer than the game writes only its start is read, so that reading it costs no more than one the game
// wrote.
TEST_F(PrefsTest, AStoredTextIsReadNoFurtherThanTheGameWritesIt) {
    constexpr TextPref bounded{"list", "none", 8};
    constexpr TextPref unbounded{"id"};
    EXPECT_EQ(bounded.Get(), "none");
    const std::string huge = "a,b," + std::string(1 << 20, ',');
    for (const auto& [stored, read] : {std::pair<std::string, std::string>{"a,b", "a,b"},
                                       {"a,b,c,d,", "a,b,c,d,"},
                                       {"a,b,c,d,e", "a,b,c,d,"},
                                       {huge, "a,b,,,,,"}}) {
        bounded.Set(stored);
        unbounded.Set(stored);
        EXPECT_EQ(bounded.Get(), read);
        EXPECT_EQ(unbounded.Get(), stored);
        EXPECT_EQ(Preferences::GetString("list"), stored) << "the stored text itself stays";
    }
    // A number stored under a text key reads as the default.
    Preferences::SetInt("list", 5);
    EXPECT_EQ(bounded.Get(), "none");
}

} // namespace
} // namespace lanternook
