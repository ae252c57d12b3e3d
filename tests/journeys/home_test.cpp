/*
 * Runs the game from chosen stored preferences and remote settings, then checks the home screen
 * against what a player would see. A test starts a session, acts through simulated taps, and reads
 * back the visible texts, buttons, popups and stored preferences. Where a tap cannot bring about a
 * situation, it calls the menu, the scene loader or the event bus of the running game directly.
 * Many expectations depend on the exact moment of a look, so the waits between the steps are part
 * of what is tested.
 */
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/startup/session.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/level_flow/new_levels_popups.h"
#include "game/home/level_flow/rate_us_popup.h"
#include "game/home/menu/home_screen.h"
#include "game/home/menu/menu_controller.h"
#include "game/home/menu/menu_events.h"
#include "game/home/rocket/rocket_introduction_popup.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Adds ready-made players and shortcuts into the live scene to the general driver. The static
// helpers reach into the game's own objects, so they work only once a session has been started.
class HomeJourney : public Journey {
protected:
    // The extra second after the scene appears gives the home screen time to open what it opens by
    // itself. Tests rely on this when they look at the popups right after this call.
    void StartAtHome(Json::Map prefs, Json::Map remote = {}) {
        Start({.prefs = std::move(prefs), .remote = std::move(remote)});
        WaitForScene("Game");
        Wait(1);
    }

    /// Has finished 40 normal levels, which were all there were, and stands in the legendary range.
    static Json::Map LegendaryPlayer(int legendaryLevel) {
        // The normal level is 41, one past the 40 finished ones, so a move to new normal levels
        // ends at "Level 41".
        return {{"zorla_level", 41}, {"zorla_is_playing_legendary", 1}, {"zorla_legendary_level", legendaryLevel}};
    }

    // Makes a gift that is active from level 5 to 9. The tests use it with a player at level 5,
    // the first level of that range. The rewards are a comma-separated list of kind and amount, as
    // in "H|5,R|2".
    static Json::Map GiftOf(const char* rewards) {
        return {{"welcome_gift_parameter",
                 Json::Map{{"is_active", true}, {"starting_level", 5}, {"finishing_level", 9}, {"rewards", rewards}}}};
    }

    // The result is dereferenced at once, so the name must belong to a node that is in the current
    // scene.
    static Node& Find(std::string_view name) { return *Scene::Root().Find(name); }
    // Looked up anew at each call instead of being kept, because loading the scene again replaces
    // the controller.
    static MenuController& Menu() { return *Find("menuCanvas").FindComponentAtOrAbove<MenuController>(); }
    // The driver's view has a null state while no level is running, which is how the home screen
    // and a level are told apart.
    bool IsInLevel() { return !See()["state"].IsNull(); }
    void WaitForLevel() {
        WaitUntil("a level", [this] { return IsInLevel(); });
    }
};

TEST_F(HomeJourney, ShowsThePlayersStandingAndComesBackFromALevelAsItWas) {
    StartAtHome({{"zorla_level", 15}},
                {{"reward_parameters", Json::Map{{"level_progress_rewards", "9-E,E,E,E,E,E,E,E,E,L:30"}}},
                 {"minigame_progress_parameter", "17-e|cb"}});
    // Texts and the button's place are recorded before leaving, so that the later comparison is
    // with this very screen and not with fixed numbers.
    const Strings texts = Texts();
    const Vec2 settingsPlace = Find("settingsButton").Position();
    EXPECT_THAT(texts, IsSupersetOf({"Level 15", "4/10", "+30m", "4/5"}));
    EXPECT_FLOAT_EQ(Find("menuCanvas").Find("rewardProgressBarMask")->Size().x, 280);
    EXPECT_FLOAT_EQ(Find("menuCanvas").Find("rewardProgressMiniGameObject")->AnchoredPosition().x, 508.5f);

    Tap("playButton");
    // A look this soon after the tap falls into the transition, during which no button at all may
    // be offered.
    Wait(0.1);
    EXPECT_THAT(Buttons(), IsEmpty());
    WaitForLevel();
    Wait(3);

    Menu().OpenMenuFromGame();
    // At 0.4 seconds the way back is still under way and play is not yet offered; at 1.0 second in
    // total it has to be finished and the level gone.
    Wait(0.4);
    EXPECT_THAT(Buttons(), Not(Contains("playButton")));
    Wait(0.6);
    EXPECT_FALSE(IsInLevel());
    EXPECT_THAT(Buttons(), Contains("playButton"));
    EXPECT_THAT(Texts(), IsSupersetOf(texts));
    EXPECT_EQ(Find("settingsButton").Position(), settingsPlace);

    // Locking takes effect within the event itself: the buttons are read with no wait in between,
    // both after locking and after unlocking.
    GlobalBus().Fire<MenuLockButtonsEvent>();
    EXPECT_THAT(Buttons(), Not(Contains("playButton")));
    GlobalBus().Fire<MenuUnlockButtonsEvent>();
    EXPECT_THAT(Buttons(), Contains("playButton"));
}

