/*
 * Drives the loading of levels against scripted main and fallback servers, and checks what the
 * callbacks heard, what was asked of each server, and which levels are then held in memory or
 * cached. A typical test picks an order with `Prefs::SetLevel`, scripts the answers, runs `Load`
 * and takes the requests. Taking them empties the list, so a later check sees only what came
 * since. The expected level ids all rest on the list of levels that the fixture sets.
 */
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/packages/package_cache.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/events/level_events.h"
#include "server/delivery_test.h"

namespace lanternook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Levels = AddressableLevelManager;

class LevelDeliveryTest : public DeliveryTest {
protected:
    LevelDeliveryTest() {
        Tuning().AssetBundleConfig.SectionBuffer = 0;
        // Orders count from 1 in this list: 1 plays 81, 3 and 4 both play 10, 5 plays h-11, which
        // is asked for as "11", and 8 plays 13. Moving an entry changes the expected ids
        // throughout the tests below.
        Tuning().SectionParameters = {{"1", {1, "81,82,10,10,h-11,h-12,83,13"}}};
        BuildSections();
    }

    // Gives the callbacks' names in the order they were called. The wait lets the downloads end
    // first, so a load that reports late is still heard here and not by the next call.
    Names Load(void (*load)(const Action&, const Action&, const Action&)) {
        load(Say("loading"), Say("loaded"), Say("not loaded"));
        Wait(0.1f);
        return TakeHeard();
    }

    // The wait gives the fetching ahead that a win sets off time to end before requests or the
    // cache are looked at.
    static void Win(GameType type = GameType::NORMAL) {
        GlobalBus().Fire<LevelCompleteEvent>({.gameType = type});
        Wait(0.5f);
    }
};

TEST_F(LevelDeliveryTest, ShippedAndServedLevelsLoadAndLeaveWhenTheNextIsMade) {
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded"));
    // Level 81 is already held, so the second load reports at once that it is loaded, without
    // "loading".
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loaded"));
    EXPECT_THAT(_main.TakeRequests(), IsEmpty());

    // The key is the level whose stay is in question after each order's level is made. 81 goes
    // when order 2 makes 82; 10 stays through orders 3 and 4, which both play it, and goes when
    // order 5 makes 11.
    for (const auto& [order, key, isHeld] :
         {std::tuple{2, "81", false}, {3, "10", true}, {4, "10", true}, {5, "10", false}}) {
        Prefs::SetLevel(order);
        EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded"));
        GlobalBus().Fire<LevelCreatedEvent>({.gameType = GameType::GLIMMERLY});
        EXPECT_EQ(AddressableManager::LoadedLevel(key) != nullptr, isHeld) << order;
    }
    // 10 is played twice but asked for once, and its file leaves the cache when the level itself
    // is let go.
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("10", "11"));
    EXPECT_THAT(Cached(), ElementsAre("11"));

    // Order 5's level is held and cached at this point. Both must go, or the load below would
    // succeed without asking the server.
    Levels::ClearDownloadedLevels();
    _main.Always({.status = 404});
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "not loaded"));
}

TEST_F(LevelDeliveryTest, ALevelThatTheServerDoesNotHavePlaysTheBuiltInLevelOfItsOrder) {
    _main.AnswerWith([](const std::string& name) {
        return name == "13" ? ScriptedServer::Answer{.status = 404} : ScriptedServer::Answer{SoundPackage(name)};
    });
    Prefs::SetLevel(8);
    // The handler keeps its own share of the list, so a line written after the test body has ended
    // still has somewhere to go.
    const auto warnings = std::make_shared<Names>();
    Console::Written().Add(Unbound([warnings](Console::Severity, std::string_view text) {
        if (text.find("[Warning]") != std::string_view::npos)
            warnings->emplace_back(text);
    }));
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded"));
    EXPECT_TRUE(AddressableManager::LoadedLevel("57"));
    // The substitute is put in the order's place, while the player's progress stays at 8.
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "57");
    EXPECT_EQ(Prefs::GetLevel(), 8);
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("13", "57"));
    // The fallback is asked for 13 too before the level is given up; 57 comes from the main server
    // and never reaches it.
    EXPECT_THAT(_fallback.TakeRequests(), ElementsAre("13"));
    EXPECT_THAT(*warnings, ElementsAre(AllOf(HasSubstr("level 8 "), HasSubstr("\"13\""), HasSubstr(" 57 "))));

    // Once known, the level is not asked for again, and the loader takes the one in its place too.
    AddressableManager::ReleaseAsset("57");
    Levels::PreloadLevelDataAtLoader({}, {});
    Wait(0.1f);
    EXPECT_TRUE(AddressableManager::LoadedLevel("57"));
    EXPECT_THAT(_main.TakeRequests(), IsEmpty());
    EXPECT_EQ(warnings->size(), 1);
}

