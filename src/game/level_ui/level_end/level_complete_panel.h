#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class CatCard;
class ParticleSystem;

/// The card on which the player claims the cat of a section just finished.
class LevelCompletePanel final : public Component {
public:
    /// Fills it, still hidden, for the section of the level just won.
    void Initialize();
    /// The action runs once the player has tapped and the card has gone.
    void Open(Action onClaimed);

    void Describe(Fields& fields) override;

private:
    void OpenCatHolder();
    void OnCatClaimClicked();

    Ref<CatCard> _card;
    Ref<ParticleSystem> _sectionChangeFillParticle;
    Action _onClaimed;
};

} // namespace lanternook
