#include "engine/tween/track.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace lanternook::detail {

Ticks ToTicks(double seconds) {
    constexpr double TicksPerSecond = 100'000;
    return std::llround(std::max(seconds, 0.0) * TicksPerSecond);
}

std::vector<std::shared_ptr<Track>>& FreeTracks() {
    struct Playing {
        std::vector<std::shared_ptr<Track>> tracks;
    };
    return Global<Playing>().tracks;
}

void Track::Play() {
    isNested = false;
    if (std::ranges::find(FreeTracks(), shared_from_this()) == FreeTracks().end())
        FreeTracks().push_back(shared_from_this());
}

void Track::Advance() {
    if (IsOrphaned()) {
        _isDead = true;
        return;
    }
    _elapsed += Time::Delta(clock);
    Seek(ToTicks(_elapsed));
    if (_isComplete)
        Kill();
}

void Track::Seek(Ticks time) {
    if (_isDead || HasLostTarget() || (_isComplete && time >= Length()))
        return;
    _isComplete = false;
    _time = time;
    if (time < _delay) {
        _loop = 0;
        if (_hasBegun)
            Rewind();
        return;
    }
    if (!std::exchange(_hasBegun, true)) {
        Guard(onStart);
        Guard([this] { Begin(); });
    }

    ApplyInLoop(time - _delay);
    if (!_isDead)
        Guard(onUpdate);
    if (!_isDead && !IsEndless() && time >= Length() && !std::exchange(_isComplete, true))
        Guard(onComplete);
}

void Track::ApplyInLoop(Ticks time) {
    const Ticks duration = Duration();
    Ticks loop = duration > 0 ? time / duration : 0;
    if (!IsEndless())
        loop = std::min<Ticks>(loop, loops - 1);

    const auto apply = [&](Ticks within) {
        const bool isReturning = loopType == LoopType::Yoyo && _loop % 2 == 1;
        if (!_isDead)
            Guard([&] { Apply(isReturning ? duration - within : within); });
    };
    while (_loop < loop && !_isDead) {
        apply(duration);
        ++_loop;
        if (loopType == LoopType::Restart && !_isDead)
            Rewind();
    }
    _loop = loop;
    apply(std::min(time - loop * duration, duration));
}

void Track::Kill() {
    if (std::exchange(_isDead, true))
        return;
    OnKilled();
    Guard(onKill);
}

void Track::Complete() {
    if (!IsEndless())
        Seek(Length());
    Kill();
}

float Track::Progress() const {
    const Ticks whole = IsEndless() ? 0 : Length() - _delay;
    return whole > 0 ? Clamp01(static_cast<float>(_time - _delay) / static_cast<float>(whole)) : 0;
}

} // namespace lanternook::detail
