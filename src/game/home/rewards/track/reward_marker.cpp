/*
 * Runs one milestone's marker: an icon, a balloon with a line for each reward, and the parts that
 * show how the milestone stands. InitializeRewardItem comes first, as it stores the claim callback
 * and the epic cat flag that the claim tap and SetLook rely on. After that SetLook switches the
 * parts, a tap on the icon opens the balloon, and a tap on the claim button runs the callback.
 */
#include "game/home/rewards/track/reward_marker.h"

#include "engine/scene/fields.h"
#include "game/home/rewards/track/reward_balloon.h"
#include "game/home/rewards/views/reward_properties.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardMarker> Types;

constexpr Vec2 SingleIconSize{160, 160};
constexpr Vec2 BoxIconSize{223, 223};
constexpr Vec2 EpicCatSize{325, 325};
constexpr Vec2 EpicCatPosition{0, 15};

Sprite GetRewardSprite(const RewardInfo& reward, const Sprite& epicCat) {
    // Without a picture for it, an epic cat falls back to the common icon of its type.
    return reward.rewardType == RewardType::EPICCAT && epicCat ? epicCat : RewardLook(reward.rewardType).rewardIcon;
}

} // namespace

void RewardMarker::InitializeRewardItem(const Rewards& rewards, int threshold, const Sprite& epicCat, Action onClaim) {
    _onClaim = std::move(onClaim);
    _bottomProgressText->SetNumber(threshold);
    for (const RewardInfo& reward : rewards)
        _balloon->AddLine(reward, GetRewardSprite(reward, epicCat));

    const bool isBox = rewards.size() > 1;
    // The list must not be empty, since its first reward is read here. An epic cat inside a box
    // gets neither the special size nor the particles.
    _isEpicCat = !isBox && rewards.front().rewardType == RewardType::EPICCAT;
    rewardImage->sprite = isBox ? _rewardBoxSprite : GetRewardSprite(rewards.front(), epicCat);
    rewardIconRectTransform->SetSizeDelta(isBox ? BoxIconSize : SingleIconSize);
    if (_isEpicCat) {
        rewardIconRectTransform->SetSizeDelta(EpicCatSize);
        rewardIconRectTransform->SetLocalPosition(EpicCatPosition);
    }
}

void RewardMarker::SetLook(Look look) {
    _bottomProgressHolder->SetActive(look == Look::Threshold);
    _bottomClaimHolder->SetActive(look == Look::Claim);
    _claimGlow->SetActive(look == Look::Claim);
    _tickObject->SetActive(look == Look::Tick);
    _failObject->SetActive(look == Look::Missed);
    _epicCatParticle->SetActive(_isEpicCat && look != Look::Tick);
}

void RewardMarker::HideBalloon() {
    _balloon->HideAtOnce();
}

void RewardMarker::Describe(Fields& fields) {
    fields("rewardIconRectTransform", rewardIconRectTransform);
    fields("rewardImage", rewardImage);
    fields("rewardBoxSprite", _rewardBoxSprite);
    fields("bottomProgressHolder", _bottomProgressHolder);
    fields("bottomProgressText", _bottomProgressText);
    fields("bottomClaimHolder", _bottomClaimHolder);
    fields("claimGlow", _claimGlow);
    fields("tickObject", _tickObject);
    fields("failObject", _failObject);
    fields("epicCatParticle", _epicCatParticle);
    fields("balloon", _balloon);
    fields.Handle("OnRewardItemClicked", Bind(&RewardMarker::OnRewardItemClicked));
    fields.Handle("OnClaimButtonClicked", Bind(&RewardMarker::OnClaimButtonClicked));
}

void RewardMarker::OnRewardItemClicked() {
    // The last sibling is drawn over the others, which keeps the opened balloon above the
    // neighbouring markers.
    GetNode().SetAsLastSibling();
    _balloon->Open(*GetNode().Parent());
}

// The button goes with the look, so a second tap cannot claim again.
void RewardMarker::OnClaimButtonClicked() {
    // Comes before the callback, which may set a look of its own; the other way round the tick
    // would overwrite it.
    SetLook(Look::Tick);
    _onClaim();
}

} // namespace lanternook
