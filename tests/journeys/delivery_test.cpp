#include "game/levels/content/addressable_manager.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

TEST_F(Journey, AServedLevelComesFromTheEmbeddedServerAndNextTimeFromTheCache) {
    const auto hasArrived = [] {
        return AddressableManager::LoadedLevel("29") && !SectionManager::GetCurrentSection()->catHeaderString.empty();
    };
    Start({.prefs = Json::Map{{"zorla_level", 16}}});
    WaitUntil("the level and its section", hasArrived);
    EXPECT_THAT(TakeCallNames("http"), testing::Contains(testing::EndsWith("/development/Android/29")));

    Set({{"network", false}});
    Restart();
    WaitUntil("the same without a network", hasArrived);
}

} // namespace
} // namespace lanternook