// Starts without any preferences and taps nothing, so reaching a level shows that the game went
// there by itself.
TEST_F(HomeJourney, ANewPlayerGoesStraightIntoTheFirstLevel) {
    Start();
    WaitForLevel();
    EXPECT_FALSE(Find("menuCanvas").IsActive());
}

TEST_F(HomeJourney, AnInstantStartIsOnlyForTheFirstSceneAndNotAfterProgressWasReplaced) {
    Start({.prefs = Json::Map{{"zorla_level", 5}},
           .remote = Json::Map{{"new_session_enter_level_instant_parameter", true}}});
    // No tap precedes this wait, so the remote setting alone has led into the level. Loading the
    // same scene a second time then has to end at the play button.
    WaitForLevel();
    Scene::Load("Game");
    WaitForButton("playButton");

    // Marks the session as fresh again, so that the replaced progress is what keeps the player at
    // home. The loading panel is up at first, and the flag has to be cleared by the time play is
    // offered, or it would affect later loads too.
    Launch::Get() = {.isGameStartFresh = true, .isProgressReplaced = true};
    Scene::Load("Game");
    Wait(0.3);
    EXPECT_TRUE(Find("levelLoadingPanel").IsActive());
    WaitForButton("playButton");
    EXPECT_FALSE(Launch::Get().isProgressReplaced);
}

TEST_F(HomeJourney, AWinLeftBehindAtTheEndlessLoopIsPaidBeforeThePlayerIsTakenToTheNewLevels) {
    // The start goes straight into the level, so the move to the new normal levels waits for the home screen.
    Json::Map prefs = PlayerAt(41, LegendaryPlayer(505));
    prefs["zorla_save_load_key"] = nullptr;
    Start({.prefs = prefs,
           .remote = Json::Map{{"new_session_enter_level_instant_parameter", true}},
           .set = Json::Map{{"interstitial", "unavailable"}}});
    WaitForLevel();
    WaitForState("IDLE");
    // With no count given, this completes the picture, and the win is left pending by going home
    // straight away.
    FindCats();
    // Home while the last cat is still on its way to the strip.
    Do("tap", {{"button", "inGameSettingsButton"}});
    Tap("homeButton");
    WaitForButton("playButton");
    EXPECT_EQ(Pref("zorla_legendary_level"), 505) << "the move waits for the win";
    EXPECT_FALSE(Pref("zorla_save_load_key").IsNull());

    // Throws away the analytics calls made so far, so that the completion found below must come
    // from the second entry into the level.
    TakeCalls("analytics");
    EnterLevel();
    // The level's end then offers the new levels, as after any win in the loop.
    WaitForPopup("NewLevelsPopup");
    EXPECT_THAT(TakeCallNames("analytics"), Contains("level_completed"));
}

// Uses one session for both attempts: after the failed fetch and the closed popup, the same play
// button has to work as soon as the network is back.
TEST_F(HomeJourney, ALevelThatCannotBeFetchedLeavesThePlayerAtHome) {
    Start({.prefs = Json::Map{{"zorla_level", 30}}, .set = Json::Map{{"network", false}}});
    WaitForText("???");
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
    Tap("confirmButton");

    Set({{"network", true}});
    Tap("playButton");
    WaitForLevel();
}

