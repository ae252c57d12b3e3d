#include "engine/assets/content.h"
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

TEST_F(Journey, ALevelThatNoServerHasIsPlayedAsTheBuiltInOneOfItsOrderAndKept) {
    Json::Map remote = Json::Parse(Content::Read("remote_config.json")).Members();
    Json::Map sections = remote["section_parameters"].Members();
    Json::Map mistyped = sections["4"].Members();
    mistyped["levels"] = "34,32,9359,31,33";
    sections["4"] = std::move(mistyped);
    remote["section_parameters"] = std::move(sections);
    Start({.prefs = PlayerAt(13), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
    WaitForPopup("FortuneWheelPopup");
    Tap("closeButton");
    EnterLevel();
    EXPECT_TRUE(AddressableManager::LoadedLevel("35"));
    FindCats();
    WaitUntil("the win to be stored", [this] { return Pref("zorla_level") == 14; });

    Restart();
    WaitForText("Level 14");
    EXPECT_EQ(Pref("zorla_level"), 14);
}

} // namespace
} // namespace lanternook
