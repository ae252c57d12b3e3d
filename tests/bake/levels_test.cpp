/*
 * Loads baked levels by name and asks FaultsOf for what would make them unfair: the levels in the
 * catalogue must have no faults, while a good level spoilt on purpose must show the fault that
 * belongs to each change. The other tests look at where the first cat stands, at neighbours in the
 * play orders, and at whether running one job twice gives equal bytes.
 */
#include "baked_level.h"

#include "bake/levels/catalogue.h"
#include "bake/levels/level_packages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake::test {
namespace {

using levels::Catalogue;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int ShardCount = 12;

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsFair) {
    // Shards stride through the catalogue so that they can run side by side: of 177 levels, shard
    // 0 takes 0, 12 and so on to 168, and shard 11 ends at 167.
    for (std::size_t index = GetParam(); index < Catalogue().size(); index += ShardCount) {
        const std::string& name = Catalogue()[index].name;
        SCOPED_TRACE("level " + name);
        const BakedLevel level(name);
        EXPECT_THAT(FaultsOf(level), IsEmpty());
        EXPECT_THAT(level.cats.size(), testing::AllOf(testing::Ge(12u), testing::Le(40u)));
        EXPECT_EQ(level.isDaily, name.starts_with("daily_level_"));
        EXPECT_EQ(level.catType, "DISAPPEARED");
        EXPECT_EQ(level.picture.area.width, 25);
        EXPECT_EQ(level.picture.area.height, 42);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryLevel, testing::Range(0, ShardCount));

/// Rubs out a cat's rows between two shares of its height, as something standing in front of it would.
void Bury(BakedLevel::Cat& cat, double from, double to) {
    Image& image = cat.seen.image;
    for (int y = static_cast<int>(from * image.Height()); y < to * image.Height(); ++y) {
        std::ranges::fill(image.Row(y), 0);
    }
}

TEST(Fairness, NoticesEachKindOfSabotage) {
    BakedLevel level("81");
    ASSERT_THAT(FaultsOf(level), IsEmpty());

    Bury(level.cats[0], 0.2, 1);
    Bury(level.cats[1], 0, 0.55);
    level.obstacles.push_back(level.cats[2].seen.area);
    const Sprite& ghost = level.cats[3].seen;
    // Units have their origin in the middle of the 25 by 42 picture with y upwards, pixels start
    // at the top left, 100 to a unit. A 2 by 2 cat at 0, 0 lands at pixel 1150, 2000.
    level.picture.image.Paste(ghost.image,
                              static_cast<int>(std::lround((ghost.area.x - ghost.area.width / 2 + 12.5) * 100)),
                              static_cast<int>(std::lround((21 - ghost.area.y - ghost.area.height / 2) * 100)));
    level.cats[4].seen.area.y = level.cats[4].full.area.y = 19;
    // This may move the cats in memory, so it has to follow the last use of ghost. The newcomer
    // gets index 12 and lies exactly on cat 5.
    level.cats.push_back(std::move(BakedLevel("81").cats[5]));

    const std::vector<std::string> faults = FaultsOf(level);
    for (const char* fault : {"cat 0 is buried", "cat 1 hides its face", "cat 2 is under", "cat 3 cannot be told",
                              "cat 4 cannot be panned", "cat 12 is under", "cat 12 looks like cat 5"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
}

TEST(FirstLevel, ShowsItsFirstCatWithoutPanning) {
    // The view at scale 0.9, in the picture's units, less the top interface and a margin for the tutorial's circle.
    constexpr Area InView{.width = 9, .height = 12};
    for (const char* name : {"81", "1"}) {
        const Area cat = BakedLevel(name).cats.at(0).seen.area;
        // Folding the position with abs leaves one corner to test, the one furthest from the
        // middle.
        EXPECT_TRUE(InView.Holds(std::abs(cat.x) + cat.width / 2, std::abs(cat.y) + cat.height / 2)) << name;
    }
}

TEST(Catalogue, NeverRepeatsAKindOfSceneInAnyPlayOrder) {
    EXPECT_EQ(Catalogue().size(), 177u);
    for (const std::vector<std::string>& order : levels::PlayOrders()) {
        for (std::size_t place = 1; place < order.size(); ++place) {
            EXPECT_NE(levels::PlanOf(order[place - 1]).kind, levels::PlanOf(order[place]).kind) << order[place];
        }
    }
}

TEST(LevelJobs, GiveTheSameBytesEveryTime) {
    const Job job = levels::LevelJobs().front();
    EXPECT_TRUE(job.make().front().bytes == job.make().front().bytes);
}

} // namespace
} // namespace bake::test
