#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/modules/module_properties.h"

namespace lanternook {

/// One concern of a running game, built by its logic module. It subscribes in its constructor, so controllers hear an
/// event in the order they were built, and it serves every level of the run.
class LevelController : public Object {
public:
    /// Unsubscribes everything. Delays, tweens and videos that it was waiting for then come to nothing.
    virtual void Destruct();

protected:
    explicit LevelController(GameLogicModuleProperties properties);

    template <class Event>
    void On(EventHandler<Event> handler) {
        _subscriptions.Add<Event>(std::move(handler));
    }
    template <class Event>
    void OnLocal(EventHandler<Event> handler) {
        _subscriptions.Add<Event>(LocalBus(), std::move(handler));
    }
    void OnEveryFrame(Delegate<void(float deltaTime)> handler);

    // The daily game has events of its own for these three.
    void OnAnyFind(const EventHandler<CatFoundEvent>& handler);
    void OnAnyCompletion(const Action& handler);
    void OnAnyFailure(const Action& handler);

    GameState& State() const { return *_properties.gameState; }
    EventBus& LocalBus() const { return *_properties.localEventBus; }
    const GameLogicMonoProperties& SceneParts() const { return *_properties.gameLogicMonoProperties; }

    /// The level created last. It is already the new one when a handler of `LevelCreatedEvent` runs.
    Ref<LevelInfo> _levelInfo;
    Subscriptions _subscriptions;

private:
    GameLogicModuleProperties _properties;
};

} // namespace lanternook
