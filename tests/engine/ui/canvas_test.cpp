/*
 * Checks how canvases scale, order, mask and draw their contents and which node gets a tap. The
 * tests build nodes from markup, then look at the draw list and at hit tests, or send finger
 * events to a button that writes down what it hears. Some scenes are checked for both drawing and
 * taps.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Takes its rectangle at creation, so it shows whether the canvas above was already fitted by
// then.
struct Ruler : Component {
    void OnCreate() override { seen = GetNode().WorldRect(); }

    Rect seen;
};

struct ChattyButton : Button {
    void OnCreate() override {
        clicked.Add(Bind([this] { heard += "click "; }));
    }
    void OnPointerDown() override { heard += "down "; }
    void OnPointerUp() override { heard += "up "; }

    std::string heard;
};

const ComponentTypes<Ruler, ChattyButton> Types;

class Canvases : public WidgetTest {
protected:
    /// The red of each plain rectangle, back to front.
    static std::vector<int> Reds() {
        const DrawList list = Drawing();
        std::vector<int> reds;
        // Each rectangle is two triangles of three vertices, so every sixth vertex begins a new
        // one.
        for (std::size_t i = 0; i < list.Vertices().size(); i += 6)
            reds.push_back(list.Vertices()[i].color[0]);
        return reds;
    }

    static std::string Hit(Vec2 point = Middle) { return HitTest(point) ? HitTest(point)->name : ""; }
};

TEST_F(Canvases, OnlyRootsFitTheScreenAndBeforeAnythingBelowIsCreated) {
    Screen::SetShape({.size = {1000, 1398}});
    Show(R"(<Node>
              <Canvas name="scaled"><Ruler name="ruler" anchor="fill"/><Canvas name="nested" size="10"/></Canvas>
              <Canvas name="pixels" scaleWithScreen="false" active="false"/>
            </Node>)");
    // The canvas of 2000 by 2796 appears at half scale on the screen of 1000 by 1398, so world and
    // local sizes differ below it.
    EXPECT_EQ(The<Ruler>("ruler").seen, (Rect{{0, 0}, {1000, 1398}}));
    EXPECT_THAT(The("scaled").Size(), IsAt(2000, 2796));
    EXPECT_THAT(The("nested").Size(), IsAt(10, 10));
    EXPECT_THAT(The("pixels").Size(), IsAt(1000, 1398));
}

TEST_F(Canvases, AnOverriddenOrderDecidesDrawingAndTapsAlike) {
    Show(R"(<Node>
              <Canvas>
                <Image name="first" color="#010000" size="100" blocksTaps="true"/>
                <Image name="second" color="#020000" size="100" blocksTaps="true"/>
              </Canvas>
              <Image color="#040000" size="1" order="99"/>
              <Image color="#030000" size="1" blocksTaps="true"/>
            </Node>)");
    // The order of 99 lifts 4 over 3, which is written after it, but not over the canvas.
    EXPECT_THAT(Reds(), ElementsAre(3, 4, 1, 2));
    EXPECT_EQ(Hit(), "second");

    auto& canvas = The("first").AddComponent<Canvas>();
    // Without overrideOrder the number changes nothing.
    canvas.order = 1;
    EXPECT_THAT(Reds(), ElementsAre(3, 4, 1, 2));
    canvas.overrideOrder = true;
    EXPECT_THAT(Reds(), ElementsAre(3, 4, 2, 1));
    // The nested canvas is now drawn on top but takes no taps until it has a raycaster of its own.
    EXPECT_EQ(Hit(), "second");
    The("first").AddComponent<Raycaster>();
    EXPECT_EQ(Hit(), "first");

    canvas.order = 0;
    EXPECT_THAT(Reds(), ElementsAre(3, 4, 1, 2));
    EXPECT_EQ(Hit(), "second");
}

TEST_F(Canvases, WhatBlocksATap) {
    Show(R"(<Canvas>
              <Button name="behind" size="100"/>
              <Image name="clear" size="100" alpha="0" blocksTaps="true" active="false"/>
              <Button name="locked" size="100" interactable="false" active="false"/>
              <CanvasGroup name="lockedGroup" interactable="false" active="false"><Button size="100"/></CanvasGroup>
              <Image name="decoration" size="100" active="false"/>
              <Button name="shrunk" size="100" scale="0" active="false"/>
              <CanvasGroup name="ghost" blocksTaps="false" active="false"><Button size="100"/></CanvasGroup>
              <RectMask name="masked" at="300,0" size="100" active="false"><Button at="-300,0" size="100"/></RectMask>
            </Canvas>)");
    const std::pair<const char*, bool> cases[] = {{"clear", true},       {"locked", true},  {"lockedGroup", true},
                                                  {"decoration", false}, {"shrunk", false}, {"ghost", false},
                                                  {"masked", false}};
    // One thing at a time is shown over the button behind. Locked buttons swallow the tap. The
    // masked button is moved back to the middle, 300 - 300, which lies outside its mask.
    for (const auto& [name, blocks] : cases) {
        The(name).Show();
        EXPECT_EQ(Hit() != "behind", blocks) << name;
        EXPECT_EQ(ReachableButtons().size(), blocks ? 0 : 1) << name;
        The(name).Hide();
    }
}

TEST_F(Canvases, MasksNestAndCanBeEscaped) {
    Show(R"(<Canvas><RectMask size="200"><RectMask size="200" at="150,0">
              <Image size="900"/>
              <Image size="900" maskable="false"/>
            </RectMask></RectMask></Canvas>)");
    const DrawList list = Drawing();
    ASSERT_EQ(list.Runs().size(), 2);
    // The masks span -100 to 100 and 50 to 250, which leaves 50 in common. The image that cannot
    // be masked keeps its 900.
    EXPECT_THAT(list.Runs()[0].bounds.Size(), IsAt(50, 200));
    EXPECT_THAT(list.Runs()[1].bounds.Size(), IsAt(900, 900));
}

TEST_F(Canvases, AButtonHearsUpBeforeClickAndNoClickElsewhere) {
    Show(
        R"(<Canvas><ChattyButton name="button" size="200"><Image size="50" blocksTaps="true"/></ChattyButton></Canvas>)");
    auto& button = The<ChattyButton>("button");
    // The child image covers the middle, so the press lands on it and has to reach the button from
    // there.
    Tap(Middle);
    EXPECT_EQ(std::exchange(button.heard, ""), "down up click ");

    // 80 is off the child, which ends at 25, but still on the button, which ends at 100. The 300
    // further down is off both and gives no click.
    Drag(Middle, {80, 0});
    Lift(Middle + Vec2{80, 0});
    EXPECT_EQ(std::exchange(button.heard, ""), "down up click ");

    Drag(Middle, {300, 0});
    Lift(Middle + Vec2{300, 0});
    EXPECT_EQ(std::exchange(button.heard, ""), "down up ");

    InputFeed::FingerDown(0, Middle);
    InputFeed::CancelFingers();
    // The cancelled finger has already been let go, so this lift adds nothing.
    Lift(Middle);
    EXPECT_EQ(std::exchange(button.heard, ""), "down up ");

    Drag(Middle, {});
    button.GetNode().Destroy();
    Frame();
    // The pressed button no longer exists, and the lift has to cope with that.
    Lift(Middle);
}

TEST_F(Canvases, InspectionFindsWhatAPlayerWould) {
    Show(R"(<Canvas>
              <ChattyButton name="peeking" size="400"/>
              <Image size="400" at="100,0" blocksTaps="true"/>
              <Text text="&lt;u>shown&lt;/u>"/>
              <Text text="far away" at="2000,0"/>
              <CanvasGroup alpha="0"><Text text="faded"/></CanvasGroup>
            </Canvas>)");
    // Tags are stripped, and texts off the screen or in a fully transparent group do not count.
    EXPECT_THAT(VisibleTexts(), ElementsAre(Field(&SeenText::text, "shown")));
    // The image covers the button from -100 on, its centre included, so the position has to lie in
    // the strip left free from -200 to -100.
    Tap(ReachableButtons().at(0).position);
    EXPECT_EQ(The<ChattyButton>("peeking").heard, "down up click ");
}

TEST_F(Canvases, AFillCoversItsShareFromItsOrigin) {
    Show(R"(<Canvas><Image name="image" size="200" type="filled" fill="0.25"/></Canvas>)");
    auto& image = The<Image>("image");
    const auto covered = [&](FillMethod method, FillOrigin origin) {
        image.fillMethod = method;
        image.fillOrigin = origin;
        return Drawing().Runs()[0].bounds.Center() - Middle;
    };
    // A quarter of 200 is a strip of 50, and at the left edge its centre is at -100 + 25 = -75.
    // The radial quarters below are the upper right and the lower left squares.
    EXPECT_THAT(covered(FillMethod::Horizontal, FillOrigin::Start), IsAt(-75, 0));
    EXPECT_THAT(covered(FillMethod::Vertical, FillOrigin::Top), IsAt(0, 75));
    EXPECT_THAT(covered(FillMethod::Radial, FillOrigin::Start), IsAt(50, 50));
    image.clockwise = false;
    EXPECT_THAT(covered(FillMethod::Radial, FillOrigin::Left), IsAt(-50, -50));
    image.SetFill(0);
    EXPECT_THAT(Reds(), IsEmpty());
}

} // namespace
} // namespace lanternook
