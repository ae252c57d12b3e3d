/*
 * Checks how the order of levels is built from Tuning() and what becomes of the player's place
 * when that order changes. A test edits the section lists, calls CompleteFetch() to bring them
 * into force, then asks Sections for ids and totals and Prefs for the player's level. Expected
 * errors are drained with TakeErrors(), so that each pass of a loop sees its own. The schedules in
 * the last test are read from Tuning() without a fetch.
 */
#include "engine/core/random.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/special_normal_game_calculator.h"
#include "game/minigame/mini_game_calculator.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Sections = SectionManager;

class SectionsTest : public RulesTest {
protected:
    /// A list that grows by every warning logged from now on.
    static std::shared_ptr<std::vector<std::string>> RecordWarnings() {
        // The listener keeps its own share of the list and so can go on writing after this
        // function has returned.
        auto warnings = std::make_shared<std::vector<std::string>>();
        Console::Written().Add(Unbound([warnings](Console::Severity, std::string_view text) {
            // Qualified because the using-declaration of testing::Contains above hides the
            // namespace's own function of that name.
            if (lanternook::Contains(text, "[Warning]"))
                warnings->emplace_back(text);
        }));
        return warnings;
    }

    static std::vector<std::string> HardLevels() {
        std::vector<std::string> keys;
        // The number of keys found so far is the next index to ask for. The loop relies on the
        // list ending in an empty answer.
        while (const auto key = Sections::GetHardLevelForEvent(static_cast<int>(keys.size())))
            keys.push_back(*key);
        return keys;
    }

    /// The last cat of level 80 was found and the game stopped before it landed; then a fetch brings the level order
    /// in `Tuning()`, which moves the player to `movedTo`.
    static void ExpectTheOwedWinOfLevel80PaidBeforeTheMoveTo(int movedTo) {
        // levelIndex counts from zero, so 79 is level 80. The save has to be in place before the
        // fetch, or nothing would hold the player back from the move. Callers put the player on
        // level 80 and edit Tuning() beforehand.
        Preferences::SetString(Prefs::LevelSaveKey, R"({"levelIndex":79,"isLevelWon":true})");
        CompleteFetch();
        EXPECT_EQ(Prefs::GetLevel(), 80) << "the player stays until the win is paid";
        ASSERT_TRUE(SaveLoadSystem::HoldsUnpaidWin());

        // With the win still unpaid this call must change nothing; the same call below, once the
        // win is paid and the save forgotten, makes the move.
        Sections::MovePlayerAfterOwedWin();
        EXPECT_EQ(Prefs::GetLevel(), 80);

        // The level's end pays the win, and as the player leaves it they are moved as the new order asks.
        Prefs::IncreaseLevel();
        Prefs::ForgetRunningLevel();
        Sections::MovePlayerAfterOwedWin();
        EXPECT_EQ(Prefs::GetLevel(), movedTo);
    }
};

TEST_F(SectionsTest, APlayerWalksFromTheFirstLevelThroughTheLegendaryRangeIntoTheLoop) {
    ASSERT_EQ(Sections::TotalLevel(), 55);
    ASSERT_EQ(Sections::TotalLegendaryLevel(), 500);
    std::map<int, int> sectionStarts;
    std::map<int, int> ids;
    for (int order = 1; order <= 600; ++order) {
        ASSERT_EQ(Prefs::GetLevel(), order);
        // Progress skips one at each border: order 55 gives 55, 56 gives 57, and 556 gives 558.
        ASSERT_EQ(Prefs::GetRewardProgress(), order + (order > 55) + (order > 555));
        ASSERT_EQ(Sections::IsInLegendarySection(), order > 55);
        ASSERT_EQ(Sections::IsInLastSection(), order > 555);
        // emplace leaves an existing key alone, so each section keeps the first order at which it
        // was met.
        sectionStarts.emplace(Sections::GetCurrentSection()->sectionId, order);
        ids[order] = Sections::GetLevelId(order);
        Prefs::IncreaseLevel();
    }

    // Twelve normal sections, ten legendary ones of 50 levels each from order 56 to 555, and the
    // loop.
    EXPECT_EQ(sectionStarts.size(), 23);
    for (const auto& [id, start] :
         {std::pair{1, 1}, {2, 4}, {10, 41}, {12, 51}, {10001, 56}, {10010, 506}, {10000, 556}})
        EXPECT_EQ(sectionStarts[id], start) << id;
    for (const auto& [order, id] : {std::pair{1, 81}, {3, 83}, {4, 10}, {55, 77}})
        EXPECT_EQ(ids[order], id);
    EXPECT_EQ(Sections::GetLevelOrderFromLevelId(10), 4);
    // An id that no level has is answered with the last normal order.
    EXPECT_EQ(Sections::GetLevelOrderFromLevelId(999), 55);
}

