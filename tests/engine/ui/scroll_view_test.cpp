/*
 * Drives scroll views with simulated touches, wheel input, tweens and time, then checks where the
 * content rests. The strip tests share one fixture in which 3000 units of content slide behind a
 * 1000 unit window. The last test uses a grid that fills its content with reused cells, so it
 * looks at which indexes are active as well as at positions.
 */
#include "engine/ui/button.h"
#include "engine/ui/recycling_grid.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;

class ScrollViews : public WidgetTest {
protected:
    // The content can travel from 1000, its start, to -1000, its end, which makes 2000 units for a
    // normalized position of 0 to 1.
    ScrollView& ShowStrip() {
        Show(R"(<Canvas><ScrollView name="strip" axes="horizontal" size="1000,200">
                  <Node name="content" size="3000,200" at="1000,0"><Button name="cell" anchor="fill"/></Node>
                </ScrollView></Canvas>)");
        return The<ScrollView>("strip");
    }

    float X() { return The("content").AnchoredPosition().x; }
};

TEST_F(ScrollViews, ADragCancelsTheClickAndGlidesUntilTouched) {
    ScrollView& strip = ShowStrip();
    int clicks = 0;
    The<Button>("cell").clicked.Add(Unbound([&] { ++clicks; }));
    Drag(Middle, {-324, 0});
    // The first 24 units of the drag are spent on recognising it, so -324 moves the content by
    // 300, and 300 / 2000 is 0.15.
    EXPECT_THAT(The("content").AnchoredPosition(), IsAt(700, 0));
    EXPECT_FLOAT_EQ(strip.NormalizedPosition().x, 0.15f);

    Lift(Middle + Vec2{-324, 0});
    Wait(0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(X(), 500);

    const float caught = X();
    // This touch stops the glide and, as it does not become a drag, still counts as a click.
    Tap(Middle);
    Wait(0.2f);
    EXPECT_EQ(X(), caught);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViews, SpringsBackFromPastItsEnd) {
    ShowStrip();
    Drag(Middle, {400, 90});
    // Past the end the content follows the finger with resistance: it moves, but by less than 300
    // of the 400 dragged. The vertical 90 is ignored on this axis.
    EXPECT_GT(X(), 1050);
    EXPECT_LT(X(), 1300);
    Lift(Middle + Vec2{400, 90});
    Wait(1.5f);
    EXPECT_THAT(The("content").AnchoredPosition(), IsAt(1000, 0));
}

TEST_F(ScrollViews, ReportsATweenOfItsContentWithoutFightingIt) {
    ScrollView& strip = ShowStrip();
    int reports = 0;
    strip.scrolled.Add(Unbound([&] { ++reports; }));
    The("content").AnchoredMoveXTo(-333, 0.49f);
    Wait(1);
    EXPECT_EQ(X(), -333);
    // One report per moving frame: 0.49 s at 60 frames a second is 29.4, so 30, and none once the
    // tween has ended.
    EXPECT_EQ(reports, 30);
}

TEST_F(ScrollViews, TheWheelScrollsItUnlessItIsDisabled) {
    ScrollView& strip = ShowStrip();
    InputFeed::Wheel(Middle, {0, -50});
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
    Wait(1);
    // A vertical wheel turn moves a horizontal strip, and a turn that is too large stops exactly
    // at the end.
    EXPECT_EQ(strip.NormalizedPosition().x, 1);

    strip.SetEnabled(false);
    InputFeed::Wheel(Middle, {0, 3});
    Drag(Middle, {400, 0});
    EXPECT_EQ(X(), -1000);
}

TEST_F(ScrollViews, AGridKeepsOnlyTheCellsInSight) {
    Write("Cell", R"(<Node size="100"/>)");
    Show(
        R"(<Canvas><RecyclingGrid name="grid" cell="Cell" columns="2" size="200,250"><Node name="content"/></RecyclingGrid></Canvas>)");
    auto& grid = The<RecyclingGrid>("grid");
    const auto shown = [&] {
        std::vector<int> indexes;
        for (const Ref<Node>& cell : grid.content->Children())
            if (cell->IsActive())
                indexes.push_back(std::stoi(cell->name));
        std::ranges::sort(indexes);
        return indexes;
    };
    int count = 999;
    grid.Initialize({Unbound([&] { return count; }), [](Node& cell, int index) { cell.name = std::to_string(index); }});
    // Rows are 100 high and the window 250, so three rows of two cells are at least partly in
    // sight.
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 5));

    grid.SetNormalizedPosition({0, 0});
    Frame();
    // 999 cells make 500 rows; the last three hold 994 to 998, and the sixth cell stays in the
    // content, inactive, for reuse.
    EXPECT_THAT(shown(), ElementsAre(994, 995, 996, 997, 998));
    EXPECT_THAT(The("998").Position() - Middle, IsAt(-50, -75));
    EXPECT_EQ(grid.content->ChildCount(), 6);

    count = 1;
    grid.Reload();
    EXPECT_THAT(shown(), ElementsAre(0));
    Wait(0.5f);
    EXPECT_THAT(The("0").Position() - Middle, IsAt(-50, 75));
}

} // namespace
} // namespace lanternook
