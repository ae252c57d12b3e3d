/*
 * Spins the fortune wheel in the running game and compares what it shows, what it pays and which
 * sounds it plays. The fixture writes the wheel's remote settings, starts a player with no hints
 * or rockets and reads the slice under the pin from the texts on screen. Tests that spin wait for
 * the close button as the sign that the wheel has stopped, and then look at stored amounts, texts
 * or sounds.
 */
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "game/foundation/remote/remote_values.h"
#include "journeys/journey.h"

#include <cmath>

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class FortuneWheelJourney : public Journey {
protected:
    /// The slices pay 11 to 18 hints, so that each can be told by its text.
    void StartWith(int freeSpins, int videoSpins, const std::string& slices = "H:11,H:12,H:13,H:14,H:15,H:16,H:17,H:18",
                   const std::string& weights = "H:24,R:0", Json::Map remote = {}) {
        // The wheel starts at level 12: the usual player at 30 is past it, one at 11 is still a
        // win away.
        const Json::Map wheel{{"is_active", true},
                              {"starting_level", 12},
                              {"slices", slices},
                              {"weights", weights},
                              {"divider", "H:10,H:20,H:15,H:5"},
                              {"spin_count", videoSpins},
                              {"free_spin_count", freeSpins}};
        remote["fortunewheel_push_parameter"] = true;
        remote["fortune_wheel_parameters"] = wheel;
        // Both stocks start at 0, so after one spin the stored amount is the prize itself.
        Start({.prefs = PlayerAt(_level, {{"zorla_hint", 0}, {"zorla_rocket", 0}, {"zorla_welcome_gift_shown", 1}}),
               .remote = remote,
               .set = Json::Map{{"rewarded", "pay"}, {"notifications", _mayNotify}}});
    }

    /// The highest of the slices' texts.
    std::string TextUnderThePin() {
        const Json screen = Do("see");
        // Pairs compare by height first, so the greatest is the topmost text. Only texts of three
        // characters such as x11 or x18 qualify, which leaves out captions and other numbers.
        std::pair<double, std::string> highest;
        for (const Json& text : screen["texts"].Items()) {
            if (const std::string words = text["text"].AsString(); words.size() == 3 && words.starts_with("x1"))
                highest = std::max(highest, {text["y"].AsDouble(), words});
        }
        return highest.second;
    }

    int Hints() { return Pref("zorla_hint").AsInt(); }

    static Node& Named(std::string_view name) {
        Node* const node = Scene::Root().Find(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }

    // StartWith reads both fields, so a test must change them before calling it.
    int _level = 30;
    bool _mayNotify = true;
};

TEST_F(FortuneWheelJourney, TheSliceUnderThePinIsTheOnePaid) {
    constexpr int Spins = 6;
    StartWith(1, Spins - 1);
    for (int spin = 0; spin < Spins; ++spin) {
        const int before = Hints();
        Tap("spinButton");
        Wait(2);
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_free_spin_count").AsInt(), 0);
        // The free spin goes first, then the videos: 5 are left after the first round and 0 after
        // the sixth.
        EXPECT_EQ(Pref("zorla_fortunewheel_remaining_ad_spin_count").AsInt(), Spins - 1 - spin);
        const int paid = Hints() - before;
        EXPECT_GT(paid, 0) << "the prize is stored with the spin, while the wheel still turns";
        WaitForButton("closeButton");
        EXPECT_EQ(TextUnderThePin(), "x" + std::to_string(paid));
        // The stored total must not change again when the wheel stops, or the prize would be paid
        // twice.
        EXPECT_EQ(Hints(), before + paid);
    }

    Tap("spinButton");
    WaitForText("No spins left. Come back tomorrow!");
    Tap("closeButton");
    WaitForButton("playButton");
    // Five seconds past midnight is a new day, which brings the free spin back without a restart.
    Do("clock", {{"now", "2025-03-08T00:00:05"}});
    WaitForText("Free");
}

TEST_F(FortuneWheelJourney, MidnightRefillsTheOpenPopup) {
    StartWith(1, 0);
    Tap("spinButton");
    Wait(2);
    WaitForButton("closeButton");
    // The home screen's button keeps its caption until the popup closes.
    EXPECT_THAT(Texts(), testing::Contains("Free").Times(1));

    Do("clock", {{"now", "2025-03-08T00:00:05"}});
    Wait(2.5);
    // One caption is the home screen's, the other belongs to the refilled popup.
    EXPECT_THAT(Texts(), testing::Contains("Free").Times(2));
    const int before = Hints();
    Tap("spinButton");
    Wait(2);
    WaitForButton("closeButton");
    EXPECT_GT(Hints(), before);
}

TEST_F(FortuneWheelJourney, OffersItsBellOnlyWhileNotificationsAreNotPermitted) {
    _mayNotify = false;
    StartWith(1, 0, "H:11,H:12,H:13,H:14,H:15,H:16,H:17,H:18", "H:24",
              {{"fortunewheel_popup_notification_parameter", true}});
    WaitForButton("spinButton");
    EXPECT_THAT(Buttons(), testing::Contains("notificationButton"));

    Tap("closeButton");
    // Changed while the popup is closed, so opening it must look at the permission anew.
    Set({{"notifications", true}});
    Tap("fortuneWheelButton");
    WaitForButton("spinButton");
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("notificationButton")));
}

TEST_F(FortuneWheelJourney, OpensByItselfAfterTheLevelThatUnlocksIt) {
    // Winning 11 brings the player to 12, the wheel's starting level.
    _level = 11;
    StartWith(1, 0);
    EnterLevel();
    FindCats();
    WaitForPopup("FortuneWheelPopup");
    Tap("closeButton");
    WaitForButton("levelEndNextButton");
}

