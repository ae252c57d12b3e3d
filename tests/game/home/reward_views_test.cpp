/*
 * Plays the gift box popup and the flight of rewards to their target, and checks what the player
 * sees at set times. Unwrap opens the box through the popup service and returns the items that are
 * really on show, and these serve both as a result to compare and as the starting points of the
 * flights.
 */
#include "game/home/rewards/popups/gift_box_reward_claim_popup.h"
#include "game/home/rewards/reward_events.h"
#include "game/home/rewards/views/reward_flights.h"
#include "support/interface_test.h"

namespace lanternook {
namespace {

using enum RewardType;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardViewsTest : public InterfaceTest {
protected:
    /// The rewards on show in a gift box that has been given time to open.
    std::vector<Ref<RewardItem>> Unwrap(Rewards rewards) {
        Popups().OpenPopup<GiftBoxRewardClaimPopup>({std::move(rewards)}, canvas);
        Wait(2.5f);
        std::vector<Ref<RewardItem>> shown;
        // An item counts only if it is active and has grown to nearly full size, so spare slots
        // and items still popping up are left out.
        for (const Ref<Node>& item : canvas->Find("giftBoxRewardItems")->Children())
            if (item->IsActiveInHierarchy() && item->Scale().x > 0.9f)
                shown.emplace_back(item->GetComponent<RewardItem>());
        return shown;
    }

    static std::vector<std::string> Amounts(const std::vector<Ref<RewardItem>>& items) {
        std::vector<std::string> amounts;
        for (const Ref<RewardItem>& item : items)
            amounts.push_back(item->rewardAmountText->GetText());
        return amounts;
    }
};

TEST_F(RewardViewsTest, TheGiftBoxShowsUpToThreeRewardsEachTimeItIsUsed) {
    // The fourth reward is not shown. Life is counted in minutes, so 90 reads as 1h 30m.
    EXPECT_THAT(Amounts(Unwrap({{HINT, 3}, {LIFE, 90}, {ROCKET, 2}, {HINT, 9}})), ElementsAre("x3", "+1h 30m", "x2"));
    Tap("closeButton");
    Wait(1.5f);
    EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
    // The second box has fewer rewards than the first, so a slot still filled from the earlier use
    // would appear as a third amount.
    EXPECT_THAT(Amounts(Unwrap({{ROCKET, 1}, {HINT, 5}})), ElementsAre("x1", "x5"));
}

TEST_F(RewardViewsTest, CopiesFlyInTurnAndLeaveNothingBehind) {
    const auto items = Unwrap({{HINT, 1}, {HINT, 2}, {HINT, 3}});
    const auto landings = Record<ItemCollectedEvent>();
    const auto completions = std::make_shared<int>(0);
    Node& sky = Node::Create("sky", canvas);
    Node& target = Node::Create("target", canvas);
    RewardItemAnimationController::FlyRewards(items, sky, target, Unbound([completions] { ++*completions; }));

    // The checks fall at 1.2, 2.1 and 2.3 seconds. Two copies have landed at the first, and the
    // completion comes once, between the other two, when the whole row is done.
    Wait(1.2f);
    EXPECT_EQ(landings->size(), 2u);
    Wait(0.9f);
    EXPECT_EQ(*completions, 0);
    Wait(0.2f);
    EXPECT_EQ(*completions, 1);
    // The flying copies are gone from their parent, and the target is back at its normal size.
    EXPECT_EQ(sky.ChildCount(), 0);
    EXPECT_FLOAT_EQ(target.Scale().x, 1);
}

} // namespace
} // namespace lanternook
