/*
 * Checks clips with events and idle motion by showing markup, stepping time and reading the nodes'
 * poses. A small component takes the events and writes down the order in which they arrive.
 */
#include "engine/ui/animator.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

struct Cues : Component {
    void Describe(Fields& fields) override {
        fields.Handle("Cue", Bind([this](int cue) { heard += std::to_string(cue); }));
    }

    std::string heard;
};

const ComponentTypes<Cues> Types;

using Animators = WidgetTest;

TEST_F(Animators, ACopiedClipPosesItsOwnNodesAndLosesNoEventInALongFrame) {
    Show(R"xml(<Node><Animator name="box" script="Cues">
              <Node name="lid"/>
              <Clip name="Open" duration="0.2" next="Idle">
                <ClipTrack node="lid" position="0:0,0 0.2:0,100:Linear"/>
                <ClipEvent time="0" call="Cue(1)"/><ClipEvent time="0.2" call="Cue(2)"/>
              </Clip>
              <Clip name="Idle" duration="0.1" loop="true"><ClipEvent time="0.05" call="Cue(3)"/></Clip>
            </Animator></Node>)xml");
    Node& copy = The("box").Clone(nullptr);
    copy.GetComponent<Animator>().Play("Open");
    Frame(0.1f);
    EXPECT_THAT(copy.Find("lid")->AnchoredPosition(), IsAt(0, 50));
    // This brings the time to 0.42 s. Open ends at 0.2 s with cue 2, and the looping Idle reaches
    // cue 3 at 0.25 s and 0.35 s, all within this one frame.
    Frame(0.32f);
    EXPECT_THAT(copy.Find("lid")->AnchoredPosition(), IsAt(0, 100));
    EXPECT_EQ(copy.GetComponent<Cues>().heard, "1233");
    EXPECT_THAT(The("lid").AnchoredPosition(), IsAt(0, 0));
}

TEST_F(Animators, IdleMotionRidesOnATweenAndComesOffAgain) {
    Show(R"(<Animator bob="10" pulse="0.1" period="4" scale="0"/>)");
    Node& node = The(".");
    Wait(0.5f);
    EXPECT_THAT(node.Scale(), IsAt(0, 0));
    node.ScaleTo(2, 0.25f);
    node.AnchoredMoveTo({0, 100}, 0.25f);
    // After 1 s, a quarter of the period, the motion is at its peak: 10 on top of 100, and 1.1
    // times 2.
    Wait(0.5f);
    EXPECT_THAT(node.AnchoredPosition(), IsAt(0, 110));
    EXPECT_THAT(node.Scale(), IsAt(2.2, 2.2));

    // Taking the motion off must leave what the tweens set, not the pose from before them.
    The<Animator>(".").SetEnabled(false);
    EXPECT_THAT(node.AnchoredPosition(), IsAt(0, 100));
    EXPECT_THAT(node.Scale(), IsAt(2, 2));
}

} // namespace
} // namespace lanternook
