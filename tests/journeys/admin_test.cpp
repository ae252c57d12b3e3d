/*
 * Runs the game as a device with an admin identity and checks that debug options reach stored
 * preferences, play and drawing. The fixture starts the game with a device id and a remote admin
 * list, then finds options by label and calls or writes them directly, without touching the panel.
 * Values are usually entered first and take effect when an operation is pressed, so the order of
 * steps matters. The last test uses the plain journey and checks a batch run over levels instead.
 */
#include "drive/level_sight.h"
#include "engine/debug/debug_layer.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/hints/hint_controller.h"
#include "game/levels/model/cat.h"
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
    // The admin list replaces any "admin_idfa" in the given remote values. Returning only once the
    // play button is there lets tests act on the home screen at once.
    void StartAs(const char* deviceId, const char* admins, Json::Map remote = {}) {
        remote["admin_idfa"] = admins;
        Start({.prefs = PlayerAt(5), .remote = remote, .set = Json::Map{{"deviceId", deviceId}}});
        WaitForButton("playButton");
    }

    // The first option with the label wins. An unknown label throws with its name, and a control
    // of another type makes std::get throw, so a renamed or retyped option fails the test. Pointer
    // controls are copied as pointers, so writes through them reach the option's own variable.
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
    // Splitting this list at its trailing comma can leave a blank entry, which a device without an
    // identifier must not match.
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
    // With both fields filled nothing is loaded, so the level stays at 6 from the call before, not
    // 2 or 4.
    EXPECT_EQ(load(2, SectionManager::GetLevelId(4)), 6);
}

TEST_F(AdminJourney, OptionsChangeWhatThePlayerOwns) {
    StartAs("kit", "kit",
            {{"collection_progress_parameter", Json::Map{{"is_active", true}, {"reward_progress", "3-H|1,7-H|3"}}}});
    Enter("Hint", 11);
    Enter("Unlimited Life", 30);
    // What a level in play spent was spent from the stock that the options replace.
    Preferences::SetString("zorla_level_spent_in_play", R"({"hints":2})");
    Press("Update");
    EXPECT_EQ(Pref("zorla_hint"), 11);
    EXPECT_EQ(Pref("zorla_level_spent_in_play"), Json());
    EXPECT_TRUE(UnlimitedLifeManager::HasUnlimitedLives());
    // Nothing is entered again before this press. The expected zeros show that entered values last
    // for one Update and that a zero is applied, not skipped.
    Press("Update");
    EXPECT_EQ(Pref("zorla_hint"), 0);
    EXPECT_FALSE(UnlimitedLifeManager::HasUnlimitedLives());

    Press("Activate No Ads");
    EXPECT_TRUE(PlayerPrefsManager::IsUserNoAd());
    Press("Deactivate No Ads");
    EXPECT_FALSE(PlayerPrefsManager::IsUserNoAd());

    PlayerPrefsManager::SetClaimedCollectionReward(1);
    Press("Complete to Next Giftbox (50 win)");
    // 7 is the threshold of the second entry in the remote reward_progress, "7-H|3".
    EXPECT_EQ(PlayerPrefsManager::GetCollectionRewardProgress(), 7);
    EXPECT_FALSE(PlayerPrefsManager::IsUserClaimedCollectionReward(1));

    // The option takes a percentage: 50 becomes a scale of 0.5.
    Option<DebugOption::Number>("Hint Target Scale").set(50);
    EXPECT_FLOAT_EQ(HintController::HintTargetScale(), 0.5f);
    Option<DebugOption::Choice>("Language").set(static_cast<int>(Locale::French));
    Press("ChangeLanguage");
    EXPECT_EQ(PlayerPrefsManager::GetAdminLanguage(), "French");
    // The chosen language waits in the admin preference until the restart, which moves it to the
    // selected language.
    Restart();
    WaitForText("Niveau 5");
    EXPECT_EQ(Pref("zorla_selected_language"), "French");
    EXPECT_EQ(Pref("zorla_admin_language"), "");
}

