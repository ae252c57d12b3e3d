/*
 * Draws a reward track as a bar that fills with progress and a marker for each threshold. Show
 * stores the state that the other methods read, so it comes first; it rebuilds the markers only
 * for a different track or epic cat picture, but refreshes looks, fill and number every time. A
 * tap on a claim button reaches onClaim with the milestone's index. PlayClaim and PlayReset
 * animate a claim and the change to a new state.
 */
#include "game/home/rewards/track/reward_track_view.h"

#include "engine/scene/fields.h"
#include "game/home/rewards/popups/gift_box_reward_claim_popup.h"
#include "game/home/rewards/views/reward_flights.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardTrackView> Types;

constexpr float FillHeight = 80;
constexpr float MarkerHeight = 20;

} // namespace

void RewardTrackView::Show(State state) {
    // Must be worked out before the next line replaces the old state.
    const bool isOtherTrack = !_shown || _shown->track != state.track || _shown->epicCat != state.epicCat;
    _shown = std::move(state);
    if (isOtherTrack)
        BuildMarkers();

    for (int milestone = 0; milestone < _shown->track.Count(); ++milestone) {
        Marker(milestone).SetLook(LookOf(milestone));
        Marker(milestone).HideBalloon();
    }
    _progressRectTransform->SetSizeDelta(FillSizeAt(_shown->progress));
    _progressText->SetNumber(_shown->progress);
}

Vec2 RewardTrackView::FillSizeAt(int progress) const {
    const int length = ShownTrack().Length();
    // With a bar of 800 and a length of 50, a progress of 30 gives 16 * 30 = 480 plus the empty
    // width. A progress of 70 counts as 50, so the fill stops at the bar's end.
    return {_barLength / float(length) * float(std::clamp(progress, 0, length)) + _emptyFillWidth, FillHeight};
}

void RewardTrackView::PlayClaim(int milestone, const Ref<Node>& popupParent) const {
    const Rewards& rewards = ShownTrack().MilestoneRewards().at(milestone);
    Marker(milestone).SetLook(RewardMarker::Look::Tick);
    // Several rewards need the gift box popup, and that needs a parent; otherwise the reward is
    // animated from the marker itself.
    if (rewards.size() < 2 || !popupParent)
        RewardItemAnimationController::SingleRewardAnimation(Marker(milestone));
    else
        Popups().OpenPopup<GiftBoxRewardClaimPopup>({.rewardInfo = rewards}, popupParent);
}

// The callback runs while the holder is at scale 0, after 0.75 + 0.25 seconds, so the change it
// makes to the track is not seen.
void RewardTrackView::PlayReset(const Action& showAgain) {
    Node& holder = *_rewardProgressHolder;
    // A reset cut short may have left the holder shrunken, so it goes back to full size before
    // starting over.
    _reset.Kill();
    holder.SetScale(1);
    _reset = Sequence(holder)
                 .Wait(0.75f)
                 .Append(holder.ScaleTo(0, 0.25f).Ease(Ease::InBack))
                 .Then(showAgain)
                 .Wait(0.25f)
                 .Append(holder.ScaleTo(1, 0.25f).Ease(Ease::OutBack));
}

void RewardTrackView::Describe(Fields& fields) {
    fields("rewardProgressHolder", _rewardProgressHolder);
    fields("progressRectTransform", _progressRectTransform);
    fields("progressText", _progressText);
    fields("rewardItem", _rewardItem);
    fields("barLength", _barLength);
    fields("emptyFillWidth", _emptyFillWidth);
    fields("singleOffset", _singleOffset);
    fields("boxOffset", _boxOffset);
    fields("epicCatOffset", _epicCatOffset);
    fields("holderWidth", _holderWidth);
    fields("holderWidthWithBox", _holderWidthWithBox);
    fields("showsOutcome", _showsOutcome);
}

void RewardTrackView::BuildMarkers() {
    for (const Ref<RewardMarker>& marker : std::exchange(_markers, {}))
        marker->GetNode().Destroy();

    const RewardTrack& track = ShownTrack();
    for (int milestone = 0; milestone < track.Count(); ++milestone) {
        const Rewards& rewards = track.MilestoneRewards()[milestone];
        const int threshold = track.Thresholds()[milestone];
        auto& marker = _rewardItem.Instantiate<RewardMarker>(_rewardProgressHolder);
        // The bound action reads onClaim when tapped, so a handler replaced later is used without
        // rebuilding the markers.
        marker.InitializeRewardItem(rewards, threshold, _shown->epicCat,
                                    Bind([this, milestone] { onClaim(milestone); }));
        // Shares the fill's scale, so that bar and markers agree: threshold 30 of 50 on a bar of
        // 800 stands at 480 plus the offset.
        marker.GetNode().SetAnchoredPosition(
            {MarkerOffset(rewards) + _barLength / float(track.Length()) * float(threshold), MarkerHeight});
        _markers.emplace_back(marker);
    }
    _rewardProgressHolder->SetWidth(track.MilestoneRewards().back().size() > 1 ? _holderWidthWithBox : _holderWidth);
    // The fill ends under a single reward's marker at the moment that it is reached.
    _progressRectTransform->SetAnchoredX(_singleOffset - _emptyFillWidth);
}

// An epic cat offset of 0 means that the ordinary offsets apply to it as well.
float RewardTrackView::MarkerOffset(const Rewards& rewards) const {
    if (_epicCatOffset > 0 && rewards.front().rewardType == RewardType::EPICCAT)
        return _epicCatOffset;
    return rewards.size() > 1 ? _boxOffset : _singleOffset;
}

// A view that shows the outcome ignores claims. Elsewhere a reached, unclaimed milestone offers
// the button only if onClaim is set, and otherwise keeps its number; without isClaimed no
// milestone gets a tick.
RewardMarker::Look RewardTrackView::LookOf(int milestone) const {
    using enum RewardMarker::Look;
    const bool isReached = _shown->progress >= ShownTrack().Thresholds()[milestone];
    if (_showsOutcome)
        return isReached ? Tick : Missed;
    if (isReached && _shown->isClaimed && _shown->isClaimed(milestone))
        return Tick;
    return isReached && onClaim ? Claim : Threshold;
}

} // namespace lanternook
