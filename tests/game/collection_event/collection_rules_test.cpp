/*
 * Checks which cats a player owns, how the reward track pays out and which collection popup is
 * chosen. All of it is derived from stored preferences and tuning values, so the tests set those
 * and then ask the rules. Ownership of normal and legendary cats follows from the level reached,
 * while an epic cat needs a claim of its own.
 */
#include "game/collection_event/collection/collection_cats.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using Collection = CollectionProgressManager;
using CollectionRulesTest = RulesTest;

TEST_F(CollectionRulesTest, ACatIsOwnedOnceItsSectionIsBehindThePlayer) {
    // The pairs 3 and 4, 55 and 56, 105 and 106 stand on either side of a section's end; 900 shows
    // that the counts stop at 12 and 10.
    for (const auto& [order, normal, legendary] :
         {std::tuple{3, 0, 0}, {4, 1, 0}, {55, 11, 0}, {56, 12, 0}, {105, 12, 0}, {106, 12, 1}, {900, 12, 10}}) {
        Prefs::SetLevel(order);
        EXPECT_EQ(CountOwnedCats(CatKind::Normal), normal) << order;
        EXPECT_EQ(CountOwnedCats(CatKind::Legendary), legendary) << order;
    }
    EXPECT_EQ(GetCollectionCats(CatKind::Legendary).size(), 10);

    Collection::AddCat(100003);
    // Adding the cat marks it, but it is not new to the player until it is also claimed. Id 100003
    // is the epic cat at index 3.
    EXPECT_FALSE(GetCollectionCats(CatKind::Epic).at(3).IsNew());
    Prefs::SetEpicCatClaimed(3, 1);
    EXPECT_TRUE(GetCollectionCats(CatKind::Epic).at(3).IsNew());
}

TEST_F(CollectionRulesTest, TheTrackPaysEachMilestoneOnceAndThenStartsOver) {
    Prefs::SetCollectionRewardProgress(49);
    // At 49 the last milestone is one point out of reach and the second claim of 1 pays nothing.
    // Milestones need not be claimed in order.
    for (const int milestone : {1, 1, 2, 0})
        Collection::ClaimMilestone(milestone);
    EXPECT_EQ(Prefs::GetHintCount(), 4 + 3);
    EXPECT_FALSE(Collection::ResetTrackIfAllClaimed());

    Prefs::SetCollectionRewardProgress(61);
    Collection::ClaimMilestone(2);
    EXPECT_TRUE(Collection::ResetTrackIfAllClaimed());
    // A full track is 50 points; the surplus of 61 - 50 = 11 is carried over, enough for the first
    // milestone but not the second.
    EXPECT_EQ(Prefs::GetCollectionRewardProgress(), 11);
    EXPECT_EQ(Collection::GetMilestoneState(0), Collection::MilestoneState::Claimable);
    EXPECT_EQ(Collection::GetMilestoneState(1), Collection::MilestoneState::Ahead);
}

TEST_F(CollectionRulesTest, SwitchingTheTrackOffFreezesItAndHidesTheEpicCats) {
    EXPECT_EQ(Collection::ChoosePopup(), Collection::PopupKind::WithTrack);
    Tuning().HardLevelEventConfig.IsActive = true;
    EXPECT_EQ(Collection::ChoosePopup(), Collection::PopupKind::WithTrackAndEpicCats);

    Tuning().CollectionProgressConfig.IsActive = false;
    Collection::AddCat(0);
    // The hard level event is still on here, yet without the track its epic cats are not shown
    // either.
    EXPECT_EQ(Collection::ChoosePopup(), Collection::PopupKind::Plain);
    EXPECT_EQ(Prefs::GetCollectionRewardProgress(), 0);
    EXPECT_TRUE(Prefs::IsCollectionButtonIndicatorOn());
}

} // namespace
} // namespace lanternook
