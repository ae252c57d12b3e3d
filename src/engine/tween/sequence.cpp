#include "engine/core/console.h"
#include "engine/scene/node.h"
#include "engine/tween/track.h"

namespace lanternook {
namespace {

using detail::Ticks;
using detail::ToTicks;
using detail::Track;

class Timeline final : public Track {
public:
    Ticks End() const { return _end; }
    Ticks LastStart() const { return _lastStart; }

    void Add(Ticks start, Ticks length, std::shared_ptr<Track> track, const Action& callback) {
        _lastStart = start;
        _end = std::max(_end, start + length);
        const auto place = std::ranges::upper_bound(_steps, start, {}, &Step::start);
        _steps.insert(place, {start, start + length, std::move(track), callback.Pinned()});
    }

    void Add(Ticks start, const std::shared_ptr<Track>& track) {
        if (!track)
            return;
        track->isNested = true;
        Add(start, track->IsEndless() ? 0 : track->Length(), track, nullptr);
    }

    void SetDelay(Ticks delay) override { _leadIn = delay; }

private:
    struct Step {
        Ticks start = 0;
        Ticks end = 0;
        std::shared_ptr<Track> track;
        Action callback;
        bool isReached = false;
    };

    static constexpr Ticks BeforeStart = -1;

    Ticks Duration() const override { return _leadIn + _end; }
    void Rewind() override { PlayBackTo(BeforeStart); }

    void Apply(Ticks time) override {
        const Ticks goal = std::max(Warp(time) - _leadIn, BeforeStart);
        if (goal < _now)
            return PlayBackTo(goal);
        // Stopping at every step's start and end keeps the order, and the start values, the same at any frame rate.
        while (_now < goal && !IsDead())
            PlayAt(std::min(NextBoundary(), goal));
    }

    Ticks Warp(Ticks time) const {
        if (!easing || time == Duration())
            return time;
        const float duration = static_cast<float>(Duration());
        return std::llround(Clamp01((*easing)(static_cast<float>(time) / duration)) * duration);
    }

    Ticks NextBoundary() const {
        Ticks next = _end;
        for (const Step& step : _steps)
            if (step.end > _now)
                next = std::min(next, step.start > _now ? step.start : step.end);
        return next;
    }

    void PlayAt(Ticks time) {
        _now = time;
        // A callback may complete the sequence from within, which plays it past this moment and kills it.
        for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= time && !IsDead(); ++i) {
            const bool isNew = !std::exchange(_steps[i].isReached, true);
            const std::shared_ptr<Track> track = _steps[i].track;
            if (track && !track->IsEndless())
                track->Seek(time - _steps[i].start);
            else if (track && isNew)
                Release(*track);
            else if (isNew)
                Guard(_steps[i].callback);
        }
    }

    void PlayBackTo(Ticks time) {
        _now = time;
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            if (step->isReached && step->track && !step->track->IsEndless())
                step->track->Seek(time - step->start);
            step->isReached = step->isReached && step->start <= time;
        }
    }

    void Release(Track& endless) const {
        endless.clock = clock;
        endless.Play();
    }

    bool IsOrphaned() const override {
        bool hasLostOne = false;
        bool hasOneLeft = false;
        for (const Step& step : _steps) {
            hasLostOne |= step.track && step.track->HasLostTarget();
            hasOneLeft |= step.track && step.track->target;
        }
        return HasLostTarget() || (IsEndless() && hasLostOne && !hasOneLeft);
    }

    void OnKilled() override {
        for (const Step& step : _steps)
            if (step.track && step.track->isNested)
                step.track->Kill();
    }

    std::vector<Step> _steps;
    Ticks _leadIn = 0;
    Ticks _end = 0;
    Ticks _lastStart = 0;
    Ticks _now = BeforeStart;
};

Timeline& TimelineOf(const std::weak_ptr<Track>& track) {
    if (track.expired())
        throw std::logic_error("Added a step to a sequence that has ended");
    return static_cast<Timeline&>(*track.lock());
}

Action Switch(const Ref<Node>& node, bool active) {
    return node ? Action(node->Bind(&Node::SetActive, active)) : nullptr;
}

} // namespace

Sequence::Sequence() : TweenOptions(std::make_shared<Timeline>()) {}

Sequence::Sequence(Ref<Object> target) : Sequence() {
    Target(std::move(target));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    TimelineOf(_track).Add(TimelineOf(_track).End(), tween._track.lock());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    TimelineOf(_track).Add(TimelineOf(_track).LastStart(), tween._track.lock());
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    TimelineOf(_track).Add(ToTicks(time), tween._track.lock());
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    TimelineOf(_track).Add(TimelineOf(_track).End(), ToTicks(seconds), nullptr, nullptr);
    return *this;
}

Sequence& Sequence::Then(const Action& action) {
    TimelineOf(_track).Add(TimelineOf(_track).End(), 0, nullptr, action);
    return *this;
}

Sequence& Sequence::At(float time, const Action& action) {
    TimelineOf(_track).Add(ToTicks(time), 0, nullptr, action);
    return *this;
}

Sequence& Sequence::Show(const Ref<Node>& node) {
    return Then(Switch(node, true));
}

Sequence& Sequence::Hide(const Ref<Node>& node) {
    return Then(Switch(node, false));
}

} // namespace lanternook
