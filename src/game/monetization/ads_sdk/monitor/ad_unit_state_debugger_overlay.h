#pragma once

#include "device/ads.h"
#include "engine/debug/debug_ui.h"
#include "engine/scene/component.h"
#include "game/foundation/events/subscriptions.h"

namespace lanternook {

class AdUnitStateDebugger;

/// The ads monitor's window. It starts at most of the screen, and its type grows and shrinks with it.
class AdUnitStateDebuggerOverlay final : public Component {
public:
    static float FontSizeFor(Vec2 windowSize);

    void Initialize(Ref<AdUnitStateDebugger> debugger);
    void SetWindowOpen(bool isOpen) { _window.isOpen = isOpen; }

private:
    void OnDestroy() override { _subscriptions.Clear(); }
    void Draw();
    void DrawDebugWindow() const;
    void DrawAdTypeTable(AdFormat type) const;

    Ref<AdUnitStateDebugger> _debugger;
    DebugWindow _window;
    Subscriptions _subscriptions;
};

} // namespace lanternook
