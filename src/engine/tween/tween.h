#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/easing.h"

#include <functional>

namespace lanternook {

class Node;
namespace detail {
class Track;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

/// Refers to a playing tween or sequence without keeping it alive. An empty handle, or one whose tween has ended, takes
/// every call and does nothing, so it never needs testing or clearing.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    /// How much of it has played, loops included, from 0 to 1.
    float Progress() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, running every callback on the way. An endless tween is just killed.
    void Complete() const;

protected:
    explicit TweenHandle(const std::shared_ptr<detail::Track>& track);

    std::weak_ptr<detail::Track> _track;

private:
    friend class Sequence;
};

/// The options that tweens and sequences share. Set them straight away: it starts playing at the next tween step.
/// Callbacks keep their plain object alive for as long as the tween is.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// A tween's default is OutQuad. A sequence's is linear, and an ease warps its whole timeline.
    Self& Ease(Easing easing);
    /// A tween waits once; a sequence waits at the start of every loop.
    Self& Delay(float seconds);
    Self& Loop(int count = Forever, LoopType type = LoopType::Restart);
    /// It dies quietly with the target, and `KillTweens` of the target reaches it.
    Self& Target(Ref<Object> target);
    Self& On(Clock clock);

    Self& OnStart(const Action& action);
    Self& OnUpdate(const Action& action);
    Self& OnComplete(const Action& action);
    /// Runs after a kill, and after a normal end too.
    Self& OnKill(const Action& action);
};

/// One property on its way to a value. The end is fixed when the tween is made; the start is read when it starts.
class Tween : public TweenOptions<Tween> {
public:
    /// Writes the property for a linear progress from 0 to 1.
    using Writer = std::function<void(float progress, const Easing& easing)>;

    Tween() = default;
    /// For new kinds of tween. `begin` reads the start value; neither it nor its writer runs once `target` has gone.
    Tween(Ref<Object> target, float duration, std::function<Writer()> begin);

    /// Tweens the property that an object's getter and setter stand for.
    template <class Owner, class T>
    static Tween Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T end, float duration) {
        return Tween(owner, duration, [&owner, get, set, end] {
            return [&owner, set, end, start = (owner.*get)()](float progress, const Easing& easing) {
                (owner.*set)(Lerp(start, end, easing(progress)));
            };
        });
    }

    static Tween Value(float from, float to, float duration, const Delegate<void(float)>& set);
    static Tween Value(const Delegate<float()>& get, float to, float duration, const Delegate<void(float)>& set);
};

/// A timeline of tweens and callbacks. Steps at the same time run in the order they were added, and a long frame plays
/// them all, in order. A step whose target has gone is skipped; an error in a callback is reported and the rest goes
/// on.
///
/// An endless step takes no time on the timeline and plays on as a tween of its own once it has started: keep its
/// handle, or kill it by target.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence();
    /// A sequence that dies, callbacks and all, with `target`. Give one whenever the callbacks touch the scene.
    explicit Sequence(Ref<Object> target);

    /// After everything so far.
    Sequence& Append(const TweenHandle& tween);
    /// Together with the step added just before.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& Wait(float seconds);

    /// A callback after everything so far.
    Sequence& Then(const Action& action);
    Sequence& At(float time, const Action& action);
    /// Switch a node on or off after everything so far.
    Sequence& Show(const Ref<Node>& node);
    Sequence& Hide(const Ref<Node>& node);
};

/// Kills the free tweens and the sequences that have this target. It does not reach a step inside a sequence.
void KillTweens(const Ref<Object>& target);
void CompleteTweens(const Ref<Object>& target);

/// The engine's tween phase. Tweens play in the order they were made, so of two on one property the later wins.
void StepTweens();

} // namespace lanternook
