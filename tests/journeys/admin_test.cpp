#include "engine/scene/scene.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/hints/hint_controller.h"
#include "game/levels/sections/section_manager.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/admin/debug_options.h"
#include "game/services/tools/tool_run.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AdminJourney : public Journey {
protected:
    void StartAs(const char* deviceId, const char* admins, Json::Map remote = {}) {
        remote["admin_idfa"] = admins;
        Start({.prefs = PlayerAt(5), .remote = remote, .set = Json::Map{{"deviceId", deviceId}}});
        WaitForButton("playButton");
    }

    template <class Control>
    static Control Option(std::string_view label) {
        for (const DebugCategory& category : DebugOptions())
            for (const DebugOption& option : category.options)
                if (option.label == label)
                    return std::get<Control>(option.control);
        throw std::out_of_range(std::string(label));
    }

    static void Press(std::string_view label) { Option<DebugOption::Operation>(label)(); }
    static void Enter(std::string_view label, int value) { *Option<int*>(label) = value; }
};

TEST_F(AdminJourney, ADeviceWithoutAnIdentifierIsNoAdmin) {
    StartAs("", "tom,");
    EXPECT_FALSE(AdminController::IsAdmin());
    EXPECT_THAT(Buttons(), Not(Contains("debuggerButton")));
}

TEST_F(AdminJourney, LoadLevelTakesANumberOrAnIdButNotBoth) {
    StartAs("kit", "tom,kit");
    const auto load = [&](int level, int id) {
        Tap("debuggerButton");
        Enter("Level", level);
        Enter("LevelId", id);
        Press("Load Level");
        Wait(1);
        return Pref("zorla_level");
    };
    EXPECT_EQ(load(3, 0), 3);
    EXPECT_EQ(load(0, SectionManager::GetLevelId(6)), 6);
    EXPECT_EQ(load(2, SectionManager::GetLevelId(4)), 6);
}

TEST_F(AdminJourney, OptionsChangeWhatThePlayerOwns) {
    StartAs("kit", "kit",
            {{"collection_progress_parameter", Json::Map{{"is_active", true}, {"reward_progress", "3-H|1,7-H|3"}}}});
    Enter("Hint", 11);
    Enter("Unlimited Life", 30);
    Press("Update");
    EXPECT_EQ(Pref("zorla_hint"), 11);
    EXPECT_TRUE(UnlimitedLifeManager::HasUnlimitedLives());
    Press("Update");
    EXPECT_EQ(Pref("zorla_hint"), 0);
    EXPECT_FALSE(UnlimitedLifeManager::HasUnlimitedLives());

    Press("Activate No Ads");
    EXPECT_TRUE(PlayerPrefsManager::IsUserNoAd());
    Press("Deactivate No Ads");
    EXPECT_FALSE(PlayerPrefsManager::IsUserNoAd());

    PlayerPrefsManager::SetClaimedCollectionReward(1);
    Press("Complete to Next Giftbox (50 win)");
    EXPECT_EQ(PlayerPrefsManager::GetCollectionRewardProgress(), 7);
    EXPECT_FALSE(PlayerPrefsManager::IsUserClaimedCollectionReward(1));

    Option<DebugOption::Number>("Hint Target Scale").set(50);
    EXPECT_FLOAT_EQ(HintController::HintTargetScale(), 0.5f);
    Option<DebugOption::Choice>("Language").set(static_cast<int>(Locale::German));
    Press("ChangeLanguage");
    EXPECT_EQ(PlayerPrefsManager::GetAdminLanguage(), "German");
}

TEST_F(Journey, TheLevelCheckGoesOnPastWhatItCannotLoad) {
    Start({.start = {.scene = ""}});
    ToolRun& run = ToolRun::Get();
    run.levelString = "81";
    run.levelSectionString = R"({"1": {"levels": "../29,99999,section_5"}, "2": {"levels": "h-29"}})";
    run.screenshotFolder = Folder() / "shots";
    Scene::Load("LevelCheck");
    WaitUntil("the end of the run", [&] { return run.isFinished; });

    EXPECT_EQ(run.failures, 3);
    const std::vector<std::filesystem::path> shots(std::filesystem::directory_iterator(run.screenshotFolder), {});
    EXPECT_THAT(shots, ElementsAre(run.screenshotFolder / "29.png"));
}

} // namespace
} // namespace lanternook
