/*
 * Sums real-clock seconds over several runs: finished runs are banked, and the one in progress is
 * added on each reading.
 */
#pragma once

#include "engine/core/time.h"
#include "game/foundation/util/time_extensions.h"

namespace lanternook {

/// Measures real time, ads and pauses included. It begins stopped.
class Stopwatch {
public:
    void Start() {
        // Started while already running, it banks the run so far, so no time is lost.
        _banked = Elapsed();
        _startedAt = Time::Elapsed(Clock::Real);
    }
    void Stop() {
        // Elapsed reads the start, so the bank is filled before the start is cleared.
        _banked = Elapsed();
        _startedAt.reset();
    }
    void Restart() {
        *this = {};
        Start();
    }
    int GetSeconds() const { return StopwatchExtensions::GetSeconds(TimeSpan::FromSeconds(Elapsed())); }

private:
    double Elapsed() const { return _banked + (_startedAt ? Time::Elapsed(Clock::Real) - *_startedAt : 0); }

    double _banked = 0;
    std::optional<double> _startedAt;
};

} // namespace lanternook
