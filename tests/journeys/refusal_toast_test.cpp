#include "engine/core/strings.h"
#include "journeys/journey.h"

#include <algorithm>
#include <functional>

// A refusal that a toast tells is kept until the toast has been shown its whole time, whenever the game stops.

namespace lanternook {
namespace {

constexpr std::string_view Refused = "That code didn't work.";
constexpr double Frame = 1 / 60.;

class RefusalToast : public Journey {
protected:
    /// Two codes waited for their replies when the game stopped, and the server knows neither: both are refused as the
    /// game starts.
    void StartWithTwoRefusedCodes() {
        Json::List waiting;
        for (const char* code : {"NOPE01", "NOPE02"})
            waiting.emplace_back(Json::Map{{"code", code}, {"id", "phone-A"}, {"ask", std::string(32, 'a') + code}});
        Start({.prefs = PlayerAt(5, {{"zorla_hint", 0}, {"zorla_redeem_asked_codes", Json(waiting).ToText()}}),
               .set = Json::Map{{"deviceId", "phone-A"}}});
    }

    /// A code that the server does not know, typed in the redeem popup.
    void StartAndTypeARefusedCode() {
        Start({.prefs = PlayerAt(5, {{"zorla_hint", 0}}),
               .remote = Json::Map{{"redeem_parameters", Json::Map{{"is_active", true}}}}});
        Tap("settingsButton");
        Tap("redeemButton");
        WaitForPopup("RedeemPopup");
        Wait(1);
        Type("NOPE03");
        Tap("okButton");
    }

    int ToastsShown() { return static_cast<int>(std::ranges::count(Texts(), Refused)); }

    /// Runs frame by frame until the toast shows, and returns how many frames that took.
    int WaitForToast() {
        for (int frame = 0; frame < 60 * Patience; ++frame) {
            if (ToastsShown() > 0)
                return frame;
            Wait(Frame);
        }
        throw std::runtime_error("the refusal was never told");
    }

    /// Whether the toast is shown within a few seconds of home.
    bool IsToldAtHome() {
        WaitForButton("playButton");
        for (int look = 0; look < 30; ++look) {
            if (ToastsShown() > 0)
                return true;
            Wait(0.1);
        }
        return false;
    }
};

TEST_F(RefusalToast, TwoRefusedCodesAreToldByOneToast) {
    StartWithTwoRefusedCodes();
    WaitForToast();
    int most = 0;
    for (int frame = 0; frame < 90; frame += 5) {
        most = std::max(most, ToastsShown());
        Wait(5 * Frame);
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(Pref("zorla_redeem_asked_codes"), "[]");
    Restart();
    EXPECT_FALSE(IsToldAtHome()) << "told once";
}

// A stop in the frame that makes the toast, or while it shows, tells it again at the next start; a stop once it has
// gone does not.
TEST_F(RefusalToast, AStopBeforeTheToastHasShownItsWholeTimeTellsItAtTheNextStart) {
    constexpr double ToastSeconds = 1.25;
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"codes refused as the game starts", [this] { StartWithTwoRefusedCodes(); }},
        {"a code typed in the redeem popup", [this] { StartAndTypeARefusedCode(); }},
    };
    for (const auto& [refusal, start] : refusals)
        for (const double shown : {0.0, Frame, 0.6, ToastSeconds - 2 * Frame, ToastSeconds + 0.2}) {
            SCOPED_TRACE(Format("{}, stopped {} s into the toast", refusal, shown));
            start();
            WaitForToast();
            Wait(shown);
            KillAndRestart();
            const bool isWhole = shown > ToastSeconds;
            EXPECT_EQ(IsToldAtHome(), !isWhole);
            if (!isWhole) {
                Wait(2);
                Restart();
                EXPECT_FALSE(IsToldAtHome()) << "once the toast has been shown whole, it is told no more";
            }
        }
}

} // namespace
} // namespace lanternook
