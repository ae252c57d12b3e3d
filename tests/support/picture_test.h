/*
 * Runs a level's picture under a working camera and background module, so that a test can drag it
 * and see where it lands on the screen. The constructor registers the services and initialises
 * `background` before Start builds a level and fires the created and then the started event.
 * Picture and OnScreen read through `level`, so a level has to exist first.
 */
#pragma once

#include "game/foundation/runtime/coroutine_manager.h"
#include "game/levels/picture/background_module.h"
#include "game/levels/picture/camera_manager.h"
#include "support/level_test.h"

namespace lanternook {

/// A normal level's picture under the game's own camera, pan and zoom.
class PictureTest : public LevelTest {
protected:
    static constexpr Vec2 Middle{645, 1600};

    PictureTest() {
        Node& services = Node::Create("picture services");
        ServiceLocator::Register<CoroutineManager>(Ref(services.AddComponent<CoroutineManager>()).Lock());
        services.AddComponent<CameraManager>();
        background->Initialize();
    }

    ~PictureTest() override { background->Destruct(); }

    // Can be called again in one test: the earlier level's node is destroyed before the next level
    // is built.
    void Start() {
        if (level)
            level->GetNode().Destroy();
        level = BuildLevel(content);
        level->InitializeLevelInfo(nullptr, true);
        GlobalBus().Fire<LevelCreatedEvent>({properties.gameState, level, false, GameType::GLIMMERLY});
        GlobalBus().Fire<LevelStartedEvent>();
    }

    Node& Picture() const { return *level->backgroundTransform; }
    /// Where a point of the picture is on the screen.
    Vec2 OnScreen(Vec2 point) const { return Camera::Main().WorldToScreen(Picture().ToWorld().Point(point)); }

    /// Leaves the finger down.
    static void Drag(Vec2 from, Vec2 by, int frames = 10) {
        InputFeed::FingerDown(0, from);
        Frame();
        for (int frame = 1; frame <= frames; ++frame) {
            // Worked out from `from` and not from the last position, so rounding doesn't add up:
            // 100 across in 10 frames goes 10, 20 and on to 100.
            InputFeed::FingerMove(0, from + by * float(frame) / float(frames));
            Frame();
        }
    }

    static void Lift() {
        InputFeed::FingerUp(0, Input::PointerPosition());
        Frame();
    }

    // Must stay above `background`, whose initialiser reads it, because members are built in the
    // order they are declared.
    const Ref<Node> zoomOverlay = Node::Create("zoomOverlay");
    const std::shared_ptr<BackgroundModule> background =
        New<BackgroundModule>(BackgroundModuleProperties{properties.gameState, zoomOverlay});
};

} // namespace lanternook
