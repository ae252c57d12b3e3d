#pragma once

#include "game/foundation/events/event_bus.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "support/engine_test.h"

namespace lanternook {

/// A fresh install with the global bus registered and the built-in remote values. An error in an event handler fails
/// the test unless it is taken.
class GameTest : public EngineTest {
protected:
    GameTest() {
        ServiceLocator::Register<EventBus>(std::make_shared<EventBus>());
        RemoteValues::InitializeDefaults();
    }

    /// The remote values, for a test to change.
    static RemoteValues& Tuning() { return Global<RemoteValues>(); }

    /// A list that grows by the payload of every `Event` from now on.
    template <class Event>
    static std::shared_ptr<std::vector<typename Event::Payload>> Record(EventBus& bus = GlobalBus()) {
        auto heard = std::make_shared<std::vector<typename Event::Payload>>();
        bus.Subscribe<Event>(Unbound([heard](const typename Event::Payload& payload) { heard->push_back(payload); }));
        return heard;
    }
};

} // namespace lanternook
