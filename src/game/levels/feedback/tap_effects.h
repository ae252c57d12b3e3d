#pragma once

#include "engine/world/particles.h"
#include "game/levels/feedback/effect_pool.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// A burst of confetti that rides on a found cat, and spreads wider for a bigger one.
class PoolableFindCatParticle final : public Component, public IPoolable {
public:
    void Play(const Cat& cat, const Action& onComplete);
    void Reset() override;

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void Spread(float factor);

    Ref<ParticleSystem> _mainParticle;
    Ref<ParticleSystem> _confettiParticle;
    Ref<ParticleSystem> _confettiSmallParticle;
    float _confettiRadius = 0;
    float _confettiSmallRadius = 0;

    // The areas of the cats that get the least and the most spread, and how much wider the most is.
    float _itemSizeMinThreshold = 2.5f;
    float _itemSizeMaxThreshold = 15;
    float _shapeRadiusMultiplier = 2;
    float _defaultScale = 0.3f;
};

/// The cross that shakes where a wrong move landed.
class PoolableWrongItem final : public Component, public IPoolable {
public:
    void Play(Vec2 position, const Action& onComplete);
    void Reset() override { GetNode().SetLocalPosition({}); }

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

class FindCatParticleController final : public LevelController {
public:
    explicit FindCatParticleController(const GameLogicModuleProperties& properties);

private:
    std::shared_ptr<EffectPool<PoolableFindCatParticle>> _bursts;
};

class WrongMoveController final : public LevelController {
public:
    explicit WrongMoveController(const GameLogicModuleProperties& properties);

private:
    std::shared_ptr<EffectPool<PoolableWrongItem>> _marks;
};

} // namespace lanternook