TEST_F(LevelDeliveryTest, ALevelThatNoServerGivesSoundPlaysTheBuiltInLevelOfItsOrder) {
    Prefs::SetLevel(8);
    const auto warnings = std::make_shared<int>(0);
    Console::Written().Add(Unbound([warnings](Console::Severity, std::string_view text) {
        *warnings += text.find("[Warning]") != std::string_view::npos;
    }));
    // A copy that rotted in the cache is no answer of a server's.
    PackageCache::Store("13", 0, "rotted on the disk");
    // With no server to be heard, a broken copy in the cache is no reason to replace the level:
    // the load fails and order 8 still names 13.
    Http::SetReachable(false);
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "not loaded"));
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "13");
    Http::SetReachable(true);

    PackageFiles files = LevelFiles("13");
    // The header of this picture reads well and only decoding it whole shows the damage, so the
    // load must do more than look at sizes.
    files["picture.webp"] = WebpOfJunk(40, 60);
    const ScriptedServer::Answer damaged{Zip(files)};
    _main.AnswerWith([damaged](const std::string& name) {
        return name == "13" ? damaged : ScriptedServer::Answer{SoundPackage(name)};
    });
    _fallback.Always(damaged);
    for (int play = 0; play < 2; ++play)
        EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded")) << play;
    EXPECT_TRUE(AddressableManager::LoadedLevel("57"));
    // These are the requests of both plays together. A damaged package from both servers is
    // remembered, so the second play asks for nothing and warns of nothing more.
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("13", "57"));
    EXPECT_THAT(_fallback.TakeRequests(), ElementsAre("13"));
    EXPECT_EQ(*warnings, 1);
    EXPECT_EQ(Prefs::GetLevel(), 8);
}

TEST_F(LevelDeliveryTest, ALevelAnsweredWithAPagePlaysTheBuiltInLevelOfItsOrderUntilTheNextPlay) {
    const ScriptedServer::Answer page{"<html>Please log in</html>"};
    _main.AnswerWith(
        [page](const std::string& name) { return name == "13" ? page : ScriptedServer::Answer{SoundPackage(name)}; });
    _fallback.Always(page);
    Prefs::SetLevel(8);
    // A page in place of a package, such as a login page, says nothing about the level. The
    // built-in one stands in for this play only, and the next play asks for 13 again, unlike after
    // a damaged package.
    for (int play = 0; play < 2; ++play) {
        EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded")) << play;
        EXPECT_TRUE(AddressableManager::LoadedLevel("57")) << play;
        EXPECT_THAT(_main.TakeRequests(), ElementsAre("13", "57")) << play;
    }

    // Once the server answers properly, 13 takes its order back and the substitute is let go.
    ServeEverything(_main);
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded"));
    EXPECT_TRUE(AddressableManager::LoadedLevel("13"));
    EXPECT_FALSE(AddressableManager::LoadedLevel("57"));
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "13");
    EXPECT_EQ(Prefs::GetLevel(), 8);
}

// The game stopped after the last find, in a picture that its order no longer plays. The win is paid in that picture,
// or in the order's own when that one cannot be had, and never lost; the picture goes once another level is made.
TEST_F(LevelDeliveryTest, AnUnpaidWinIsPaidInThePictureItWasFoundIn) {
    using Answer = ScriptedServer::Answer;
    struct Case {
        const char* name;
        int order;
        std::string wonIn;
        Answer answer;
        bool isOnline;
        Names heard;
        // The level held after the load, or empty when none is, in which case both checks of held
        // levels below expect nothing.
        std::string played;
    };
    for (const Case& won : {
             Case{"served", 8, "57", {SoundPackage("57")}, true, {"loading", "loaded"}, "57"},
             {"gone from the server", 8, "58", {.status = 404}, true, {"loading", "loaded"}, "13"},
             {"answered with a page", 8, "59", {"<html>Please log in</html>"}, true, {"loading", "loaded"}, "13"},
             {"without a network", 8, "60", {SoundPackage("60")}, false, {"loading", "not loaded"}, ""},
             {"offline at a shipped level", 1, "61", {SoundPackage("61")}, false, {"loading", "loaded"}, "81"},
         }) {
        SCOPED_TRACE(won.name);
        Prefs::SetLevel(won.order);
        // The level that the order itself plays: 13 for order 8 and 81 for order 1. 81 needs no
        // network, which is why the last case loads while offline.
        const std::string own = SectionManager::GetLevelIdString(won.order);
        // The save counts levels from 0, so order 8 is written as levelIndex 7. The doubled braces
        // are how the format string writes single ones.
        Preferences::SetString(Prefs::LevelSaveKey, Format(R"({{"levelIndex":{},"isLevelWon":true,"levelId":{}}})",
                                                           won.order - 1, won.wonIn));
        _main.AnswerWith(
            [won](const std::string& name) { return name == won.wonIn ? won.answer : Answer{SoundPackage(name)}; });
        // Both servers give the same answer for the won picture, so the fallback cannot make good
        // what the main server lacks.
        _fallback.Always(won.answer);
        Http::SetReachable(won.isOnline);
        EXPECT_EQ(Load(Levels::LoadCurrentLevel), won.heard);
        EXPECT_EQ(AddressableManager::LoadedLevel(won.wonIn) != nullptr, won.played == won.wonIn);
        EXPECT_EQ(AddressableManager::LoadedLevel(own) != nullptr, won.played == own);

        GlobalBus().Fire<LevelCreatedEvent>({.gameType = GameType::GLIMMERLY});
        EXPECT_FALSE(AddressableManager::LoadedLevel(won.wonIn));
        // Without this, 13 from the two cases before it would still be at hand in "without a
        // network", and that load would succeed.
        Levels::ClearDownloadedLevels();
        Http::SetReachable(true);
    }
}

