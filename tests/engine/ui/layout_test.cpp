/*
 * Builds rows, columns and grids from inline markup and checks the exact coordinates of their
 * children. Changes to the tree settle in the next Frame, while RebuildLayout does the work at
 * once, even for a hidden subtree. Each expected position follows from sizes, gaps, padding and
 * alignment together.
 */
#include "engine/ui/layout.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

using Layouts = WidgetTest;

TEST_F(Layouts, ARowClosesUpAndLeavesAnimatedChildrenAlone) {
    Show(R"(<Canvas><RowLayout name="row" size="1000,200" spacing="20" childAlign="bottom">
              <Node name="a" size="100,50" anchor="top-left" pivot="bottom-left"/>
              <Node name="b" size="200,100"/>
              <IgnoreLayout name="badge" size="500" at="7,7"/>
              <Node name="c" size="100,100" scale="0"/>
            </RowLayout></Canvas>)");
    Frame();
    // The laid-out children need 100 + 200 + 100 and two gaps of 20, so 440 centred from -220.
    // Scale 0 does not shrink the room c takes, and badge takes none.
    EXPECT_THAT(The("a").LocalPosition(), IsAt(-220, -100));
    EXPECT_THAT(The("c").LocalPosition(), IsAt(170, -50));
    EXPECT_THAT(The("badge").LocalPosition(), IsAt(7, 7));

    The("b").Hide();
    The<RowLayout>("row").padding.left = 40;
    Frame();
    // Padding leaves -460 to 500, centred on 20; a, one gap and c need 220, so c spans 30 to 130.
    EXPECT_THAT(The("c").LocalPosition(), IsAt(80, -50));

    The("c").SetLocalY(300);
    // Moving a child must not trigger a new layout, or animations would be undone every frame.
    Frame();
    EXPECT_THAT(The("c").LocalPosition(), IsAt(80, 300));
    RebuildLayout(The("row"));
    EXPECT_THAT(The("c").LocalPosition(), IsAt(80, -50));
}

TEST_F(Layouts, NestedFittersSettleInOneFrameOrOnDemandWhileHidden) {
    Show(
        R"(<Canvas><ColumnLayout name="column" script="SizeFitter" fit="height" size="350,0" pivot="top" padding="0,10,0,30"
                                  spacing="5" active="false">
              <Node size="100"/>
              <GridLayout name="grid" script="SizeFitter" fit="height" anchor="row" spacing="20">
                <Node name="first" size="100"/><Node size="100"/><Node size="100"/><Node name="last" size="100"/>
              </GridLayout>
            </ColumnLayout></Canvas>)");
    RebuildLayout(The("column"));
    // Three cells and two gaps need 340 of the 350, so four cells make two rows, 220 high: 30 +
    // 100 + 5 + 220 + 10 = 365.
    EXPECT_THAT(The("column").Size(), IsAt(350, 365));
    EXPECT_THAT(The("first").Position() - Middle, IsAt(-120, -185));
    EXPECT_THAT(The("last").Position() - Middle, IsAt(0, -305));

    The("column").Show();
    The("last").Destroy();
    Frame();
    EXPECT_THAT(The("column").Size(), IsAt(350, 245));
    EXPECT_THAT(The("first").Position() - Middle, IsAt(-120, -185));
}

} // namespace
} // namespace lanternook
