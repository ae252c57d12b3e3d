/*
 * Emits particles by the clock and draws each as a function of its age. OnLateUpdate advances the
 * time, lets EmitDue add what has fallen due and drops the expired. A particle stores little more
 * than its birth, lifetime and seed; DrawParticle replays the seed to find its path, sprite and
 * colour afresh. Play, Stop, Clear and IsPlaying cover the systems on the node and on all its
 * descendants.
 */
#include "engine/world/particles.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<ParticleSystem> Types;

struct Seeds {
    Random random{0};
};

template <class Visit>
void ForEachSystem(const Node& node, Visit visit) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (auto* const system = dynamic_cast<ParticleSystem*>(&node.ComponentAt(i)))
            visit(*system);
    for (int i = 0; i < node.ChildCount(); ++i)
        ForEachSystem(node.Child(i), visit);
}

float Within(Vec2 range, Random& random) {
    return Lerp(range.x, range.y, random.Float());
}

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float Wave(float turns) {
    return std::sin(Radians(360 * turns));
}

// The values are spread evenly over the life. With {0, 1, 0.5} a progress of 0.75 gives place 1.5,
// halfway from 1 to 0.5, so 0.75. At the end the next index is held at the last value. An empty
// list leaves the size unchanged.
float Sample(const std::vector<float>& values, float progress) {
    if (values.empty())
        return 1;
    const float place = Clamp01(progress) * float(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

/// Rises from 0 to 1 over `length`.
float Ramp(float progress, float length) {
    return length > 0 ? Clamp01(progress / length) : 1;
}

struct Motion {
    Vec2 position;
    Vec2 velocity;
};

// Solved exactly for any age, so the path does not depend on the frame rate. With drag, the
// velocity nears pull / drag and the excess over it decays exponentially; drag of 0 needs its own
// formula, as it would be divided by.
Motion Fly(Motion start, float gravity, float drag, float age) {
    const Vec2 pull{0, -gravity};
    if (drag <= 0)
        return {start.position + start.velocity * age + pull * (age * age / 2), start.velocity + pull * age};
    const Vec2 terminal = pull / drag;
    const Vec2 excess = start.velocity - terminal;
    const float remains = std::exp(-drag * age);
    return {start.position + terminal * age + excess * ((1 - remains) / drag), terminal + excess * remains};
}

} // namespace

void ParticleSystem::Play() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem(GetNode(), [&](const ParticleSystem& system) {
        isPlaying |= system.IsRunning() && (system._isEmitting || !system._particles.empty());
    });
    return isPlaying;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Start();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

// Nothing is emitted before the next step, so whoever starts it may still place and shape it.
void ParticleSystem::Start() {
    // A loop that is already emitting keeps its rhythm instead of beginning again.
    if (loop && _isEmitting)
        return;
    _isEmitting = !sprites.empty();
    // Prewarming puts the start one longest lifetime back and ignores the delay: with lifetimes of
    // 1 to 3 seconds the next step emits 3 seconds' worth at once. A delay puts the start ahead,
    // and nothing falls due while the elapsed time is negative.
    _startTime = _time + (prewarm ? -std::max(lifetime.x, lifetime.y) : delay);
    _streamed = _bursts = 0;
}

void ParticleSystem::OnLateUpdate() {
    _time += Time::Delta();
    if (_isEmitting)
        EmitDue();
    // Done after emitting, so whatever was born and expired within one long step goes at once. A
    // lifetime of 0 goes too, before DrawParticle would divide by it.
    std::erase_if(_particles, [this](const Particle& particle) { return _time - particle.birth >= particle.lifetime; });
}

void ParticleSystem::EmitDue() {
    const double elapsed = _time - _startTime;
    // A loop bursts at the start of each duration: with a duration of 2 and 5 seconds elapsed, at
    // 0, 2 and 4. Without a loop there is one burst.
    for (; double(_bursts) * duration <= elapsed && (loop || _bursts == 0); ++_bursts)
        for (int i = 0; i < burst; ++i)
            Emit(_startTime + double(_bursts) * duration);

    const double streamTime = loop ? elapsed : std::min(elapsed, double(duration));
    // Counted from the start, not from the last step, so no fraction is lost. At a rate of 10,
    // 0.25 seconds make three due, born at 0, 0.1 and 0.2.
    for (; rate > 0 && double(_streamed) < streamTime * rate; ++_streamed)
        Emit(_startTime + double(_streamed) / rate);
    _isEmitting = loop || elapsed < duration;
}

void ParticleSystem::Emit(double birth) {
    Random& random = Global<Seeds>().random;
    _particles.push_back({birth, Within(lifetime, random), random.Bits(), shapeRadius, GetNode().Position()});
}

void ParticleSystem::Draw(DrawList& list, const Affine& toScreen, float alpha) {
    if (sprites.empty())
        return;
    for (const Particle& particle : _particles)
        DrawParticle(list, particle, toScreen, GetColor().WithAlpha(GetAlpha() * alpha));
}

Vec2 ParticleSystem::Birthplace(const Particle& particle, Vec2 heading, Random& random) const {
    // Both numbers are drawn for every shape, so the shape does not shift the later choices.
    const Vec2 drawn{random.Float(), random.Float()};
    // With a trail, the node's old world position is brought into its present space, so the
    // particle stays behind as the node moves.
    const Vec2 lag = trail ? GetNode().FromWorld().Point(particle.origin) : Vec2{};
    if (shape == EmitterShape::Box)
        return lag + (shapeSize == Vec2{} ? GetNode().LocalRect() : Rect::Around({}, shapeSize)).At(drawn);
    // At a full spread the particle starts on the side it is heading for, so all fly straight
    // outwards.
    const Vec2 side = spread >= 360 ? heading : Heading(360 * drawn.x);
    // The square root fills the disc evenly: a quarter of the draws fall within half the radius,
    // which is a quarter of the area.
    return lag + side * particle.radius * (shape == EmitterShape::Ring ? 1 : std::sqrt(drawn.y));
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, const Affine& toScreen, Color tint) const {
    // The same seed gives the same numbers in every frame. Their order matters: a draw added or
    // moved here changes all that follow it.
    Random random(particle.seed);
    const auto age = static_cast<float>(_time - particle.birth);
    const float progress = age / particle.lifetime;

    const Vec2 heading = Heading(direction + spread * random.Float(-0.5f, 0.5f));
    const Motion start{Birthplace(particle, heading, random), heading * Within(speed, random)};
    auto [position, velocity] = Fly(start, gravity, drag, age);
    const float beat = random.Float();
    // Taking away the wave's value at birth makes the sway begin at 0, whatever the beat.
    position.x += sway * (Wave(beat + swayRate * age) - Wave(beat));

    float rotation = Within(angle, random);
    rotation += Within(spin, random) * age;
    // Measured from straight up, anticlockwise: a velocity of {0, 1} adds 0 degrees and {1, 0}
    // adds -90.
    if (alignToPath)
        rotation += std::atan2(-velocity.x, velocity.y) / Radians(1);

    const Sprite& sprite = random.Pick(sprites);
    const Vec2 pixels = sprite.pixels.Size();
    const float size = Within(particleSize, random) * Sample(sizeOverLife, progress);
    // Scales the width alone, from 1 through 0 to -1, so the sprite seems to turn over.
    const float facing = flutter == 0 ? 1 : Wave(beat + flutter * random.Float(0.6f, 1.4f) * age);

    Color color = colors.empty() ? tint : tint * random.Pick(colors);
    color.a *= Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut);
    // The longer side takes the size: 200 by 100 pixels at size 4 become 4 by 2.
    list.Quad(sprite, Rect::Around({}, pixels * (size / std::max(pixels.x, pixels.y))),
              toScreen * Affine::From(position, rotation, {facing, 1}), color);
}

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("rate", rate);
    fields("burst", burst);
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("prewarm", prewarm);
    fields("trail", trail);
    fields("shape", shape);
    fields("shapeRadius", shapeRadius);
    fields("shapeSize", shapeSize);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("particleSize", particleSize);
    fields("angle", angle);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("swayRate", swayRate);
    fields("flutter", flutter);
    fields("alignToPath", alignToPath);
    fields("fadeIn", fadeIn);
    fields("fadeOut", fadeOut);
    fields("sizeOverLife", sizeOverLife);
}

void ParticleSystem::OnLoaded() {
    // A looping burst steps by the duration, so at 0 EmitDue would never finish.
    if (duration <= 0)
        throw ContentError("the duration must be above 0");
}

} // namespace lanternook