TEST_F(LevelDeliveryTest, WithoutANetworkOrWithTheBuiltInLevelMissingTooTheLevelIsNotLoaded) {
    Prefs::SetLevel(8);
    // Both addresses refuse the connection. That tells nothing about 13, so the order keeps it and
    // no substitute is tried.
    Tuning().AssetBundleConfig.BaseURL = ScriptedServer::RefusingAddress;
    Tuning().AssetBundleConfig.FallbackPath = ScriptedServer::RefusingAddress;
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "not loaded"));
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "13");

    Tuning().AssetBundleConfig.BaseURL = _main.Address();
    // Now the main server does say that 13 is missing, which is enough even while the fallback
    // still refuses. The order moves on to 57 and keeps it, although 57 cannot be had either.
    _main.Always({.status = 404});
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "not loaded"));
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("13", "57"));
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "57");
}

// The server's own failure, such as a package it has and cannot read, is no word that the package is gone.
TEST_F(LevelDeliveryTest, ALevelThatTheServersFailToReadIsAskedForAgainAtTheNextPlay) {
    Prefs::SetLevel(8);
    const ScriptedServer::Answer failure{.body = "the server failed", .status = 503};
    _main.Always(failure);
    _fallback.Always(failure);
    for (int play = 0; play < 2; ++play) {
        EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "not loaded")) << play;
        // 57 is not asked for: a 503 leaves 13 in its place, and each play tries it afresh.
        EXPECT_THAT(_main.TakeRequests(), ElementsAre("13")) << play;
        EXPECT_EQ(SectionManager::GetLevelIdString(8), "13") << play;
    }

    ServeEverything(_main);
    EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded"));
    EXPECT_TRUE(AddressableManager::LoadedLevel("13"));
    EXPECT_EQ(Prefs::GetLevel(), 8);
}

TEST_F(LevelDeliveryTest, ALevelThatAFetchHasReplacedMeanwhileIsNotTheOneMissing) {
    _main.Always({.status = 404});
    Prefs::SetLevel(8);
    // Called without `Load`, whose wait would let the answer arrive before the list is changed
    // below.
    Levels::LoadCurrentLevel(Say("loading"), Say("loaded"), Say("not loaded"));
    // Order 8 changes from 13 to 14 while 13 is still being asked for. The 404 that then arrives
    // is about 13, so it must not put the built-in level in the place of 14.
    Tuning().SectionParameters["1"].Levels = "81,82,10,10,h-11,h-12,83,14";
    GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    Wait(0.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("loading", "not loaded"));
    EXPECT_EQ(SectionManager::GetLevelIdString(8), "14");
}

TEST_F(LevelDeliveryTest, ANewLevelSystemOfMissingLevelsPlaysTheBuiltInOnes) {
    _main.AnswerWith([](const std::string& name) {
        return name.starts_with("93") ? ScriptedServer::Answer{.status = 404}
                                      : ScriptedServer::Answer{SoundPackage(name)};
    });
    Tuning().NewLevelSystemConfig = {.IsActive = true, .Section = {.SectionId = 10000, .Levels = "9359,9360"}};
    GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    // The list holds two levels, both missing. Order 3 is past its end and gets the same built-in
    // level as order 1.
    for (const auto& [order, key] : {std::pair{1, "1"}, {2, "266"}, {3, "1"}}) {
        Prefs::SetLevel(order);
        EXPECT_THAT(Load(Levels::LoadCurrentLevel), ElementsAre("loading", "loaded")) << order;
        EXPECT_TRUE(AddressableManager::LoadedLevel(key)) << order;
    }
}

