/*
 * Draws two debug readouts over the game: the frame rate, and the state of the ad mediation. Each
 * registers a draw function with DebugUi, which builds its window from current values whenever it
 * runs. The frame rate comes from a component that also updates a running average, while the
 * mediation window lives in a global.
 */
#include "game/services/admin/admin_overlays.h"

#include "device/ads.h"
#include "device/device.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/debug/debug_ui.h"
#include "engine/scene/node.h"
#include "game/foundation/util/to_text.h"

namespace lanternook {
namespace {

class FPSDisplay final : public Component {
    static constexpr float Smoothing = 0.1f;
    static constexpr float WidthInFontSizes = 10;
    /// Clear of the settings button of a level.
    static constexpr float Top = 0;

    void OnCreate() override {
        // SetAdmins makes this display only once, so it has to outlive the scene it was made in.
        GetNode().KeepAcrossScenes();
        DebugUi::Drawing().Add(Bind(&FPSDisplay::Draw));
    }

    // Each frame moves the average a tenth of the way to the newest frame time, which keeps the
    // figure readable. From 0, with steady frames of 20 ms, it goes to 2, then 3.8, and is within
    // a tenth of the true value after 22 frames. Unscaled time keeps it true when the game's clock
    // is slowed.
    void OnUpdate() override { _deltaTime += (Time::Delta(Clock::Unscaled) - _deltaTime) * Smoothing; }

    void Draw() {
        // The text is 2% of the screen's height, rounded down: a height of 1920 gives 38, and the
        // window then starts 380 from the right edge.
        const float fontSize = std::floor(Screen::Height() * 2 / 100);
        DebugWindow overlay{.title = "Frame rate",
                            .position = {Screen::Width() - fontSize * WidthInFontSizes, Top},
                            .size = {},
                            .fontSize = fontSize};
        const std::string text = Format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime);
        DebugUi::Show(overlay, [&text] { DebugUi::Line(text, Color::Hex(0xff0000)); });
    }

    float _deltaTime = 0;
};

struct MediationDebugger {
    // Drawing is registered on construction, so the first use of the global starts it and later
    // calls of ShowMediationDebugger only set isOpen again.
    MediationDebugger() {
        DebugUi::Drawing().Add([] { DebugUi::Show(Global<MediationDebugger>().window, Draw); });
    }

    static void Draw() {
        const AdMediation& ads = Device::Ads();
        DebugUi::Heading(ads.PlatformName());
        DebugUi::Label("Started: " + ToText(ads.IsStarted()));
        DebugUi::Label("User consent: " + ToText(ads.HasUserConsent()));
        DebugUi::Label("Revenue source: " + ads.RevenueSource());
    }

    DebugWindow window{.title = "Mediation debugger", .position = {120, 900}, .size = {1050, 440}};
};

} // namespace

void ShowFPSDisplay() {
    Node::Create("FPSDisplay").AddComponent<FPSDisplay>();
}

void ShowMediationDebugger() {
    Global<MediationDebugger>().window.isOpen = true;
}

} // namespace lanternook
