#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/service_locator.h"

namespace lanternook {

/// Gives plain objects the frame, and the moments when the game loses focus, regains it or quits. Each dispatch walks a
/// copy of its list, so a handler that was removed during it is still called that once.
///
///     _subscriptions.Add(Service<GameLoop>().update, Bind(&HintController::Tick));
class GameLoop final : public Component {
public:
    using FrameHandler = Delegate<void(float deltaTime)>;

    void Subscribe(FrameHandler handler) { update.Add(std::move(handler)); }
    void UnSubscribe(const FrameHandler& handler) { update.Remove(handler); }
    void SubscribeApplicationQuit(const Action& handler) { quit.Add(handler); }
    void UnSubscribeApplicationQuit(const Action& handler) { quit.Remove(handler); }
    void SubscribeApplicationFocusOut(const Action& handler) { focusOut.Add(handler); }
    void UnSubscribeApplicationFocusOut(const Action& handler) { focusOut.Remove(handler); }
    void SubscribeApplicationFocusIn(const Action& handler) { focusIn.Add(handler); }
    void UnSubscribeApplicationFocusIn(const Action& handler) { focusIn.Remove(handler); }

    /// With the frame's scaled time.
    Signal<float> update;
    Signal<> quit;
    Signal<> focusOut;
    Signal<> focusIn;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace lanternook
