/*
 * Builds a level from a template in code and runs chosen controllers on it. The constructor fills
 * `content` with five cats; a test may change it, adds its controllers, then calls Create, which
 * builds the level and announces it on the global bus. Controllers share `properties`, and Find
 * and TapWorld drive play from there.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/levels/model/level_builder.h"
#include "game/levels/modules/level_controller.h"
#include "support/rules_test.h"

namespace lanternook {

/// A small level without an interface, for trying controllers one at a time. The player is past the onboarding and the
/// free lives.
class LevelTest : public RulesTest {
protected:
    LevelTest() {
        Node& services = Node::Create("services");
        ServiceLocator::Register<GameLoop>(Ref(services.AddComponent<GameLoop>()).Lock());
        ServiceLocator::Register<IPopupManager>(std::make_shared<PopupManager>());
        properties.gameLogicMonoProperties = services.AddComponent<GameLogicMonoProperties>();
        Prefs::SetLevel(12);
        Prefs::SetTutorialDone();
        for (const Vec2 at : {Vec2{0, 0}, Vec2{2, 0}, Vec2{0, 6}, Vec2{-3, -6}, Vec2{10, 18}})
            AddCat(at);
    }

    // Runs before the base destructors, so controllers are destructed while the level and the
    // services still exist.
    ~LevelTest() override {
        for (const auto& controller : _controllers)
            controller->Destruct();
    }

    /// In world units.
    static Sprite SpriteOfSize(Vec2 size) {
        // The pixel rectangle is scaled to fit: {2, 2} at 50 pixels per unit would need 100 x 100
        // pixels.
        Sprite sprite = Sprite::Named("kit/white");
        sprite.pixels = {{}, size * sprite.pixelsPerUnit};
        return sprite;
    }

    void AddCat(Vec2 at, Vec2 size = {2, 2}) {
        content.cats.push_back({SpriteOfSize(size), at, SpriteOfSize(size), at});
    }

    template <class Controller>
    Controller& Add() {
        // The reference stays good when more controllers are added, since the list holds pointers.
        return static_cast<Controller&>(*_controllers.emplace_back(New<Controller>(properties)));
    }

    /// Puts `content` on screen, in place of the level before.
    void Create(const LevelData* save = nullptr, bool isRetry = false) {
        if (level)
            level->GetNode().Destroy();
        level = BuildLevel(content);
        level->InitializeLevelInfo(save, !content.isDaily);
        // Fired last, so listeners get an initialised level. A controller that needs this event
        // must be added before Create.
        GlobalBus().Fire<LevelCreatedEvent>({properties.gameState, level, isRetry});
    }

    Cat& TheCat(int id) const { return *level->FindCat(id); }

    /// As a find controller reports it.
    void Find(int id) const {
        // The flag is worked out before the cat is marked as found, so one cat left means that
        // this is the last.
        GlobalBus().Fire<CatFoundEvent>({TheCat(id), level->CatsLeft() == 1});
        TheCat(id).DailyCatFound();
    }

    static void TapWorld(Vec2 point) {
        // Both events go into the same frame.
        InputFeed::FingerDown(0, Camera::Main().WorldToScreen(point));
        InputFeed::FingerUp(0, Camera::Main().WorldToScreen(point));
        Frame();
    }

    LevelTemplate content{.name = "test", .levelCatType = LevelCatType::DISAPPEARED, .picture = SpriteOfSize({25, 42})};
    GameLogicModuleProperties properties{.gameState = std::make_shared<GameState>(),
                                         .localEventBus = std::make_shared<EventBus>()};
    // Must stay below `properties`, from which it is initialised; it remains bound to that first
    // GameState.
    GameState& state = *properties.gameState;
    Ref<LevelInfo> level;

private:
    std::vector<std::shared_ptr<LevelController>> _controllers;
};

} // namespace lanternook