TEST_F(SectionsTest, ReplaysAreFixedSpreadWidelyAndLeaveOtherDrawsAlone) {
    // A copy, not a reference: if resolving a replay drew from the shared generator, the two would
    // give different bits at the end.
    Random untouched = Random::Shared();
    std::set<int> replayed;
    int repeats = 0;
    for (int order = 56; order < 2056; ++order) {
        const int normalOrder = Sections::ResolveUnifiedLevel(order);
        ASSERT_EQ(Sections::GetLevelId(order), Sections::GetLevelId(normalOrder));
        replayed.insert(normalOrder);
        repeats += normalOrder == Sections::ResolveUnifiedLevel(order + 1);
    }
    // Orders 4 to 54 are dealt, which makes 51. The first three levels and the last one are never
    // replayed.
    EXPECT_EQ(replayed.size(), 51);
    EXPECT_EQ(*replayed.begin(), 4);
    EXPECT_EQ(*replayed.rbegin(), 54);
    // Plain chance would deal the same picture twice running about forty times.
    EXPECT_LT(repeats, 10);
    EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(SectionsTest, NormalSectionsGoByNameAndLegendaryOnesByTextOrder) {
    // Written with "2" first, yet "1" comes first in play: orders 1 to 3 are 81, 82 and 6, and
    // orders 4 and 5 are 9 and 5. The hard mark is read in either case, and "_b" is split off from
    // the id.
    Tuning().SectionParameters = {{"2", {7, "H-9,5_b"}}, {"1", {3, "81,82,h-6"}}};
    Tuning().LegendarySectionParameter = {{"b", {20, 999}}, {"a", {21, 2}}, {"c", {22, 1000}}};
    CompleteFetch();

    for (const auto& [order, id, isHard] : {std::tuple{2, 82, false}, {3, 6, true}, {4, 9, true}, {5, 5, false}}) {
        EXPECT_EQ(Sections::GetLevelId(order), id);
        EXPECT_EQ(Sections::IsHardLevel(order), isHard) << order;
    }
    EXPECT_EQ(Sections::FindSectionByLevel(5)->levelVariantIds.at(5), "_b");
    EXPECT_EQ(Sections::GetLevelIdString(5), "5");
    EXPECT_EQ(Sections::CheckVariantLevels(4), "9");
    // 999 and 2 make this total; the entry of 1000 does not count towards it.
    EXPECT_EQ(Sections::TotalLegendaryLevel(), 1001);
    // Five normal levels come first, so the 999 levels of section 20 take orders 6 to 1004, and 21
    // follows though its name sorts before.
    EXPECT_EQ(Sections::FindSectionByLevel(1004)->sectionId, 20);
    EXPECT_EQ(Sections::FindSectionByLevel(1005)->sectionId, 21);
    EXPECT_EQ(Sections::FindSectionByLevel(2007)->sectionId, 0);
    EXPECT_EQ(Sections::GetLegendaryBaseLevel(1001), 1000);
    EXPECT_TRUE(Sections::IsLegendaryProgressContinue(1001));
    EXPECT_FALSE(Sections::IsLegendaryProgressContinue(1000));
}

TEST_F(SectionsTest, BrokenListsAreReportedAndStillAnswer) {
    Tuning().SectionParameters = {{"1", {1, "81,h-x"}}, {"2", {3, "83"}}};
    CompleteFetch();
    // One unreadable entry is reported twice, once as a hard level and once as a variant, but
    // still takes up an order: 81, h-x and 83 make three.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("hard level id: h-x"), HasSubstr("variant id: h-x")));
    EXPECT_EQ(Sections::TotalLevel(), 3);
    EXPECT_FALSE(Sections::IsInLastSection());

    Tuning().LegendarySectionParameter = {};
    Tuning().TotalEpicCatCount = 0;
    // No sections at all, or only sections without levels, both bring the built-in list back.
    for (const auto& sections : {OrderedMap<SectionEntryConfig>{}, {{"1", {.SectionId = 1}}}}) {
        Tuning().SectionParameters = sections;
        CompleteFetch();
        EXPECT_EQ(Sections::TotalLevel(), 55);
        EXPECT_EQ(Sections::GetLevelId(7), 56);
        EXPECT_EQ(Sections::GetCurrentSection()->sectionFinishLevel, 4);
    }
    EXPECT_EQ(Sections::FindSectionByLevel(56)->sectionId, 0);
}

TEST_F(SectionsTest, OrdersWithAGapAreReportedAndTheBuiltInSectionsServe) {
    Prefs::SetNormalLevel(13);
    // Names have to run 1, 2, 3 without a break. The error names the first number that is absent:
    // "2" where "1" is followed by "5", and "1" where the list starts at "2".
    const std::pair<OrderedMap<SectionEntryConfig>, const char*> cases[] = {
        {{{"1", {1, "81,82,h-7"}}, {"5", {2, "h-8,9"}}, {"9", {3, "56,57"}}}, "\"2\""},
        {{{"2", {1, "81,82,h-7"}}, {"3", {2, "h-8,9"}}}, "\"1\""},
    };
    for (const auto& [sections, missing] : cases) {
        Tuning().SectionParameters = sections;
        CompleteFetch();
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("section_parameters has no member"), HasSubstr(missing))));
        EXPECT_EQ(Sections::TotalLevel(), 55) << missing;
        EXPECT_EQ(Sections::TotalLegendaryLevel(), 500);
        EXPECT_EQ(Sections::GetLevelId(13), 35);
        EXPECT_EQ(Prefs::GetLevel(), 13);
        EXPECT_EQ(Sections::GetCurrentSection()->sectionId, 4);
        // The rejected lists do contain hard levels, so an empty list here shows that none of them
        // leaked in.
        Sections::SetHardLevelList(1);
        EXPECT_TRUE(Sections::IsHardLevelListEmpty()) << "the hard levels are the built-in sections' too";
        TakeErrors();
    }
}

