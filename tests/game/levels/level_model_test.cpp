/*
 * Covers the level as a model: what it takes from a save, how it chooses cats and how the parts of
 * the picture move. Most tests pass a save or change the content, call Create, and then question
 * the level directly. The content starts with five cats, ids 0 to 4, and many of the expected
 * numbers rest on that.
 */
#include "device/local/call_log.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/save/level_data.h"
#include "support/level_test.h"

#include <limits>

namespace lanternook {
namespace {

using testing::SizeIs;
using LevelModel = LevelTest;

TEST_F(LevelModel, ResumesFindsAndHints) {
    const auto markers = Record<OnHintLoadEvent>();
    // After its id, each cat says whether it was found and whether it was hinted.
    const LevelData save{.wrongMoveCount = 2, .cats = {{1, true, false}, {3, false, true}}};
    Create(&save);

    EXPECT_EQ(level->catFoundCount, 1);
    EXPECT_EQ(level->wrongMoveCount, 2);
    EXPECT_THAT(level->GetGoalSpriteDataList(), SizeIs(4));
    // Cat 1 is left out as found, so the goals are cats 0, 2, 3 and 4, and the second of them is
    // cat 2.
    EXPECT_EQ(level->GetGoalSpriteDataList()[1].Id, 2);
    ASSERT_THAT(*markers, SizeIs(1));
    EXPECT_EQ(markers->front().cat->GetCollectItemId(), 3);
}

TEST_F(LevelModel, StartsOverFromASaveThatCannotBePlayed) {
    const auto resets = Record<ResetLevelDataEvent>();
    // Ids 5 and -1 name no cat of this level, and three wrong moves use up the lives. One bad
    // value drops the whole save, so cat 0 hides again too.
    const LevelData saves[] = {
        {.cats = {{0, true}, {5, true}}},
        {.cats = {{0, true}, {-1, true}}},
        {.wrongMoveCount = 3, .cats = {{0, true}}},
        // Counts that no play can reach.
        {.wrongMoveCount = -5, .cats = {{0, true}}},
        {.wrongMoveCount = std::numeric_limits<int>::min(), .cats = {{0, true}}},
        {.wrongMoveCount = std::numeric_limits<int>::max(), .cats = {{0, true}}},
    };
    for (const LevelData& save : saves) {
        Create(&save);
        EXPECT_THAT(std::exchange(*resets, {}), SizeIs(1));
        EXPECT_EQ(level->CatsLeft(), 5);
        EXPECT_EQ(level->wrongMoveCount, 0);
        EXPECT_TRUE(TheCat(0).IsHiding());
    }
}

TEST_F(LevelModel, ASaveWithEveryCatFoundComesBackWonEvenWithItsLivesSpent) {
    const auto resets = Record<ResetLevelDataEvent>();
    // Three wrong moves made a save unplayable above; with every cat found, the win counts for
    // more.
    for (const int wrongMoves : {0, 3}) {
        const LevelData save{.wrongMoveCount = wrongMoves,
                             .cats = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}};
        Create(&save);
        EXPECT_THAT(*resets, SizeIs(0)) << wrongMoves << " wrong moves";
        EXPECT_EQ(level->CatsLeft(), 0);
        EXPECT_THAT(level->GetGoalSpriteDataList(), SizeIs(0));
    }
}

TEST_F(LevelModel, ADailyLevelCountsOnlyTheCatsItReallyLeavesOut) {
    Tuning().DailyLevelInfoParameters = {{"1", "1,3,3,40"}};
    content.isDaily = true;
    Create();
    EXPECT_EQ(level->totalCatCount, 3);
    // A cat left out is not shown and is not counted in the total either.
    EXPECT_FALSE(TheCat(3).IsShown());
}

TEST_F(LevelModel, PicksCatsForHintsAndRockets) {
    content.cats.clear();
    AddCat({0, -10.5f}, {3, 3});
    AddCat({-2, 0});
    AddCat({2, 0}, {2, 3});
    AddCat({4, 5}, {4, 4});
    Create();

    // The click area is larger than the cat: 3 by 3 grows to 3.5 by 3.5, while the narrower cat 2
    // grows from 3 to 4.4 in height.
    EXPECT_EQ(TheCat(0).clickArea.Size(), (Vec2{3.5f, 3.5f}));
    EXPECT_FLOAT_EQ(TheCat(2).clickArea.Height(), 4.4f);
    // Cats 1 and 2 both lie 2 from the middle, and the first one wins the tie.
    EXPECT_EQ(level->GetClosestCat()->GetCollectItemId(), 1);
    EXPECT_EQ(level->GetBiggestInCameraCat()->GetCollectItemId(), 2) << "the biggest is cut by the view's edge";

    // Lifts cat 0 from -10.5 to 0.5, next to the middle of the view.
    level->backgroundTransform->SetPosition({0, 11});
    EXPECT_EQ(level->GetClosestInCameraCat()->GetCollectItemId(), 0);
    TheCat(1).Restore(false, true);
    // Cat 1 is passed over because it is hinted. Cat 0 is now the closest in view but is not
    // chosen, so this choice does not follow the view.
    EXPECT_EQ(level->GetClosestCatForRocket()->GetCollectItemId(), 2);
}

TEST_F(LevelModel, TheBiggestCatCountsItsMarginInDepthToo) {
    content.cats.clear();
    // Smaller than the other cat both ways, so only the margin can make it count as the biggest.
    AddCat({-2, 0}, {1, 7.9f});
    AddCat({2, 0}, {2, 8.85f});
    Create();
    EXPECT_EQ(level->GetBiggestInCameraCat()->GetCollectItemId(), 0) << "the narrow cat has the wider margin";
}

TEST_F(LevelModel, PartsMoveAsTheirNamesSay) {
    for (const char* name : {"Boat+H+12+4+YoYo+", "Kite+V+8+2+", "Still+H+12+4+yoyo", "Broken+H+far+4+"})
        content.parts.push_back({name, SpriteOfSize({1, 1}), {}});
    Create();
    // Boat covers 12 in four seconds and spends the fifth on its way back: 12 - 3 = 9. Kite needs
    // two seconds for its 8 and stays there.
    Wait(5);

    const auto at = [&](int part) { return level->GetNode().Find(content.parts[part].name)->LocalPosition(); };
    EXPECT_NEAR(at(0).x, 9, 0.1);
    EXPECT_EQ(at(1), (Vec2{0, 8}));
    EXPECT_EQ(at(2), Vec2{});
    EXPECT_EQ(at(3), Vec2{});
    // Just one name is reported as faulty, though two parts stay where they were.
    EXPECT_THAT(CallLog::Take("crash"), SizeIs(1));
}

} // namespace
} // namespace lanternook
