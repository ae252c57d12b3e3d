/*
 * Opens a debug window over the game, feeds it fingers and keys through `InputFeed`, and checks
 * which touches it keeps from the game and how it moves, resizes, takes text and outlives an
 * exception. `Open` hands the window's content to `DebugUi::Drawing()`, so a content lambda does
 * its work only as frames run. The tests then read or change the shared `window` between frames.
 */
#include "engine/core/screen.h"
#include "engine/debug/debug_ui.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Within the first widget of the fixture's window, and within its title bar.
constexpr Vec2 FirstWidget{200, 215};
constexpr Vec2 TitleBar{300, 120};

class DebugWindows : public EngineTest {
protected:
    void Open(DebugUi::Content content) {
        DebugUi::Drawing().Add(Unbound([window = window, content] { DebugUi::Show(*window, content); }));
        Wait(0.1f);
    }

    /// From and to points counted from the top left. Returns whether the game saw the finger.
    static bool Drag(Vec2 from, Vec2 to) {
        // `InputFeed` counts y from the bottom, hence the flip.
        InputFeed::FingerDown(0, {from.x, Screen::Height() - from.y});
        InputFeed::FingerMove(0, {to.x, Screen::Height() - to.y});
        InputFeed::FingerUp(0, {to.x, Screen::Height() - to.y});
        Frame();
        // Read after a single frame, because the press is gone from `PointerDown` in later ones.
        const bool wasSeen = Input::PointerDown();
        Wait(0.2f);
        return wasSeen;
    }

    static bool Tap(Vec2 point) { return Drag(point, point); }

    static bool IsAnythingDrawn() {
        DrawList list;
        RecordFrame(list);
        return !list.Runs().empty();
    }

    std::shared_ptr<DebugWindow> window =
        std::make_shared<DebugWindow>(DebugWindow{.title = "Options", .position = {100, 100}, .size = {800, 600}});
};

TEST_F(DebugWindows, TakeOnlyTheTapsThatLandOnThemWhileOpen) {
    int presses = 0;
    Open([&presses] { presses += DebugUi::Button("Win the level"); });
    EXPECT_TRUE(IsAnythingDrawn());
    EXPECT_FALSE(Tap(FirstWidget));
    EXPECT_TRUE(Tap({200, 1000}));
    EXPECT_EQ(presses, 1);

    window->isOpen = false;
    Frame();
    EXPECT_FALSE(IsAnythingDrawn());
    EXPECT_TRUE(Tap(FirstWidget));
}

TEST_F(DebugWindows, AreDraggedButNotOffTheScreenAndResizedButNotTooSmall) {
    Open([] {});
    // 100 - 250 would be -150, so x stops at 0, while y becomes 100 + 300 = 400.
    Drag(TitleBar, TitleBar + Vec2{-250, 300});
    EXPECT_EQ(window->position, (Vec2{0, 400}));

    // The corner is now at (800, 1000). This drag would leave 20 by 20, so the minimum size takes
    // over.
    Drag({790, 990}, {10, 410});
    EXPECT_EQ(window->size, window->minSize);
}

TEST_F(DebugWindows, TakeTypingOnceAFieldIsTapped) {
    std::string name;
    Open([&name] { DebugUi::Field("Name", name); });
    Tap(FirstWidget);
    ASSERT_TRUE(InputFeed::WantsText());
    InputFeed::Type("Marzipan the magnificent!!");
    InputFeed::Press(Key::Backspace);
    InputFeed::Press(Key::Backspace);
    Wait(0.2f);
    EXPECT_EQ(name, "Marzipan the magnificent");
}

TEST_F(DebugWindows, SurviveAnErrorInTheirContent) {
    bool hasThrown = false;
    Open([&hasThrown] {
        // Throws on the first call only, so the later frames can show that the window is still
        // drawn.
        if (!std::exchange(hasThrown, true))
            throw std::runtime_error("oops");
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_TRUE(IsAnythingDrawn());
}

} // namespace
} // namespace lanternook