TEST_F(AdminJourney, OptionsReachTimeDownloadsAndTheMonitor) {
    StartAs("kit", "kit");
    Option<DebugOption::Number>("Set Time Scale").set(0.5f);
    const double before = Time::Elapsed();
    Wait(1);
    EXPECT_NEAR(Time::Elapsed() - before, 0.5, 0.001);

    const auto cachedFiles = [&] {
        // A missing folder counts as 0, since iterating over it would throw.
        const std::filesystem::path cache = Folder() / "cache";
        return exists(cache) ? std::ranges::count_if(std::filesystem::recursive_directory_iterator(cache),
                                                     [](const auto& entry) { return entry.is_regular_file(); })
                             : 0;
    };
    PlayerPrefsManager::SetLevel(16);
    AddressableLevelManager::LoadCurrentLevel();
    WaitUntil("a served level", [] { return AddressableManager::LoadedLevel("29") != nullptr; });
    Press("Clear Downloaded Levels");
    EXPECT_FALSE(AddressableManager::LoadedLevel("29"));
    // Clearing drops the loaded level but keeps its files. This also gives the later count of 0
    // its meaning, as there was something to delete.
    EXPECT_GT(cachedFiles(), 0);
    Press("AdminS3ServerUrlToggle");
    EXPECT_EQ(cachedFiles(), 0);
    EXPECT_EQ(Pref("zorla_admin_s3_server_url"), 1);

    const auto verticesDrawn = [&] {
        // The short wait lets the last press show up in what the layer draws.
        Wait(0.1);
        DrawList list;
        DebugLayer::Get().Record(list);
        return list.Vertices().size();
    };
    const std::size_t withoutMonitor = verticesDrawn();
    Press("Show HalvoAds Monitor");
    EXPECT_GT(verticesDrawn(), withoutMonitor + 500);
    Press("Hide HalvoAds Monitor");
    EXPECT_LT(verticesDrawn(), withoutMonitor + 100);
    Press("Show Mediation Debugger");
    EXPECT_GT(verticesDrawn(), withoutMonitor + 100);
}

TEST_F(AdminJourney, ATunedValueChangesPlay) {
    StartAs("kit", "kit");
    Press("Toggle Objective Click Areas");
    EnterLevel();
    Wait(0.1);
    for (const Ref<Cat>& cat : LevelSight::Level()->catDict)
        EXPECT_TRUE(cat->GetNode().Find("clickAreaIndicator")) << cat->GetCollectItemId();
    const auto panned = [&] {
        const float before = See()["cats"].Items().at(0)["x"].AsFloat();
        Drag({700, 1500}, {600, 1500});
        Wait(1);
        // Dragging left lowers x, so the distance comes out positive.
        return before - See()["cats"].Items().at(0)["x"].AsFloat();
    };
    *Option<bool*>("Momentum Movement Active") = false;
    *Option<float*>("Swipe Coefficient") = 1;
    const float plain = panned();
    *Option<float*>("Swipe Coefficient") = 0.5f;
    // Without this floor, two drags that moved nothing would pass the halving check. If plain is
    // 80, the second drag must give 39 to 41.
    EXPECT_GT(plain, 50);
    EXPECT_NEAR(panned(), plain / 2, 1);
}

TEST_F(Journey, TheLevelCheckGoesOnPastWhatItCannotLoad) {
    Start({.start = {.scene = ""}});
    ToolRun& run = ToolRun::Get();
    run.levelString = "81";
    run.levelSectionString = R"({"1": {"levels": "../29,99999,section_5"}, "2": {"levels": "h-29"}})";
    run.screenshotFolder = Folder() / "shots";
    Scene::Load("LevelCheck");
    WaitUntil("the end of the run", [&] { return run.isFinished; });

    // Three failures and one screenshot account for the four entries of the section string; 81
    // from levelString leaves no picture.
    EXPECT_EQ(run.failures, 3);
    const std::vector<std::filesystem::path> shots(std::filesystem::directory_iterator(run.screenshotFolder), {});
    EXPECT_THAT(shots, ElementsAre(run.screenshotFolder / "29.png"));
}

} // namespace
} // namespace lanternook
