#pragma once

#include "engine/core/signal.h"
#include "game/foundation/events/event_bus.h"

#include <vector>

namespace lanternook {

/// Remembers what an object has subscribed, so that its `Destruct` is one `Clear()` and the list is written once.
///
///     _subscriptions.Add<CatFoundEvent>(Bind(&StreakController::OnCatFound));
///     _subscriptions.Add<LastCatEvent>(localBus, Bind(&StreakController::OnLastCat));
///
/// Being destroyed undoes nothing: the moment of unsubscribing can end a delivery, so it is always spelt out.
class Subscriptions {
public:
    /// Subscribes on the global bus.
    template <class Event>
    void Add(EventHandler<Event> handler) {
        Add<Event>(GlobalBus(), std::move(handler));
    }

    /// The bus may be gone by the time of `Clear`.
    template <class Event>
    void Add(EventBus& bus, EventHandler<Event> handler) {
        OnClear(bus.AddUndoably(typeid(Event), EventBus::Erase(std::move(handler))));
    }

    /// The signal must outlast the subscription.
    template <class... Args>
    void Add(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
        signal.Add(listener);
        OnClear(Unbound([&signal, listener] { signal.Remove(listener); }));
    }

    /// Remembers how to undo a subscription of any other kind.
    void OnClear(Action undo);

    /// Undoes everything in the order it was added. Afterwards the object can subscribe afresh.
    void Clear();

private:
    std::vector<Action> _undos;
};

} // namespace lanternook
