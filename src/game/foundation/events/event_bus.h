#pragma once

#include "engine/core/delegate.h"
#include "game/foundation/events/event_key.h"

#include <typeinfo>

namespace lanternook {

/// Takes the event's payload, or nothing.
template <class Event>
using EventHandler = Delegate<void(const typename Event::Payload&)>;

/// Delivers events at once, in the order of subscription. There is one global bus, and one more for each running game.
///
/// A handler's error is reported and the next handler runs. A handler that changes the list of the very event being
/// delivered ends that delivery: `Fire` then throws to its caller. The bus keeps no handler's object alive, and may
/// itself be destroyed by a handler.
class EventBus {
public:
    EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    /// A handler that is subscribed twice is called twice.
    template <class Event>
    void Subscribe(EventHandler<Event> handler) {
        Add(typeid(Event), Erase(std::move(handler)));
    }

    /// Removes the first equal handler, if there is one.
    template <class Event>
    void Unsubscribe(EventHandler<Event> handler) {
        Remove(*_lists, typeid(Event), *Erase(std::move(handler)));
    }

    template <class Event>
    void Fire(const typename Event::Payload& payload) {
        Deliver(typeid(Event), &payload);
    }

    template <std::derived_from<EventKey<>> Event>
    void Fire() {
        Fire<Event>({});
    }

    /// Called by a handler of `Event` that means to change that event's list. The delivery is cut short all the same,
    /// but by an `ExpectedError`, which nobody reports. Does nothing outside a delivery of `Event`.
    template <class Event>
    void ExpectListChange() {
        ExpectListChange(typeid(Event));
    }

private:
    friend class Subscriptions;
    struct Lists;

    // Handlers are kept without their payload's type, so that the bus is compiled once and not once for each event.
    struct AnyHandler {
        virtual ~AnyHandler() = default;
        virtual void Call(const void* payload) const = 0;
        virtual bool Equals(const AnyHandler& other) const = 0;
    };
    using HandlerPointer = std::shared_ptr<const AnyHandler>;

    template <class Payload>
    struct HandlerOf final : AnyHandler {
        explicit HandlerOf(Delegate<void(const Payload&)> handler) : handler(std::move(handler)) {}

        void Call(const void* payload) const override { handler(*static_cast<const Payload*>(payload)); }
        bool Equals(const AnyHandler& other) const override {
            return handler == static_cast<const HandlerOf&>(other).handler;
        }

        Delegate<void(const Payload&)> handler;
    };

    template <class Payload>
    static HandlerPointer Erase(Delegate<void(const Payload&)> handler) {
        const AnyHandler* const erased = new HandlerOf<Payload>(std::move(handler));
        return HandlerPointer(erased);
    }

    void Add(const std::type_info& event, HandlerPointer handler);
    /// Also returns the way to undo it, which is harmless once the bus has gone.
    Action AddUndoably(const std::type_info& event, const HandlerPointer& handler);
    static void Remove(Lists& lists, const std::type_info& event, const AnyHandler& handler);
    void Deliver(const std::type_info& event, const void* payload);
    void ExpectListChange(const std::type_info& event);

    std::shared_ptr<Lists> _lists;
};

/// The bus that is registered as a service.
EventBus& GlobalBus();

} // namespace lanternook
