#pragma once

#include "engine/tween/tween.h"

#include <cstdint>
#include <vector>

namespace lanternook::detail {

/// Timelines count in whole ticks, so that 0.1 + 0.25 and 0.35 are the same moment.
using Ticks = std::int64_t;
Ticks ToTicks(double seconds);

/// What a tween handle refers to: something with a length that can be put at any time within it.
class Track : public std::enable_shared_from_this<Track> {
public:
    virtual ~Track() = default;

    /// Hands the track to the tween phase, which plays it until it ends or a sequence takes it.
    void Play();
    void Advance();
    /// Plays to `time`, counted from before the delay. Going back rewinds without callbacks.
    void Seek(Ticks time);
    void Kill();
    void Complete();

    bool IsDead() const { return _isDead; }
    bool IsEndless() const { return loops == Forever; }
    bool HasLostTarget() const { return (hasTarget && !target) || (hasSubject && !subject); }
    float Progress() const;
    /// Delay and loops included. Meaningless for an endless track.
    Ticks Length() const { return _delay + Duration() * loops; }

    virtual void SetDelay(Ticks delay) { _delay = delay; }

    /// What `KillTweens` knows it by. That is the subject, whose property it writes, unless it was given another.
    Ref<Object> target, subject;
    bool hasTarget = false;
    bool hasSubject = false;
    bool isNested = false;
    std::optional<Easing> easing;
    Clock clock = Clock::Scaled;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action onStart, onUpdate, onComplete, onKill;

protected:
    /// Of one loop.
    virtual Ticks Duration() const = 0;
    virtual void Begin() {}
    /// Shows the moment `time` of one loop.
    virtual void Apply(Ticks time) = 0;
    /// Returns to before the start, ready for another loop.
    virtual void Rewind() = 0;
    virtual bool IsOrphaned() const { return HasLostTarget(); }
    virtual void OnKilled() {}

private:
    void ApplyInLoop(Ticks time);

    Ticks _delay = 0;
    Ticks _time = 0;
    double _elapsed = 0;
    Ticks _loop = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isDead = false;
};

/// Every track that is playing by itself, oldest first.
std::vector<std::shared_ptr<Track>>& FreeTracks();

} // namespace lanternook::detail
