#pragma once

#include "game/foundation/events/announce.h"
#include "game/foundation/events/subscriptions.h"
#include "game/level_ui/hud/game_ui_mono_properties.h"
#include "game/level_ui/hud/game_ui_properties.h"
#include "game/levels/modules/game_state.h"
#include "game/levels/modules/module.h"

namespace lanternook {

/// One job of a level's interface: it subscribes in `Initialize`, and is torn down with its module.
class HudPart : public IModule {
public:
    explicit HudPart(GameUIProperties properties)
        : _gameState(std::move(properties.gameState)), _ui(std::move(properties.gameUIMonoProperties)) {}

    void Destruct() override { _subscriptions.Clear(); }

protected:
    std::shared_ptr<GameState> _gameState;
    Ref<GameUIMonoProperties> _ui;
    Subscriptions _subscriptions;
};

/// An interface module, which is no more than a list of parts. They hear an event in the order they were added.
class HudModule : public IModule {
public:
    explicit HudModule(GameUIProperties properties) : _properties(std::move(properties)) {}

    /// Running animations, open popups and the buttons' bindings are left as they are.
    void Destruct() override {
        for (const auto& part : _parts)
            part->Destruct();
    }

protected:
    /// Builds a part from the module's properties and `arguments`, keeps it and starts it.
    template <class Part, class... Arguments>
    Part& Add(Arguments&&... arguments) {
        const auto part = New<Part>(_properties, std::forward<Arguments>(arguments)...);
        _parts.push_back(part);
        part->Initialize();
        return *part;
    }

    GameUIProperties _properties;

private:
    std::vector<std::shared_ptr<IModule>> _parts;
};

} // namespace lanternook
