#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lanternook {

enum class EmitterShape { Circle, Ring, Box };

/// Particles, in the world or on a canvas. Lengths are in its node's own units, and a `Vec2` called a range holds the
/// least and the most. It never draws from the game's random numbers, and works out where a particle is only to draw
/// it. Switching it off clears it.
class ParticleSystem : public Graphic {
public:
    // These reach the systems below its node too.
    /// Starts emitting from the beginning; the particles already out live on.
    void Play();
    /// Stops emitting; the particles already out live on.
    void Stop();
    void Clear();
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list, const Affine& toScreen, float alpha) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Each particle takes one sprite and one colour. With no sprites it emits nothing, and may serve to hold others.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    /// Particles a second, throughout the duration.
    float rate = 0;
    /// Particles at the start of the duration.
    int burst = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Starts as if it had long been running.
    bool prewarm = false;
    /// Leaves particles behind when the node moves.
    bool trail = false;

    EmitterShape shape = EmitterShape::Circle;
    float shapeRadius = 0;
    /// Of the box; with 0, the node's rectangle.
    Vec2 shapeSize;
    /// Degrees counter-clockwise from the right, and the whole angle of the fan about that. With a spread of 360 the
    /// particles of a circle or ring fly straight outwards.
    float direction = 90;
    float spread = 360;

    // Ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed;
    /// Of the sprite's longer side.
    Vec2 particleSize{1, 1};
    Vec2 angle;
    /// Degrees a second.
    Vec2 spin;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How fast speed is lost: a particle travels its speed over this.
    float drag = 0;
    /// How far it swings from side to side, and how many times a second.
    float sway = 0;
    float swayRate = 0.5f;
    /// Turns a second about its own long axis, as a falling scrap of paper makes.
    float flutter = 0;
    /// Points the sprite's top along its path.
    bool alignToPath = false;
    /// The fractions of its life spent fading in and fading out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    /// Factors of its size, evenly spaced over its life.
    std::vector<float> sizeOverLife;

private:
    struct Particle {
        double birth = 0;
        float lifetime = 0;
        /// Everything else about it is drawn from this.
        std::uint64_t seed = 0;
        float radius = 0;
        /// Where the node stood in the world.
        Vec2 origin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Start();
    void EmitDue();
    void Emit(double birth);
    Vec2 Birthplace(const Particle& particle, Vec2 heading, Random& random) const;
    void DrawParticle(DrawList& list, const Particle& particle, const Affine& toScreen, Color tint) const;

    std::vector<Particle> _particles;
    double _time = 0;
    double _startTime = 0;
    std::int64_t _streamed = 0;
    std::int64_t _bursts = 0;
    bool _isEmitting = false;
};

} // namespace lanternook
