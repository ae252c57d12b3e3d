/*
 * Feeds raw wheel and finger events to `InputFeed` and checks what the game then reads from
 * `Input`, frame by frame. A wheel notch reaches the game as a pinch of two touches, and events
 * that arrive together are handed out over several frames. The other tests cover touches on
 * interface that hides itself and touches cut short by a modal.
 */
#include "engine/ui/button.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

class Inputs : public WidgetTest {
protected:
    /// Runs frames for a second and returns how far the game's pinch would zoom, checking that it sees nothing but one.
    static float Zoom(float frameTime) {
        // Adds up the changes of the gap between the two touches, each weighted by the frame's
        // length as a game would do it.
        float zoom = 0;
        std::optional<float> lastGap;
        for (int frame = 0; float(frame) * frameTime < 1; ++frame) {
            Frame(frameTime);
            const auto touches = Input::Touches();
            EXPECT_FALSE(Input::PointerDown() || Input::PointerUp() || touches.size() == 1);
            if (touches.size() < 2) {
                // Forgets the gap between two pinches, so that fingers set down anew do not count
                // as a jump. The first frame of a pinch adds nothing.
                lastGap.reset();
                continue;
            }
            const float gap = Distance(touches[0].position, touches[1].position);
            zoom += (gap - lastGap.value_or(gap)) * 0.1f * frameTime;
            lastGap = gap;
            EXPECT_THAT((touches[0].position + touches[1].position) / 2, IsAt(Middle.x, Middle.y));
            EXPECT_FALSE(Input::IsOverInterface(0) || Input::IsOverInterface(1));
        }
        // The pinch has to end within the second, or it would run into the next case.
        EXPECT_TRUE(Input::Touches().empty());
        return zoom;
    }
};

TEST_F(Inputs, ANotchZoomsAlikeAtEveryFrameRateEvenBesideTheInterface) {
    Show(R"(<Canvas><Button size="1290,1300" anchor="top" pivot="top"/></Canvas>)");
    for (const float rate : {30.f, 60.f, 120.f}) {
        for (const float notches : {1.f, -1.f, 0.25f, -9.f}) {
            InputFeed::Wheel(Middle, {0, notches});
            // One notch is worth 0.12 at any rate. Since `Zoom` weights by frame length, the
            // changes of the gap must add up to 72 at 60 Hz but to 36 at 30 Hz.
            EXPECT_NEAR(Zoom(1 / rate), 0.12f * notches, 0.002f) << rate << " Hz";
        }
    }
}

TEST_F(Inputs, TurningBackFurtherThanTheFingersCanCloseLosesNothing) {
    InputFeed::Wheel(Middle, {0, 0.001f});
    Frame();
    InputFeed::Wheel(Middle, {0, -5});
    // The two turns add up to -4.999 notches, which is -0.5999 and within the tolerance.
    EXPECT_NEAR(Zoom(FrameTime), -0.6f, 0.002f);
}

TEST_F(Inputs, ASlowFrameKeepsTapsAndSwipesApart) {
    InputFeed::FingerDown(0, {1, 1});
    InputFeed::FingerUp(0, {1, 1});
    InputFeed::FingerDown(0, {500, 500});
    InputFeed::FingerMove(0, {900, 500});
    InputFeed::FingerUp(0, {900, 500});

    Frame();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerUp());
    EXPECT_THAT(Input::PointerPosition(), IsAt(1, 1));
    Frame();
    // The second finger has the same id as the first, yet its press waits for a frame of its own
    // and shows where it began, not where it went.
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_THAT(Input::PointerPosition(), IsAt(500, 500));
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_TRUE(Input::PointerUp() && Input::Touches()[0].phase == TouchPhase::Ended);
    EXPECT_THAT(Input::Touches()[0].delta, IsAt(400, 0));
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Inputs, ATapThatClosesTheInterfaceWasStillOverIt) {
    Show(R"(<Canvas><Button name="close" size="100"/></Canvas>)");
    The<Button>("close").clicked.Add(The("close").Bind(&Node::Hide));
    Tap(Middle);
    EXPECT_FALSE(The("close").IsActive());
    // The button is hidden by now, but the answer still holds for the touch that hid it.
    EXPECT_TRUE(Input::IsOverInterface());
}

TEST_F(Inputs, AModalCancelsTheGamesTouchesWithoutATapAndLeavesButtonsWorking) {
    Show(R"(<Canvas><Button name="close" size="100"/></Canvas>)");
    The<Button>("close").clicked.Add(The("close").Bind(&Node::Hide));
    Drag({10, 10}, {});
    Input::SetModal(true);
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    // No `PointerUp` either, since a game that acts on release would take it for a tap.
    EXPECT_FALSE(Input::PointerHeld() || Input::PointerUp());

    Lift({10, 10});
    Tap(Middle);
    EXPECT_FALSE(The("close").IsActive());
    EXPECT_TRUE(Input::Touches().empty() && !Input::PointerDown() && !Input::PointerUp());
}

} // namespace
} // namespace lanternook