TEST_F(SectionsTest, AnEntryWithoutALevelIdPlaysTheBuiltInLevelOfItsOrder) {
    const auto warnings = RecordWarnings();
    // A hexadecimal number, digits outside ASCII, a number too large for an int, nothing, and
    // zero: none of them is taken as a level id.
    for (const char* const entry : {"0x51", "\u0661\u0663", "12345678901234567890", "", "0"}) {
        // Section 4 holds orders 11 to 15, so the third entry is level 13. Its neighbours must
        // keep their orders, which is why 14 is checked as well.
        Tuning().SectionParameters["4"].Levels = Format("34,32,{},31,33", entry);
        CompleteFetch();
        EXPECT_EQ(Sections::GetLevelId(13), 35) << entry;
        EXPECT_EQ(Sections::GetLevelIdString(13), "35") << entry;
        EXPECT_EQ(Sections::GetLevelId(14), 31) << entry;
        // The exchange empties the list for the next pass, while the listener goes on writing to
        // the same one.
        EXPECT_THAT(std::exchange(*warnings, {}),
                    ElementsAre(AllOf(HasSubstr(Format("\"{}\"", entry)), HasSubstr("level 13 "), HasSubstr(" 35 "))));
        TakeErrors();
    }

    // Four commas separate five empty entries, so the section keeps its five orders and those on
    // either side, 10 and 16, do not shift.
    Tuning().SectionParameters["4"].Levels = ",,,,";
    CompleteFetch();
    TakeErrors();
    for (const auto& [order, id] : {std::pair{10, 58}, {11, 34}, {13, 35}, {15, 33}, {16, 29}})
        EXPECT_EQ(Sections::GetLevelId(order), id) << order;
    // Level 13's empty entry was reported above, and is not again.
    EXPECT_EQ(warnings->size(), 4);
    // An order past the normal range replays one of them, and plays what that one plays.
    int order = 56;
    // Comes to an end because level 12 is among the replayed orders 4 to 54.
    while (Sections::ResolveUnifiedLevel(order) != 12)
        ++order;
    EXPECT_EQ(Sections::GetLevelId(order), 32);

    Tuning().NewLevelSystemConfig = {.IsActive = true, .Section = {.SectionId = 10000, .Levels = "1,0x51,2"}};
    Tuning().SectionParameters["4"].Levels = "34";
    CompleteFetch();
    // In the new level system too, an unreadable entry takes the built-in level of its order, here
    // the second.
    EXPECT_EQ(Sections::GetLevelId(2), 266);
    Tuning().NewLevelSystemConfig.Section.Levels = "0x51,0";
    Tuning().SectionParameters["4"].Levels = "35";
    CompleteFetch();
    // With no readable id in it the whole list is replaced, so there are 100 levels and not two.
    EXPECT_EQ(Sections::TotalLevel(), 100);
}

