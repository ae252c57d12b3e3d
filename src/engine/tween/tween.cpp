#include "engine/tween/tween.h"

#include "engine/tween/track.h"

namespace lanternook {
namespace {

using detail::FreeTracks;
using detail::Ticks;
using detail::ToTicks;
using detail::Track;

class PropertyTrack final : public Track {
public:
    PropertyTrack(float duration, std::function<Tween::Writer()> begin)
        : _duration(ToTicks(duration)), _begin(std::move(begin)) {}

private:
    Ticks Duration() const override { return _duration; }
    void Begin() override { _write = _begin(); }
    void Rewind() override { Write(0); }
    void Apply(Ticks time) override {
        Write(_duration > 0 ? static_cast<float>(time) / static_cast<float>(_duration) : 1);
    }

    void Write(float progress) {
        if (_write)
            _write(progress, easing.value_or(Ease::OutQuad));
    }

    Ticks _duration;
    std::function<Tween::Writer()> _begin;
    Tween::Writer _write;
};

void ForTweensOf(const Ref<Object>& target, void (Track::*end)()) {
    for (const auto& track : std::vector(FreeTracks()))
        if (target && !track->isNested && track->target == target)
            (*track.*end)();
}

template <class Self, class Change>
Self& Set(TweenOptions<Self>& options, const std::weak_ptr<Track>& handle, Change change) {
    if (const auto track = handle.lock())
        change(*track);
    return static_cast<Self&>(options);
}

} // namespace

TweenHandle::TweenHandle(const std::shared_ptr<Track>& track) : _track(track) {
    FreeTracks().push_back(track);
}

bool TweenHandle::IsActive() const {
    const auto track = _track.lock();
    return track && !track->IsDead() && !track->HasLostTarget();
}

float TweenHandle::Progress() const {
    const auto track = _track.lock();
    return track ? track->Progress() : 1;
}

void TweenHandle::Kill() const {
    if (const auto track = _track.lock())
        track->Kill();
}

void TweenHandle::Complete() const {
    if (const auto track = _track.lock())
        track->Complete();
}

template <class Self>
Self& TweenOptions<Self>::Ease(Easing easing) {
    return Set(*this, _track, [&](Track& track) { track.easing = std::move(easing); });
}

template <class Self>
Self& TweenOptions<Self>::Delay(float seconds) {
    return Set(*this, _track, [&](Track& track) { track.SetDelay(ToTicks(seconds)); });
}

template <class Self>
Self& TweenOptions<Self>::Loop(int count, LoopType type) {
    return Set(*this, _track, [&](Track& track) {
        track.loops = count == Forever ? Forever : std::max(count, 1);
        track.loopType = type;
    });
}

template <class Self>
Self& TweenOptions<Self>::Target(Ref<Object> target) {
    return Set(*this, _track, [&](Track& track) {
        track.target = std::move(target);
        track.hasTarget = true;
    });
}

template <class Self>
Self& TweenOptions<Self>::On(Clock clock) {
    return Set(*this, _track, [&](Track& track) { track.clock = clock; });
}

template <class Self>
Self& TweenOptions<Self>::OnStart(const Action& action) {
    return Set(*this, _track, [&](Track& track) { track.onStart = action.Pinned(); });
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(const Action& action) {
    return Set(*this, _track, [&](Track& track) { track.onUpdate = action.Pinned(); });
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(const Action& action) {
    return Set(*this, _track, [&](Track& track) { track.onComplete = action.Pinned(); });
}

template <class Self>
Self& TweenOptions<Self>::OnKill(const Action& action) {
    return Set(*this, _track, [&](Track& track) { track.onKill = action.Pinned(); });
}

template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

Tween::Tween(Ref<Object> target, float duration, std::function<Writer()> begin)
    : TweenOptions(std::make_shared<PropertyTrack>(duration, std::move(begin))) {
    const auto track = _track.lock();
    track->subject = target;
    track->hasSubject = static_cast<bool>(target);
    track->target = std::move(target);
}

Tween Tween::Value(float from, float to, float duration, const Delegate<void(float)>& set) {
    return Value(Unbound([from] { return from; }), to, duration, set);
}

Tween Tween::Value(const Delegate<float()>& get, float to, float duration, const Delegate<void(float)>& set) {
    return Tween(nullptr, duration, [get = get.Pinned(), set = set.Pinned(), to] {
        return [set, to, from = get()](float progress, const Easing& easing) { set(Lerp(from, to, easing(progress))); };
    });
}

void KillTweens(const Ref<Object>& target) {
    ForTweensOf(target, &Track::Kill);
}

void CompleteTweens(const Ref<Object>& target) {
    ForTweensOf(target, &Track::Complete);
}

void StepTweens() {
    for (const auto& track : std::vector(FreeTracks()))
        if (!track->isNested && !track->IsDead())
            track->Advance();

    // Letting go of a track may destroy the owner of a callback, whose destructor may start another.
    const auto all = std::exchange(FreeTracks(), {});
    for (const auto& track : all)
        if (!track->isNested && !track->IsDead())
            FreeTracks().push_back(track);
}

} // namespace lanternook
