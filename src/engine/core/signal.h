#pragma once

#include "engine/core/delegate.h"

#include <algorithm>
#include <vector>

namespace lanternook {

/// An ordered list of listeners. A call walks a copy, so listeners may come and go during it; an error ends the walk.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { _listeners.push_back(std::move(listener)); }
    /// Removes the first equal listener, if there is one.
    void Remove(const Listener& listener) {
        if (const auto found = std::ranges::find(_listeners, listener); found != _listeners.end())
            _listeners.erase(found);
    }
    void Clear() { _listeners.clear(); }
    bool Contains(const Listener& listener) const {
        return std::ranges::find(_listeners, listener) != _listeners.end();
    }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace lanternook