TEST_F(SectionsTest, AMemberNamedNoLevelOrderIsIgnoredWithAWarning) {
    std::vector<std::string> lines;
    Console::Written().Add(Unbound([&lines](Console::Severity, std::string_view text) { lines.emplace_back(text); }));
    // A name counts only as a plain positive number that fits an int: no leading zero, sign,
    // fraction or space.
    for (const char* const name : {"zz", "0", "01", "-3", "2.0", " 3", "", "99999999999"}) {
        Tuning().SectionParameters = {{"1", {3, "81,82"}}, {name, {99, "h-7,81"}}, {"2", {4, "h-9"}}};
        lines.clear();
        CompleteFetch();
        Frame();

        // Levels 81, 82 and 9 remain. The ignored member stands between the two good ones and must
        // neither add its own levels nor break the run from "1" to "2".
        EXPECT_EQ(Sections::TotalLevel(), 3) << '"' << name << '"';
        EXPECT_EQ(Sections::GetTotalSectionCount(), 2);
        EXPECT_EQ(Sections::TotalLegendaryLevel(), 500) << "the legendary sections are built after the normal ones";
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr("[Warning]"),
                                          HasSubstr(Format("section_parameters has a member \"{}\"", name)))));
        Sections::SetHardLevelList(1);
        // The ignored member's h-7 must not reach the hard list either.
        EXPECT_THAT(HardLevels(), ElementsAre("9"));
    }

    // Many such members are told of once, with their number.
    OrderedMap<SectionEntryConfig> many{{"1", {3, "81,82"}}};
    for (int name = 1; name <= 1000; ++name)
        many[Format("x{}", name)] = {99, "81"};
    Tuning().SectionParameters = many;
    lines.clear();
    CompleteFetch();
    // Only lines about such members are kept, since the fetch may log other things as well.
    std::erase_if(lines, [](const std::string& line) { return !lanternook::Contains(line, "section_parameters has"); });
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("[Warning]"), HasSubstr("1000 members"), HasSubstr("\"x1\""))));
    EXPECT_EQ(Sections::TotalLevel(), 2);
}

TEST_F(SectionsTest, APlayerOnTheNewLevelSystemStaysPutUntilAFetchSwitchesItOff) {
    Prefs::SetNormalLevel(80);
    Prefs::SetNewLevelSystemPlayedStatus(1);
    GlobalBus().Fire<RemoteConfigInitializedEvent>();
    Tuning().NewLevelSystemConfig.IsActive = true;
    CompleteFetch();
    // Level 80 lies past the 55 normal levels but within the new system's 100, so the player can
    // stay.
    EXPECT_EQ(Prefs::GetLevel(), 80);
    EXPECT_EQ(Sections::TotalLevel(), 100);
    EXPECT_EQ(Sections::GetLevelId(2), 266);
    // Beyond the hundredth level the player is still in the new system's section.
    Prefs::SetLevel(130);
    EXPECT_EQ(Sections::GetCurrentSection()->sectionId, 10000);

    Tuning().NewLevelSystemConfig.IsActive = false;
    Tuning().SectionParameters["1"].SectionId = 2;
    CompleteFetch();
    // With the system off, 130 no longer has a place of its own, and the player is put back among
    // the 55 normal levels.
    EXPECT_EQ(Prefs::GetLevel(), 54);
    EXPECT_FALSE(Prefs::IsNewLevelSystemPlayed());
}

