#include "journeys/journey.h"

namespace lanternook {
namespace {

class FortuneWheelJourney : public Journey {
protected:
    /// The slices pay 11 to 18 hints, so that each can be told by its text.
    void StartWith(int freeSpins, int videoSpins) {
        const Json::Map wheel{{"is_active", true},
                              {"starting_level", 12},
                              {"slices", "H:11,H:12,H:13,H:14,H:15,H:16,H:17,H:18"},
                              {"weights", "H:24,R:72,L:180,S:8"},
                              {"divider", "H:10,H:20,H:15,H:5"},
                              {"spin_count", videoSpins},
                              {"free_spin_count", freeSpins}};
        Start({.prefs = PlayerAt(30, {{"zorla_hint", 0}, {"zorla_welcome_gift_shown", 1}}),
               .remote = Json::Map{{"fortunewheel_push_parameter", true}, {"fortune_wheel_parameters", wheel}},
               .set = Json::Map{{"rewarded", "pay"}}});
    }

    /// The highest of the slices' texts.
    std::string TextUnderThePin() {
        const Json screen = Do("see");
        std::pair<double, std::string> highest;
        for (const Json& text : screen["texts"].Items()) {
            if (const std::string words = text["text"].AsString(); words.size() == 3 && words.starts_with("x1"))
                highest = std::max(highest, {text["y"].AsDouble(), words});
        }
        return highest.second;
    }

    int Hints() { return Pref("zorla_hint").AsInt(); }
};

TEST_F(FortuneWheelJourney, TheSliceUnderThePinIsTheOnePaid) {
    constexpr int Spins = 6;
    StartWith(1, Spins - 1);
    for (int spin = 0; spin < Spins; ++spin) {
        const int before = Hints();
        Tap("spinButton");
        Wait(2);
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_free_spin_count").AsInt(), 0);
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_ad_spin_count").AsInt(), Spins - 1 - spin);
        EXPECT_EQ(Hints(), before);
        WaitForButton("closeButton");
        EXPECT_EQ(TextUnderThePin(), "x" + std::to_string(Hints() - before));
    }

    Tap("spinButton");
    WaitForText("No spins left. Come back tomorrow!");
    Tap("closeButton");
    WaitForButton("playButton");
    Do("clock", {{"now", "2025-03-08T00:00:05"}});
    WaitForText("Free");
}

} // namespace
} // namespace lanternook