TEST_F(FortuneWheelJourney, EveryPegThatPassesThePinClicksOnce) {
    StartWith(1, 2);
    for (int spin = 0; spin < 3; ++spin) {
        WaitForButton("spinButton");
        Wait(0.5);
        const float from = Named("sliceHolder").Rotation();
        TakeCalls("sound");
        Tap("spinButton");
        Wait(2);
        WaitForButton("closeButton");
        const float to = Named("sliceHolder").Rotation();

        // The wheel turns clockwise, and a peg slips off the pin as the rotation falls through 11.5 past each slice.
        const auto past = [](float rotation) { return std::floor((rotation - 11.5f) / 45); };
        // The start is folded into one turn, from which the wheel counts down. From 0 to -720, for
        // example, past goes from -1 to -17, which makes 16 pegs: two turns of eight slices, 45
        // degrees each.
        const auto pegs = static_cast<std::ptrdiff_t>(past(std::fmod(from, 360.f) + (from < 0 ? 360 : 0)) - past(to));
        const Strings sounds = TakeCallNames("sound");
        EXPECT_GE(pegs, 16) << "at least two turns";
        EXPECT_EQ(std::ranges::count(sounds, "fw_click"), pegs) << from << " to " << to;
    }
}

TEST_F(FortuneWheelJourney, ARowOfDotsForFewerSpinsLeavesNoOldOnes) {
    StartWith(1, 5);
    WaitForButton("spinButton");
    EXPECT_EQ(Named("dots").ChildCount(), 6);
    Tap("closeButton");
    WaitForButton("fortuneWheelButton");

    // The setting is changed in the running game, so the popup's row is filled a second time: 1 +
    // 5 dots before, 1 + 1 now.
    Global<RemoteValues>().FortuneWheelConfig.SpinCount = 1;
    Tap("fortuneWheelButton");
    WaitForButton("spinButton");
    EXPECT_EQ(Named("dots").ChildCount(), 2);
}

TEST_F(FortuneWheelJourney, TheBellLeadsToTheSettingsUntilNotificationsAreAllowed) {
    _mayNotify = false;
    StartWith(1, 0, "H:11,H:12,H:13,H:14,H:15,H:16,H:17,H:18", "H:24",
              {{"fortunewheel_popup_notification_parameter", true}});
    Tap("notificationButton");
    EXPECT_THAT(TakeCallNames("open_url"), ElementsAre("settings:notifications"));

    Do("set", {{"notifications", true}});
    // Losing and regaining focus is what a visit to the settings looks like to the game, and the
    // bell must be gone after it.
    Do("focus", {{"on", false}});
    Do("focus", {{"on", true}});
    Wait(0.5);
    EXPECT_THAT(Buttons(), Not(Contains("notificationButton")));
}

class FortuneWheelSliceJourney : public FortuneWheelJourney, public testing::WithParamInterface<int> {};

TEST_P(FortuneWheelSliceJourney, StopsUnderThePinWhenItWins) {
    // Rockets have no weight, so the one slice of hints must win.
    std::string slices;
    // For parameter 2 this gives R:11,R:12,H:13,R:14 and so on, and the payment must be 11 + 2 =
    // 13 hints.
    for (int slice = 0; slice < 8; ++slice)
        slices += std::string(slice == 0 ? "" : ",") + (slice == GetParam() ? "H:" : "R:") + std::to_string(11 + slice);
    StartWith(1, 0, slices);
    Tap("spinButton");
    Wait(2);
    WaitForButton("closeButton");
    EXPECT_EQ(Hints(), 11 + GetParam());
    EXPECT_EQ(TextUnderThePin(), "x" + std::to_string(Hints()));
}

INSTANTIATE_TEST_SUITE_P(Every, FortuneWheelSliceJourney, testing::Range(0, 8));

struct Prize {
    const char* slice;
    /// On the seven other slices, which weigh nothing.
    const char* others;
    // Weights go by kind, and the kind on the other slices gets 0, so the first slice must win.
    const char* weights;
    const char* stock;
    int paid;
    // Also names the test, so it must differ between prizes and hold only letters, digits and
    // underscores.
    const char* sound;
};

// GoogleTest finds this function by its name and argument, and prints the slice in failures
// instead of raw bytes.
void PrintTo(const Prize& prize, std::ostream* out) {
    *out << prize.slice;
}

class FortuneWheelPrizeJourney : public FortuneWheelJourney, public testing::WithParamInterface<Prize> {};

TEST_P(FortuneWheelPrizeJourney, SoundsAndPaysAsItsSliceSays) {
    const Prize& prize = GetParam();
    std::string slices = prize.slice;
    for (int slice = 1; slice < 8; ++slice)
        slices += std::string(",") + prize.others;
    StartWith(1, 0, slices, prize.weights);
    TakeCalls("sound");
    Tap("spinButton");
    Wait(2);
    WaitForButton("closeButton");
    EXPECT_EQ(Pref(prize.stock), prize.paid);
    // The spin may play other sounds too, such as the pegs' clicks, so the two are looked for
    // among them.
    EXPECT_THAT(TakeCallNames("sound"), IsSupersetOf({"fw_claim", prize.sound}));
}

// A subscription that is not on sale is two hints, and weighs as two hints.
INSTANTIATE_TEST_SUITE_P(Each, FortuneWheelPrizeJourney,
                         testing::Values(Prize{"S:1", "R:1", "H:24,R:0", "zorla_hint", 2, "fw_reward_claim"},
                                         Prize{"R:3", "H:1", "R:72,H:0", "zorla_rocket", 3, "rocket_fly"}),
                         [](const testing::TestParamInfo<Prize>& info) { return std::string(info.param.sound); });

} // namespace
} // namespace lanternook
