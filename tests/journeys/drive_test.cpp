/*
 * Tries the journey commands themselves: touches, waits, restarts, error messages and the lists of
 * recorded calls. The fixture starts the game in its constructor, and the tests then put their own
 * nodes on a canvas or run code inside the game. What a command did is read back from texts,
 * touches, preferences or calls.
 */
#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The commands themselves, tried on an empty stage.
class Drive : public Journey {
protected:
    Drive() { Start({.start = {.scene = ""}}); }

    // The canvas is made on first use and shared, so nodes added later lie over earlier ones.
    template <class T>
    T& Add(std::string name, Vec2 size) {
        if (!_canvas)
            _canvas = Node::Create("canvas").AddComponent<Canvas>().GetNode();
        Node& node = Node::Create(std::move(name), _canvas);
        node.SetSizeDelta(size);
        return node.AddComponent<T>();
    }

    Ref<Node> _canvas;
};

// Each frame with a finger down adds one entry and other frames add none, so the front is the
// first touch and the back the last. The vector must outlive the routine.
Routine WatchFingers(std::vector<std::vector<Vec2>>* frames) {
    for (;; co_await NextFrame{}) {
        if (!Input::Touches().empty())
            frames->emplace_back();
        for (const Touch& touch : Input::Touches())
            frames->back().push_back(touch.position);
    }
}

TEST_F(Drive, TapsOnlyWhatAFingerCouldReach) {
    Text& label = Add<Text>("label", {600, 100});
    label.SetText("Asleep");
    Add<Button>("wakeButton", {300, 300}).clicked.Add(Unbound([&] { label.SetText("Awake"); }));
    Button& blanket = Add<Button>("blanket", {900, 900});
    blanket.interactable = false;

    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_THAT(ErrorOf("tap", {{"button", "wakeButton"}}), HasSubstr("wakeButton"));
    // A raw touch names no button, so the blanket itself must stop it, even though it is not
    // interactable.
    TapAt({645, 1398});
    EXPECT_THAT(Texts(), ElementsAre("Asleep"));

    blanket.SetActive(false);
    Tap("wakeButton");
    EXPECT_THAT(Texts(), ElementsAre("Awake"));
}

TEST_F(Drive, GesturesArriveAsTouches) {
    std::vector<std::vector<Vec2>> frames;
    WatchFingers(&frames).Start();
    Drag({100, 200}, {400, 800}, 0.5);
    EXPECT_THAT(frames.front(), ElementsAre(Vec2{100, 200}));
    // Half a second at 60 frames a second is 30 steps, so entry 15 is half way: 100 + 300 / 2 and
    // 200 + 600 / 2.
    EXPECT_THAT(frames.at(15), ElementsAre(Vec2{250, 500}));
    EXPECT_THAT(frames.back(), ElementsAre(Vec2{400, 800}));

    for (const float spread : {300.f, -300.f}) {
        frames.clear();
        Pinch({645, 1398}, spread);
        const auto gap = [](const std::vector<Vec2>& fingers) { return Distance(fingers.at(0), fingers.at(1)); };
        EXPECT_EQ(gap(frames.back()) - gap(frames.front()), spread);
    }
}

TEST_F(Drive, AWrongCommandSaysWhatIsWrong) {
    EXPECT_THAT(ErrorOf("wait"), HasSubstr("seconds"));
    EXPECT_THAT(ErrorOf("wait", {{"seconds", -1}}), HasSubstr("seconds"));
    EXPECT_THAT(ErrorOf("pinch", {{"at", Json::List{1}}, {"by", 5}}), HasSubstr("[x, y]"));
    EXPECT_THAT(ErrorOf("clock", {{"now", "teatime"}}), HasSubstr("now"));
    EXPECT_THAT(ErrorOf("type", {{"text", "meow"}}), HasSubstr("focus"));
    EXPECT_THAT(ErrorOf("set", {{"rewarded", "maybe"}}), HasSubstr("rewarded"));
    EXPECT_THAT(ErrorOf("shot", {{"file", (Folder() / "preferences.db/shot.png").string()}}), HasSubstr("shot.png"));
}

TEST_F(Drive, OnlyACleanQuitRunsTheQuitHooks) {
    const auto countQuit = [] { Preferences::SetInt("quits", Preferences::GetInt("quits") + 1); };
    Application::Quitting().Add(countQuit);
    Wait(90);
    Restart();
    // Hooks end with their run, so the second run needs its own for the kill to prove anything.
    // Stored preferences survive, and a total of 1 is the first quit alone.
    Application::Quitting().Add(countQuit);
    KillAndRestart();
    EXPECT_EQ(Pref("quits"), 1);
    // The 90 seconds waited took the clock from 12:00:00 to 12:01:30, and neither restart moved
    // it.
    EXPECT_EQ(WallClock::Now().ToString(), "2025-03-07T12:01:30");
}

TEST_F(Drive, ListsSoundsRequestsAndErrorsAmongTheCalls) {
    Set({{"network", false}});
    Restart();
    const auto response = Http::Send({.url = "http://127.0.0.1:9/redeem", .form = HttpForm{{"code", "PURR"}}});
    AudioPlayer().Play({"click"});
    // Thrown inside a frame, the error is recorded as a crash and the game goes on.
    RunNextFrame([] { throw std::runtime_error("hairball"); });
    Wait(0.1);

    EXPECT_THAT(response->error, HasSubstr("network"));
    EXPECT_EQ(TakeCalls("http").at(0)["params"].ToText(), R"({"code":"PURR"})");
    EXPECT_THAT(TakeCallNames("sound"), ElementsAre("click"));
    EXPECT_THAT(TakeCallNames("crash"), ElementsAre("uncaught"));
    EXPECT_THAT(TakeErrors(), ElementsAre("hairball"));
}

} // namespace
} // namespace lanternook