TEST_F(LevelDeliveryTest, TheLoaderDoesNotWaitForADownload) {
    Prefs::SetLevel(3);
    Levels::PreloadLevelDataAtLoader(Say("loaded"), Say("not loaded"));
    // Heard before any time has passed: 10 has to be downloaded, so the loader reports at once and
    // the download goes on behind it.
    EXPECT_THAT(TakeHeard(), ElementsAre("not loaded"));
    Wait(0.1f);
    EXPECT_TRUE(AddressableManager::LoadedLevel("10"));
    EXPECT_TRUE(AddressableManager::LoadedLevel("daily_level_0"));
}

TEST_F(LevelDeliveryTest, OnlyTheLevelToBePlayedHasItsPictureDecodedAhead) {
    // The key must name a level that is held, since the result is used without a check.
    const auto pictureOf = [](const std::string& key) { return AddressableManager::LoadedLevel(key)->picture.texture; };
    // Empties the record, so that only what the loader warms is counted.
    Texture::TakeWarmed();
    Levels::PreloadLevelDataAtLoader({}, {});
    Wait(0.1f);
    // The daily level was loaded as well, so its absence from the warmed pictures below means that
    // it was passed over.
    ASSERT_TRUE(AddressableManager::LoadedLevel("daily_level_0"));
    EXPECT_THAT(Texture::TakeWarmed(), ElementsAre(pictureOf("81")));

    Load(Levels::LevelLoadOperationForDaily);
    EXPECT_THAT(Texture::TakeWarmed(), ElementsAre(pictureOf("daily_level_0")));
}

TEST_F(LevelDeliveryTest, AWinFetchesAheadInOrderAndPastAFailure) {
    Load(Levels::LoadCurrentLevel);
    _main.AnswerWith(
        [](const std::string& name) { return ScriptedServer::Answer{name == "11" ? "" : SoundPackage(name)}; });
    // The six are counted from the order now to be played. Orders 2 to 7 are 82, 10, 10, 11, 12
    // and 83, so 13 at order 8 is not asked for. 11 comes back empty, and 12 is fetched all the
    // same.
    Tuning().AssetBundleConfig.NormalLevelBuffer = 6;
    Prefs::IncreaseLevel();
    Win();
    EXPECT_TRUE(AddressableManager::LoadedLevel("82"));
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("10", "11", "12"));
    EXPECT_THAT(Cached(), UnorderedElementsAre("10", "12"));
}

TEST_F(LevelDeliveryTest, TheWeeklyEventLoadsOnlyWhatItsListHolds) {
    EXPECT_THAT(Load(Levels::LevelLoadOperationForHardLevelEvent), ElementsAre("loading", "not loaded"));
    // Before this the event has no list, so the load above fails without a request.
    SectionManager::SetHardLevelList(1);
    EXPECT_THAT(Load(Levels::LevelLoadOperationForHardLevelEvent), ElementsAre("loading", "loaded"));

    Prefs::SetHardLevelEventCurrentProgress(1);
    Win(GameType::HARD_LEVEL_EVENT);
    GlobalBus().Fire<LevelCreatedEvent>({.gameType = GameType::HARD_LEVEL_EVENT});
    // Making the second level drops the first from the cache.
    EXPECT_THAT(Cached(), ElementsAre(*SectionManager::GetHardLevelForEvent(1)));

    // The section has two hard levels, h-11 and h-12, so progress 2 is past the end: nothing is
    // left to fetch or load.
    Prefs::SetHardLevelEventCurrentProgress(2);
    Win(GameType::HARD_LEVEL_EVENT);
    EXPECT_THAT(Load(Levels::LevelLoadOperationForHardLevelEvent), ElementsAre("loading", "not loaded"));
    EXPECT_THAT(_main.TakeRequests(), UnorderedElementsAre("11", "12"));
}

TEST_F(LevelDeliveryTest, DailyPicturesComeFromTheServerAfterTheFifth) {
    Prefs::SetDailyLevelIndex(64);
    EXPECT_THAT(Load(Levels::LevelLoadOperationForDaily), ElementsAre("loading", "loaded"));
    GlobalBus().Fire<DailyLevelCompleteEvent>({});
    Wait(1);
    // These are the requests of the load and of the completed level together.
    EXPECT_THAT(_main.TakeRequests(), UnorderedElementsAre("daily_level_5", "daily_level_6"));
}

TEST_F(LevelDeliveryTest, LevelsLeftBehindAreClearedOncePerInstallation) {
    Prefs::SetLevel(5);
    PackageCache::Store("10", 0, "played");
    PackageCache::Store("11", 0, "current");
    Levels::ClearDownloadedLevelsCache();
    // At order 6 the cached 11 is left behind too, yet it stays, because the clearing has already
    // been done once. The first call dropped only 10, as 11 was then the level to be played.
    Prefs::SetLevel(6);
    Levels::ClearDownloadedLevelsCache();
    EXPECT_THAT(Cached(), ElementsAre("11"));
}

} // namespace
} // namespace lanternook
