#pragma once

#include "engine/world/particles.h"
#include "game/foundation/util/object_pool.h"

namespace lanternook {

/// A trail of sparkles that flies from where it stands to a target.
class CatFoundTrailParticle final : public Component, public IPoolable {
public:
    void Initialize(const Action& onComplete, Vec2 targetPosition);
    void StartAnimation();
    void Reset() override { SetActive(false); }

private:
    void Describe(Fields& fields) override;

    Ref<ParticleSystem> _particleSystem;
    float _animTimeInSeconds = 0.5f;
    Action _onComplete;
    Vec2 _targetPosition;
};

} // namespace lanternook