TEST_F(HomeJourney, ALoadThatOutlastsTheSceneStartsNothing) {
    StartAtHome({{"zorla_level", 5}});
    bool hasStarted = false;
    // The loading step given here just reports success after one second. The scene is replaced
    // before that, and the two-second wait outlasts it, so a start that still got through would
    // set the flag.
    Menu().LoadLevel(
        "Test", [](const Action&, const Action& onLoaded, const Action&) { RunAfter(Seconds{1}, onLoaded); },
        Unbound([&hasStarted] { hasStarted = true; }));
    Scene::Load("Game");
    Wait(2);
    EXPECT_FALSE(hasStarted);
}

// Follows the ring through one gained cat and then through the change to another section, counting
// the callbacks on the way.
TEST_F(HomeJourney, TheRingGrowsFromItsFootAndEmptiesForTheNextCat) {
    StartAtHome({{"zorla_level", 11}});
    CatHolderScript& holder = Menu().Home().CatHolder();
    const Image& ring = *holder.View().catCircleFillImage;
    EXPECT_EQ(ring.GetFill(), 0);

    int completions = 0;
    const Action count = Unbound([&completions] { ++completions; });
    // Has to come before the animation: level 11 becomes 12, and the "1/5" and the ring's end
    // position below belong to level 12.
    PlayerPrefsManager::IncreaseLevel();
    holder.CatProgressAnimation(*SectionManager::GetCurrentSection(), count);
    // The ring jumps from 0 to its foot at 0.125 at once and then grows. One cat of five adds
    // 0.15, which gives 0.275, and the edge image turns with it: 0.275 of 360 degrees is 99.
    EXPECT_FLOAT_EQ(ring.GetFill(), 0.125f);
    Wait(2.1);
    EXPECT_FLOAT_EQ(ring.GetFill(), 0.275f);
    EXPECT_FLOAT_EQ(holder.View().catCircleFillHandlerEdgeImage->Rotation(), -99);
    EXPECT_THAT(Texts(), Contains("1/5"));
    EXPECT_EQ(completions, 1);

    // The same counter is passed for both callbacks. The first has run by 0.5 seconds and the
    // second by 1.3, so the count goes from 1 to 2 to 3.
    holder.SectionChangeAnimation(*SectionManager::FindSectionByLevel(7), {0, -110}, "Next", count, count);
    Wait(0.5);
    EXPECT_EQ(completions, 2);
    Wait(0.8);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(ring.GetFill(), 0);
    EXPECT_THAT(Texts(), IsSupersetOf({"Next", "0/4"}));
}

TEST_F(HomeJourney, SettingsStoreTheirSwitchesAndWriteToSupport) {
    StartAtHome({{"zorla_level", 5}, {"zorla_sound", 0}}, {{"rocket_settings_enable", true}});
    // Each button is tapped once and flips its switch. Sound is stored as 0 beforehand and so ends
    // at 1, which shows that the tap toggles instead of switching off.
    Tap("settingsButton");
    for (const char* button : {"musicButton", "sfxButton", "hapticButton", "nightModeButton", "rocketButton"})
        Tap(button);
    for (const char* key : {"zorla_music", "zorla_haptic", "zorla_rocket_enable"})
        EXPECT_EQ(Pref(key), Json(0)) << key;
    for (const char* key : {"zorla_sound", "zorla_nightmode"})
        EXPECT_EQ(Pref(key), Json(1)) << key;
    EXPECT_THAT(Buttons(), Not(Contains("homeButton")));

    Tap("supportButton");
    // The address is percent-encoded: %20 is a space, %0A a line break and %3A a colon. The body
    // therefore has a line "Level: 5", and no "ID:" may appear in it.
    EXPECT_THAT(TakeCallNames("open_url"),
                ElementsAre(testing::AllOf(testing::StartsWith("mailto:"), HasSubstr("%20Support%20Mail&body=%0A"),
                                           HasSubstr("%0ALevel%3A%205%0A"), Not(HasSubstr("ID%3A")))));
}

TEST_F(HomeJourney, OnlyAnotherLanguageReloadsTheSceneAndGivesUpTheSavedLevel) {
    StartAtHome({{"zorla_level", 5}, {"zorla_save_load_key", "{}"}});
    Tap("settingsButton");
    Tap("languageButton");
    // Confirming without having picked another language just returns to the settings, and the
    // saved level stays.
    Tap("languageChangeButton");
    WaitForPopup("SettingsPopup");
    EXPECT_FALSE(Pref("zorla_save_load_key").IsNull());

    Tap("languageButton");
    // Two languages are picked in a row and the last one counts, so French text is awaited. The
    // restart at the end shows that the choice was stored.
    Tap("languageGermanButton");
    Tap("languageFrenchButton");
    Tap("languageChangeButton");
    WaitForText("Niveau 5");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(Pref("zorla_save_load_key").IsNull());

    Restart();
    WaitForText("Niveau 5");
}

