#pragma once

#include "engine/scene/prefab.h"
#include "game/home/rewards/reward_track.h"
#include "game/home/rewards/track/reward_marker.h"

namespace lanternook {

/// A reward track as the player sees it: a bar, its count, and a marker for each milestone. It grants and stores
/// nothing; its owner does, from `onClaim`.
///
///     <RewardTrackBar style="dailyTrack" at="0,200"/>
///
///     _view.rewardTrack->onClaim = Bind(&MyPopup::Claim);
///     _view.rewardTrack->Show({Manager::GetRewardTrack(), progress, Prefs::IsRewardClaimed});
///
///     void MyPopup::Claim(int milestone) {
///         Manager::Grant(milestone);
///         _view.rewardTrack->PlayClaim(milestone, GetNode().Parent());
///         if (Manager::ResetIfAllClaimed())
///             _view.rewardTrack->PlayReset(Bind(&MyPopup::ShowTrack));
///     }
class RewardTrackView final : public Component {
public:
    struct State {
        RewardTrack track;
        int progress = 0;
        /// Without it, nothing is claimed.
        Delegate<bool(int milestone)> isClaimed = nullptr;
        /// The picture of an EPICCAT reward.
        Sprite epicCat = {};
    };

    /// Call it at every opening and whenever the progress changes. The markers are made anew if the track differs.
    void Show(State state);
    /// The track that is on show, which a fetch may have replaced since.
    const RewardTrack& ShownTrack() const { return _shown.value().track; }
    RewardMarker& Marker(int milestone) const { return *_markers.at(milestone); }
    /// For an owner that moves the bar itself.
    Node& Fill() const { return *_progressRectTransform; }
    Vec2 FillSizeAt(int progress) const;

    /// One reward rises from its marker; several open the gift box, under `popupParent`.
    void PlayClaim(int milestone, const Ref<Node>& popupParent) const;
    /// The track shrinks away and comes back. `showAgain` runs while it is out of sight.
    void PlayReset(const Action& showAgain);

    void Describe(Fields& fields) override;

    /// Runs when a claim button is tapped; its marker shows the tick already. Without it no claim is offered.
    Delegate<void(int milestone)> onClaim;

private:
    void BuildMarkers();
    float MarkerOffset(const Rewards& rewards) const;
    RewardMarker::Look LookOf(int milestone) const;

    Ref<Node> _rewardProgressHolder;
    Ref<Node> _progressRectTransform;
    Ref<ZorlaTMPText> _progressText;
    Prefab _rewardItem;

    /// From no progress to the last threshold.
    float _barLength = 0;
    /// The fill's width at no progress.
    float _emptyFillWidth = 0;
    // Where a marker with a threshold of 0 would stand, from the holder's left edge.
    float _singleOffset = 0;
    float _boxOffset = 0;
    float _epicCatOffset = 0;
    // The holder's width, by whether the last milestone is a box.
    float _holderWidth = 0;
    float _holderWidthWithBox = 0;
    /// Sums up a finished run: each milestone has a tick if it was reached, and a cross if not.
    bool _showsOutcome = false;

    std::optional<State> _shown;
    std::vector<Ref<RewardMarker>> _markers;
    TweenHandle _reset;
};

} // namespace lanternook
