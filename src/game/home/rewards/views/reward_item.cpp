/*
 * Puts a reward's data into icons and texts. An item takes its picture from the caller or from the
 * table behind `RewardLook`, and sets its amount through a virtual method, which lets a balloon
 * size the icon in the same step. A slot takes its whole layout from that table.
 */
#include "game/home/rewards/views/reward_item.h"

#include "engine/scene/fields.h"
#include "game/home/rewards/views/reward_properties.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardItem, BalloonRewardItem, RewardSlot> Types;

// The table measures the text from the middle of a bar; a slot stands at the bar's end.
Vec2 SlotTextPosition(const RewardProperties& look) {
    switch (look.rewardType) {
    // A hint's place is fixed here and ignores the table. The offsets below shift the table's
    // place: an x of 400 becomes 15 for LIFE and 30 for ROCKET.
    case RewardType::HINT: return {55, -30};
    case RewardType::LIFE: return look.dailyQuestRewardTextPosition - Vec2{385, 0};
    case RewardType::ROCKET: return look.dailyQuestRewardTextPosition - Vec2{370, 15};
    default: return look.dailyQuestRewardTextPosition;
    }
}

} // namespace

void RewardItem::SetRewardProperties(const RewardInfo& reward, Sprite rewardSprite) {
    rewardImage->sprite = std::move(rewardSprite);
    // Virtual, so a balloon also resizes its icon here, whichever overload was called.
    SetRewardAmountText(reward);
    SetActive(true);
}

void RewardItem::SetRewardProperties(const RewardInfo& reward) {
    // A type without an entry throws here, before anything on the item has changed.
    SetRewardProperties(reward, RewardLook(reward.rewardType).rewardIcon);
}

void RewardItem::SetRewardAmountText(const RewardInfo& reward) {
    rewardAmountText->SetText(RewardAmountText(reward));
}

void RewardItem::Describe(Fields& fields) {
    fields("rewardIconRectTransform", rewardIconRectTransform);
    fields("rewardImage", rewardImage);
    fields("rewardAmountText", rewardAmountText);
    fields("rewardParticle", rewardParticle);
}

void BalloonRewardItem::SetRewardAmountText(const RewardInfo& reward) {
    // Set for the other types too, since an item that showed LIFE may be filled with something
    // else next.
    rewardIconRectTransform->SetSizeDelta(reward.rewardType == RewardType::LIFE ? Vec2{260, 182} : Vec2{182, 182});
    RewardItem::SetRewardAmountText(reward);
}

// Rewards go to slots in order. Three slots and two rewards hide the third slot and return two;
// two slots and three rewards leave the third reward out.
std::vector<Ref<RewardItem>> FillRewardItems(std::span<const Ref<RewardItem>> slots, const Rewards& rewards) {
    std::vector<Ref<RewardItem>> used;
    for (const Ref<RewardItem>& slot : slots) {
        slot->SetActive(false);
        // The count of used slots is also the index of the next reward.
        if (used.size() < rewards.size()) {
            slot->SetRewardProperties(rewards[used.size()]);
            used.push_back(slot);
        }
    }
    return used;
}

// Everything that depends on the type is set at each call, so one slot can show different types in
// turn. Unlike an item, it does not switch itself on.
void RewardSlot::Show(const RewardInfo& reward) {
    const RewardProperties& look = RewardLook(reward.rewardType);
    rewardIcon->sprite = look.rewardIcon;
    rewardIcon->GetNode().SetAnchoredPosition(look.dailyQuestRewardPosition);
    rewardIcon->GetNode().SetSizeDelta(look.dailyQuestRewardSize);
    rewardAmountText->GetNode().SetAnchoredPosition(SlotTextPosition(look));
    rewardAmountText->GetNode().SetSizeDelta(look.dailyQuestRewardTextSize);
    rewardAmountText->fontSize = static_cast<float>(look.dailyQuestRewardTextFontSize);
    rewardAmountText->SetText(RewardAmountText(reward));
}

void RewardSlot::Describe(Fields& fields) {
    fields("rewardIcon", rewardIcon);
    fields("rewardAmountText", rewardAmountText);
}

} // namespace lanternook
