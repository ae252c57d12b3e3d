#pragma once

#include "game/foundation/widgets/animation.h"
#include "game/home/rewards/views/reward_item.h"

namespace lanternook {

/// What differs between one reward's flight and another's.
struct RewardFlight {
    float delay = 0;
    float endScale = 0.4f;
    /// How long the amount takes to fade once the icon is on its way.
    float amountFade = 0.15f;
    /// Between the end of the target's punch and the completion.
    float rest = 0.4f;
    Action onLanded = nullptr;
};

/// A reward's icon hops, dives into a target and lands there with a pulse, a sound and a punch.
class RewardFlightAnimation final : public IAnimation {
public:
    RewardFlightAnimation(Ref<RewardItem> view, Ref<Node> target, RewardFlight flight = {})
        : _view(std::move(view)), _target(std::move(target)), _flight(std::move(flight)) {}

    void Prepare() override;
    void Animate() override;

private:
    void Land();

    Ref<RewardItem> _view;
    Ref<Node> _target;
    RewardFlight _flight;
};

/// A track's marker gives up its reward: the icon rises and fades, then pops back into its place.
class SingleRewardItemClaimAnimation final : public IAnimation {
public:
    explicit SingleRewardItemClaimAnimation(Ref<RewardItem> view) : _view(std::move(view)) {}

    void Prepare() override;
    void Animate() override;

private:
    void Return();

    Ref<RewardItem> _view;
};

/// Shows rewards being handed out; it grants nothing. Copies fly, under `parent`, so a popup may close beneath them.
struct RewardItemAnimationController {
    /// One after another, half a second apart. The action runs after the last; with no items, never.
    static void FlyRewards(std::span<const Ref<RewardItem>> items, const Ref<Node>& parent, const Ref<Node>& target,
                           const Action& onComplete = nullptr);
    /// The action runs as soon as the item lands.
    static void HintPopupSingleItemAnimation(const RewardItem& item, const Ref<Node>& parent, const Ref<Node>& target,
                                             const Action& onLanded);
    /// The claim of one marker on any of the reward tracks.
    static void SingleRewardAnimation(RewardItem& item, const Action& onComplete = nullptr);
};

} // namespace lanternook