TEST_F(SectionsTest, AWinOwedAsAPlayerLeavesTheNewLevelSystemIsPaidBeforeTheMove) {
    Prefs::SetNormalLevel(80);
    Prefs::SetNewLevelSystemPlayedStatus(1);
    Tuning().NewLevelSystemConfig.IsActive = true;
    CompleteFetch();
    // Changed only after the first fetch, so that the switch arrives with the fetch inside the
    // helper, when the owed win is already saved.
    Tuning().NewLevelSystemConfig.IsActive = false;
    Tuning().SectionParameters["1"].SectionId = 2;
    ExpectTheOwedWinOfLevel80PaidBeforeTheMoveTo(54);
}

TEST_F(SectionsTest, AWinOwedPastTheLastKnownLevelIsPaidBeforeTheMoveToTheAddedOnes) {
    Prefs::SetNormalLevel(80);
    // Three more levels follow the 55 known ones, so the first of them is order 56, where the
    // player is to land.
    Tuning().SectionParameters["13"] = {13, "1,2,3"};
    ExpectTheOwedWinOfLevel80PaidBeforeTheMoveTo(56);
    EXPECT_TRUE(Sections::News().isResetedToNewLevels);
}

TEST_F(SectionsTest, ANewLevelSystemWithoutLevelsPlaysTheBuiltInList) {
    // Nothing, a lone comma, and entries without a number all count as a list without levels.
    for (const char* const levels : {"", ",", "x,h-"}) {
        GlobalBus().Fire<RemoteConfigInitializedEvent>();
        Tuning().NewLevelSystemConfig = {.IsActive = true, .Section = {.SectionId = 10000, .Levels = levels}};
        Tuning().SectionParameters["1"].Levels = levels;
        CompleteFetch();
        EXPECT_EQ(Sections::TotalLevel(), 100) << levels;
        EXPECT_EQ(Sections::GetLevelId(1), 1) << levels;
        EXPECT_EQ(Sections::GetLevelId(2), 266) << levels;
        TakeErrors();
    }
}

TEST_F(SectionsTest, ASectionWithoutALevelListIsEmptyAndNoError) {
    Tuning().SectionParameters["1"] = {.SectionId = 1};
    CompleteFetch();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // The empty section takes up no order, so the first level belongs to the next one. This
    // differs from a list in which no section has levels, where the built-in one steps in.
    EXPECT_EQ(Sections::FindSectionByLevel(1)->sectionId, 2);
}

TEST_F(SectionsTest, AddedLevelsAreOfferedToALegendaryPlayerAfterAWin) {
    Prefs::SetLevel(60);
    const SectionPtr before = Sections::GetCurrentSection();
    Sections::SetPreviousSection(before);
    Tuning().SectionParameters["13"] = {13, "1,2,3"};
    CompleteFetch();

    EXPECT_TRUE(Sections::News().isLevelCountUpdated);
    // The remembered section has to be swapped for the rebuilt one; a stale pointer would make the
    // player seem to have changed section.
    EXPECT_NE(Sections::PreviousSection(), before);
    EXPECT_EQ(Sections::PreviousSection(), Sections::GetCurrentSection());
    EXPECT_FALSE(Sections::ShouldShowNewLevelsButton());
    // The new levels alone do not bring the button up; it waits for a win in this session.
    Sections::RegisterMainGameWinThisSession();
    EXPECT_TRUE(Sections::ShouldShowNewLevelsButton());

    const SectionPtr rebuilt = Sections::GetCurrentSection();
    // A fetch that brings nothing new keeps the sections already built, down to the same pointer.
    CompleteFetch();
    EXPECT_EQ(Sections::GetCurrentSection(), rebuilt);
}

