#pragma once

#include "engine/core/time.h"

namespace lanternook {

/// Paces a countdown's text. Ask it every frame: it says yes the first time, and then once a second.
class SecondTicker {
public:
    bool IsDue() {
        if (Time::Elapsed() < _updateTime)
            return false;
        _updateTime = Time::Elapsed() + 1;
        return true;
    }

private:
    double _updateTime = 0;
};

} // namespace lanternook