TEST_F(HomeJourney, TheWelcomeGiftIsGrantedOnceAndInFullBeforeItIsShown) {
    // R appears twice, and both entries are granted: 2 + 1 gives the 3 rockets checked below. The
    // stock is read while the popup is still open, so the grant cannot depend on the claim button.
    StartAtHome({{"zorla_level", 5}, {"zorla_hint", 0}}, GiftOf("H|5,R|2,L|30,R|1"));
    EXPECT_THAT(Popups(), ElementsAre("WelcomeGiftPopup"));
    EXPECT_THAT(Texts(), IsSupersetOf({"x5", "x2", "+30m"}));
    EXPECT_EQ(Pref("zorla_hint"), Json(5));
    EXPECT_EQ(Pref("zorla_rocket"), Json(3));
    Tap("claimButton");
    Wait(4);

    // Puts the hints back to the 0 they started from; opening the menu again still must not bring
    // the gift a second time.
    PlayerPrefsManager::HintCount.Set(0);
    Menu().OpenMenu();
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(HomeJourney, TheFortuneWheelComesBeforeTheWelcomeGiftWhichIsAlreadyInStock) {
    Json::Map remote = GiftOf("H|5");
    remote["fortunewheel_push_parameter"] = true;
    remote["fortune_wheel_parameters"] = Json::Map{{"is_active", true},
                                                   {"starting_level", 5},
                                                   {"slices", "H:1,H:2,H:3,H:4,H:5,H:6,H:7,H:8"},
                                                   {"weights", "H:24,R:0"},
                                                   {"divider", "H:10,H:20,H:15,H:5"},
                                                   {"spin_count", 1},
                                                   {"free_spin_count", 1}};
    StartAtHome({{"zorla_level", 5}, {"zorla_hint", 0}}, remote);
    EXPECT_THAT(Popups(), ElementsAre("FortuneWheelPopup"));
    // The gift is not granted while the wheel is open. It reaches the stock by the time its own
    // popup appears, after the wheel is closed.
    EXPECT_EQ(Pref("zorla_hint"), Json(0));
    Tap("closeButton");
    WaitForPopup("WelcomeGiftPopup");
    EXPECT_EQ(Pref("zorla_hint"), Json(5));
}

TEST_F(HomeJourney, AMalformedWelcomeGiftStaysDue) {
    // The second entry has no amount. That voids the whole gift, including the valid "H|5", and it
    // is not marked as shown.
    StartAtHome({{"zorla_level", 5}, {"zorla_hint", 0}}, GiftOf("H|5,R"));
    EXPECT_THAT(Buttons(), Contains("playButton"));
    EXPECT_EQ(Pref("zorla_hint"), Json(0));
    EXPECT_TRUE(Pref("zorla_welcome_gift_shown").IsNull());
}

TEST_F(HomeJourney, TheRocketIntroductionOnlyShowsTheGiftThatItsOfferPaid) {
    StartAtHome({{"zorla_level", 7}, {"zorla_rocket", 1}},
                {{"rocket_parameters", Json::Map{{"is_active", true}, {"start_level", 7}, {"gift_amount", 5}}}});
    // Opened twice because the popup itself must not pay: the gift of 5 is displayed both times,
    // yet the stock of 1 is the same at the end.
    for (int opening = 0; opening < 2; ++opening) {
        Menu().OpenPopup<RocketIntroductionPopup>({.rocketClaimAnimTargetRect = Menu().Home().PlayButton()});
        EXPECT_THAT(Texts(), Contains("x5"));
        Tap("closeButton");
        Wait(3);
        EXPECT_THAT(Popups(), ElementsAre("RewardClaimPopup"));
        EXPECT_THAT(Buttons(), ElementsAre("closeButton"));
        Tap("closeButton");
        Wait(1);
    }
    EXPECT_EQ(Pref("zorla_rocket"), Json(1));
}

TEST_F(HomeJourney, OnlyFiveStarsLeadToTheStoresReview) {
    StartAtHome({{"zorla_level", 3}});
    int closings = 0;
    // One complete visit to the popup, ending with a wait long enough for its close action to have
    // run.
    const auto rate = [&](const char* star) {
        Menu().OpenPopup<RateUsPopup>({.closeAction = Unbound([&closings] { ++closings; })});
        Tap(star);
        Tap("confirmButton");
        Wait(3);
    };

    // Four stars go first, because a five-star rating ends the popup's availability. Both visits
    // still run the close action, hence two closings.
    rate("starButton4");
    EXPECT_THAT(TakeCalls("review"), IsEmpty());
    EXPECT_TRUE(RateUsReviewManager::IsPopupShownAvailable());

    rate("starButton5");
    EXPECT_EQ(TakeCalls("review").size(), 1);
    EXPECT_FALSE(RateUsReviewManager::IsPopupShownAvailable());
    EXPECT_EQ(closings, 2);
}

TEST_F(HomeJourney, APlayerAtTheTopOfTheRangeSeesTheTop) {
    // The largest int is shown as it is; a label that added one to the level would overflow here.
    constexpr int Top = std::numeric_limits<int>::max();
    Json::Map loop = LegendaryPlayer(3);
    loop["zorla_is_playing_legendary_loop"] = 1;
    loop["zorla_legendary_loop_level"] = Top;
    for (const auto& [prefs, label] :
         {std::pair{Json::Map{{"zorla_level", Top}}, "Level 2147483647"}, {loop, "Legendary 2147483647"}}) {
        StartAtHome(prefs);
        EXPECT_THAT(Texts(), Contains(label));
    }
}

TEST_F(HomeJourney, ALegendaryPlayerMayStayOrGoToTheNewLevels) {
    StartAtHome(LegendaryPlayer(3));
    EXPECT_THAT(Buttons(), Not(Contains("newLevelsButton")));
    // The button needs a win in this session, so it was missing above. Even with this win it stays
    // away until the saved one is gone.
    SectionManager::RegisterMainGameWinThisSession();
    // A win left behind on legendary level 3 is paid before the player may move away from it.
    Preferences::SetString(PlayerPrefsManager::LevelSaveKey, R"({"levelIndex":57,"isLevelWon":true})");
    Menu().OpenMenu();
    Wait(1);
    EXPECT_THAT(Buttons(), Not(Contains("newLevelsButton")));
    Preferences::DeleteKey(PlayerPrefsManager::LevelSaveKey);
    Menu().OpenMenu();

    // Declining leaves the player on legendary level 3 with the button still on offer, so it can
    // be tapped again. Confirming moves to level 41 and takes the button away.
    Tap("newLevelsButton");
    Tap("declineButton");
    WaitForText("Legendary 3");

    Tap("newLevelsButton");
    Tap("confirmButton");
    WaitForText("Level 41");
    Wait(1);
    EXPECT_THAT(Buttons(), Not(Contains("newLevelsButton")));
}

TEST_F(HomeJourney, PickingTheNewLevelsShowsThemAtOnceButAsksBeforeMoving) {
    Json::Map prefs = LegendaryPlayer(3);
    prefs["zorla_save_load_key"] = "{}";
    StartAtHome(prefs);
    Strings actions;
    Menu().OpenPopup<NewLevelsPopup>({.newlevelspopuptype = NEWLEVELSPOPUPTYPE::LEGENDARY,
                                      .newLevelsAction = Unbound([&actions] { actions.emplace_back("new"); }),
                                      .legendaryLevelsAction = Unbound([&actions] { actions.emplace_back("stay"); })});
    // Opening the popup is enough to drop the saved level; nothing has been tapped yet.
    EXPECT_TRUE(Pref("zorla_save_load_key").IsNull());

    Tap("newLevelsButton");
    Tap("declineButton");
    Wait(1);
    // The first tap runs the new-levels action before the question is answered, and declining runs
    // the other one to go back. The player's stored range is unchanged throughout.
    EXPECT_THAT(actions, ElementsAre("new", "stay"));
    EXPECT_TRUE(PlayerPrefsManager::IsPlayingLegendary());
}

} // namespace
} // namespace lanternook