TEST_F(SectionsTest, TheHardListFollowsItsSeedAndEndsInNothing) {
    Sections::SetHardLevelList(1);
    EXPECT_TRUE(Sections::IsHardLevelListEmpty());
    EXPECT_FALSE(Sections::GetHardLevelForEvent(0));

    Tuning().SectionParameters = {{"1", {1, "h-1,9,h-2,h-3"}}, {"2", {2, "h-4,h-5,h-6"}}};
    Sections::SetHardLevelList(18122026);
    const std::vector<std::string> week = HardLevels();
    // Compared without order, since the seed decides that. The unmarked 9 is left out.
    EXPECT_THAT(week, UnorderedElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_FALSE(Sections::GetHardLevelForEvent(-1));
    Sections::SetHardLevelList(25122026);
    EXPECT_NE(HardLevels(), week);
    // Going back to the first seed after another must give the same order again, so nothing may
    // carry over from the list in between.
    Sections::SetHardLevelList(18122026);
    EXPECT_EQ(HardLevels(), week);
}

TEST_F(SectionsTest, OldLoopCountersAreMigratedOnce) {
    for (const auto& [key, value] :
         {std::pair{"zorla_level", 56}, {"zorla_legendary_level", 510}, {"zorla_legendary_loop_level", 3}})
        Preferences::SetInt(key, value);
    Preferences::SetString("zorla_save_load_key", "{}");
    Sections::SetLegendaryLoopStatus();
    // 510 lies ten past the 500 legendary levels and the loop counter adds 3, which makes 13 past
    // order 555.
    EXPECT_EQ(Prefs::GetLevel(), 555 + 13);
    EXPECT_EQ(Prefs::GetLegendaryLevel(), 501);
    EXPECT_FALSE(Preferences::HasKey("zorla_save_load_key"));

    // The save is put back as a witness: a second migration would delete it again.
    Preferences::SetString("zorla_save_load_key", "{}");
    Sections::SetLegendaryLoopStatus();
    EXPECT_TRUE(Preferences::HasKey("zorla_save_load_key"));
}

TEST_F(SectionsTest, SchedulesLayTheirCodesOnPositions) {
    // Bars separate groups, commas separate codes, and a leading number repeats its group.
    // "2-e,c|E,C" unrolls to e,c,e,c,E,C, and as e in either case leaves its position empty, 2, 4
    // and 6 remain. In "e, e" the second code has a space before it and so is not an e. The last
    // case copies the default schedule before the loop overwrites it.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"2-e,c|E,C", {2, 4, 6}}, {"0-c|c", {1}}, {"3-", {1, 2, 3}},       {"e|", {2}},
        {"c|-2-c|c", {1}},        {"e, e", {2}},  {"c|2000000000-c", {1}}, {Tuning().MinigameProgressParameter, {}},
    };
    for (const auto& [text, expected] : cases) {
        Tuning().MinigameProgressParameter = text;
        std::vector<int> positions;
        // Each search starts after the last position found, with 0 for the first, so a position is
        // never returned twice.
        while (const auto next = MiniGameCalculator::GetMiniGameInfo(positions.empty() ? 0 : positions.back(), 9999))
            positions.push_back(next->level);
        EXPECT_EQ(positions, expected) << text;
    }

    using Special = SpecialNormalGameCalculator;
    // Unrolls to E,T,E,T,t,x: position 3 is empty, 5 is a timer, and 6 holds a code of no known
    // type.
    Tuning().SpecialNormalGameProgressParameter = "2-E,T|t,x";
    EXPECT_FALSE(Special::IsLevelContainsSpecialGame(3));
    EXPECT_THROW(Special::GetCurrentSpecialGameInfo(3), std::out_of_range);
    EXPECT_EQ(Special::GetSpecialGameInfo(4, 6), (SpecialNormalGameInfo{SpecialNormalGameType::TIMER, 5}));
    EXPECT_EQ(Special::GetSpecialGameInfo(5, 7), (SpecialNormalGameInfo{SpecialNormalGameType::NONE, 6}));
    // Both ends are left out: nothing lies strictly between 5 and 6, while the search from 5 to 7
    // above finds 6.
    EXPECT_FALSE(Special::GetSpecialGameInfo(5, 6));
}

} // namespace
} // namespace lanternook
