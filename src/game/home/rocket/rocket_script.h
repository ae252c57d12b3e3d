#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// One rocket, on the interface: its positions are screen pixels. The root turns and travels; the image, which points
/// up, crouches and shrinks.
class RocketScript final : public Component {
public:
    /// Takes aim and crouches, runs `onAppeared`, flies to the point and runs `onHit`. The first rocket of a volley is
    /// already standing on the button; the others pop out of it.
    void RocketAppearAnimation(Vec2 target, const Action& onAppeared, const Action& onHit, bool isFirstRocket);
    void RocketFlyAnimation(Vec2 target, const Action& onHit);
    void SetParticlesStatus(bool isOn) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetParticlesStatus(false); }
    void StandOnTail() const;

    Ref<Node> _rocketRT;
    std::vector<Ref<Node>> _particles;
    /// How it leans on the button, in degrees.
    float _startingAngle = 0;
};

} // namespace lanternook
