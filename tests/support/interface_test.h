/*
 * Extends the game fixture with a canvas node, a second node for services that are components, and
 * simulated taps. The constructor registers the services, so a test can build its widgets right
 * away; taps then go through the input feed and take effect as frames are stepped.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/home/rewards/views/reward_properties.h"
#include "support/game_test.h"

namespace lanternook {

/// For trying one screen or popup by itself: an empty canvas, the services that widgets need, and a finger.
class InterfaceTest : public GameTest {
protected:
    InterfaceTest() {
        canvas->AddComponent<Canvas>();
        Node& services = Node::Create("services");
        ServiceLocator::Register<GameLoop>(Ref(services.AddComponent<GameLoop>()).Lock());
        ServiceLocator::Register<CoroutineManager>(Ref(services.AddComponent<CoroutineManager>()).Lock());
        ServiceLocator::Register<IPopupManager>(std::make_shared<PopupManager>());
        ServiceLocator::Register<AudioManager>(std::make_shared<AudioManager>());
        ServiceLocator::Register<FontManager>(std::make_shared<FontManager>());
        ServiceLocator::Register<IHapticManager>(std::make_shared<HapticManager>());
        ServiceLocator::Register<RewardAnimationPropertiesManager>(
            std::make_shared<RewardAnimationPropertiesManager>());
    }

    // Down and up fall in separate frames, so the press is processed before the release. A tap
    // therefore takes two frames of game time.
    static void Tap(Vec2 point) {
        InputFeed::FingerDown(0, point);
        Frame();
        InputFeed::FingerUp(0, point);
        Frame();
    }
    /// Where the node of that name is, whatever lies over it.
    void Tap(std::string_view name) const { Tap(Ref(canvas->Find(name))->WorldRect().Center()); }

    // Initialised after the base constructors have reset the engine and before this constructor's
    // body, which already adds a component to it.
    const Ref<Node> canvas = Node::Create("canvas");
};

} // namespace lanternook
