/*
 * Plays levels and checks what lies over the picture: buttons, counters, the heart, tutorial
 * balloons and popups. Game events are both a tool and a result here: tests fire them to create
 * situations such as a failed level, and record others in a shared list whose order they compare.
 * Subscriptions are made after the session has started and before the step under test. The waits
 * are chosen to fall just before or after a change on screen.
 */
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/foundation/events/announce.h"
#include "game/home/rocket/rocket_events.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/opening/level_start_zoom_interruption.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/events/timer_events.h"
#include "game/levels/model/level_info.h"
#include "journeys/level_journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The recorder keeps a plain pointer to the list in this fixture, so the events of one test end up
// together in the order in which they fire.
class Hud : public LevelJourney {
protected:
    /// Writes `name` in `heard` at every `Event`.
    template <class Event>
    void Note(std::string name) {
        // The name is copied into the callback, while the list is shared. An event that fires
        // twice leaves two entries, which is how the exact comparisons below catch repetitions.
        GlobalBus().Subscribe<Event>(Unbound([list = &heard, name] { list->push_back(name); }));
    }

    Strings heard;
};

TEST_F(Hud, ANewPlayersLevelStartsOnlyAfterItsOpening) {
    Start();
    Note<LevelStartedEvent>("started");
    Note<LevelStartAnimationFinishedEvent>("opened");
    // Waits for two entries of either kind, so the order is left for the comparison to judge.
    WaitUntil("the opening", [&] { return heard.size() >= 2; });
    EXPECT_THAT(heard, ElementsAre("opened", "started"));
}

TEST_F(Hud, TheOpeningZoomsWithinTheLimitsUnlessThePlayerTakesOver) {
    // The factor of 900 is far beyond what is allowed; the zoom has to end at 1.8 instead.
    Play({}, {{"level_start_zoom_factor", 900}});
    Ref<LevelInfo> level;
    GlobalBus().Subscribe<LevelCreatedEvent>(
        Unbound([&level](const LevelCreatedEventParameters& created) { level = created.levelInfo; }));

    // A retry makes a new level and plays the opening again. This is needed because the level that
    // Play started was created before the subscription above existed.
    Announce<LevelFailRetryEvent>();
    Wait(1.4);
    // Brackets the end of the opening: at 1.4 seconds the hint button is missing, and at 1.6 it is
    // there.
    EXPECT_THAT(Buttons(), Not(Contains("hintButton")));
    Wait(0.2);
    EXPECT_THAT(Buttons(), Contains("hintButton"));
    EXPECT_FLOAT_EQ(level->backgroundTransform->Scale().x, 1.8f);

    Announce<LevelFailRetryEvent>();
    Wait(0.9);
    // Interrupts 0.9 seconds into the opening. The scale must stay as it is from then on, and
    // being below 1.7 shows that the zoom was still short of its end at 1.8.
    LevelStartZoomInterruption::Interrupt();
    const Vec2 interruptedAt = level->backgroundTransform->Scale();
    WaitForState("IDLE");
    EXPECT_EQ(level->backgroundTransform->Scale(), interruptedAt);
    EXPECT_LT(interruptedAt.x, 1.7f);
}

TEST_F(Hud, AFindIsCountedWhenItsCatLandsAndPraiseOutlivesThePicture) {
    Play();
    // The look right after the find comes while the cat is still on its way, so the counter may
    // not show it yet. Two seconds later it has landed.
    FindCats(1);
    EXPECT_THAT(Texts(), Not(Contains(StartsWith("1/"))));
    Wait(2);
    EXPECT_THAT(Texts(), Contains(StartsWith("1/")));

    // The fifth find is praised, and so is the fifth of the next picture.
    FindCats(4);
    // The picture is replaced while the praise for the fifth find may still be showing. No
    // expectation follows: the test relies on the check at the end of every journey that the game
    // logged no errors.
    Announce<LevelFailRetryEvent>();
    WaitForState("IDLE");
    FindCats(5);
    Restart();
}

TEST_F(Hud, TheFirstWrongMoveIsExplainedAlsoAfterALevelHasEnded) {
    Play({{"zorla_tutorial_wrong_move", 0}});
    Note<WrongMoveTutorialClosedEvent>("closed");
    // Fails a level before the first wrong move, so that the explanation has to work in the
    // retried level too.
    GlobalBus().Fire<LevelFailedEvent>({});
    Tap("retryButton");
    WaitForState("IDLE");

    Miss();
    WaitForState("TUTORIAL_PANEL");
    Wait(1);
    EXPECT_THAT(Texts(), Contains(HasSubstr("costs a life")));
    EXPECT_THAT(Buttons(), Not(Contains("hintButton")));
    Tap("tapToContinueButton");
    WaitForState("IDLE");
    // A second wrong move brings no second explanation, so the list still holds a single "closed".
    Miss();
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_FALSE(TutorialManager::IsInGameTutorialPanelActive());
}

// The same tutorial event is announced in both situations; only the revival in between makes the
// balloon open.
TEST_F(Hud, BalloonsWaitWhileALevelIsFailedAndOpenAgainOnceItIsRevived) {
    Play();
    GlobalBus().Fire<LevelFailedEvent>({.failType = FailType::TIMER});
    Announce<RocketTutorialWillBeOpenedEvent>();
    EXPECT_FALSE(TutorialManager::IsInGameTutorialPanelActive());

    Announce<RevivedEvent>();
    Announce<RocketTutorialWillBeOpenedEvent>();
    EXPECT_TRUE(TutorialManager::IsInGameTutorialPanelActive());
}

TEST_F(Hud, TheEndOfALevelDismissesABalloonWithoutItsFollowUp) {
    Play();
    Note<RocketTutorialFinishedEvent>("finished");
    Announce<RocketTutorialWillBeOpenedEvent>();
    Tap("tapToContinueButton");
    // The balloon has been tapped, but its finished event has not fired yet. The failure comes in
    // between and must both remove the balloon and suppress that event.
    GlobalBus().Fire<LevelFailedEvent>({.failType = FailType::TIMER});
    Wait(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(TutorialManager::IsInGameTutorialPanelActive());
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Rockets"))));
}

TEST_F(Hud, TheScanButtonClosesItsOwnBalloonAndThenScans) {
    Play({{"background_scan_button_used", 0}});
    Note<OnBackgroundScanButtonClickedEvent>("scan");
    WaitForState("TUTORIAL_PANEL");
    Wait(1);
    // The usual way to dismiss a balloon is not offered, which leaves the scan button itself.
    EXPECT_THAT(Texts(), Not(Contains("Tap to continue")));
    Tap("backgroundScanButton");
    // The tap first closes the balloon. The scan event follows later and has arrived by the time
    // the level is idle again.
    EXPECT_THAT(heard, IsEmpty());
    WaitForState("IDLE");
    EXPECT_THAT(heard, ElementsAre("scan"));
}

TEST_F(Hud, TimeUpWaitsForAPaidVideoAndItsTimeIsClaimedOnce) {
    Play({}, Timed(3));
    Note<InGameTimerIncreaseEvent>("time");
    Note<RevivedEvent>("revived");
    // Whether the video is broken off or not available at all, the popup must stay and no time may
    // be given.
    for (const char* const unpaid : {"abandon", "unavailable"}) {
        Set({{"rewarded", unpaid}});
        Tap("watchButton");
        Wait(3);
        EXPECT_THAT(Popups(), ElementsAre("LevelTimeFailedPopup"));
    }

    Set({{"rewarded", "pay"}});
    Wait(20);
    Tap("watchButton");
    Tap("tapToContinueButton");
    // The button is gone immediately after the tap, so the reward cannot be claimed a second time.
    // The clock shows 30 seconds before the events fire, and then each fires once, time first.
    EXPECT_THAT(Buttons(), Not(Contains("tapToContinueButton")));
    WaitForText("00:30");
    EXPECT_THAT(heard, IsEmpty());
    Wait(5);
    EXPECT_THAT(heard, ElementsAre("time", "revived"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Hud, GivingUpOnTimeTakesTwoClosesAndStartsOver) {
    Play({}, Timed(4));
    Note<LevelFailRetryEvent>("retry");
    FindCats(2);
    // The first close leads to a last offer and does not retry yet; the second one does.
    Tap("closeButton");
    WaitForButton("lastWatchButton");
    EXPECT_THAT(Texts(), Contains(HasSubstr("(2)")));
    EXPECT_THAT(Buttons(), Not(Contains("retryButton")));
    EXPECT_THAT(heard, IsEmpty());

    Tap("closeButton");
    EXPECT_THAT(heard, ElementsAre("retry"));
    WaitForText("Time is up!");
}

TEST_F(Hud, OnlyAnAdminCanCheatAndOnlyOncePerPress) {
    Play();
    EXPECT_THAT(Buttons(), Not(Contains("cheatLevelCompleteButton")));

    // A second player in a folder of its own, so nothing stored by the first one carries over. The
    // admin preference is set, and the device id "tester" is one of the comma-separated ids in the
    // remote setting.
    Start({.playerFolder = Folder() / "admin",
           .prefs = PlayerAt(Level, {{"admin", 1}}),
           .remote = Json::Map{{"admin_idfa", "other,tester"}},
           .set = Json::Map{{"deviceId", "tester"}}});
    EnterLevel();
    Note<LevelCompleteCheatEvent>("cheat");
    Tap("cheatLevelCompleteButton");
    EXPECT_THAT(heard, ElementsAre("cheat"));
}

TEST_F(Hud, ADailyPictureOnAHardLevelWearsThePlainLookAndTheGoalStripLevelItsOwn) {
    const auto wears = [](std::string_view node, std::string_view sprite) {
        EXPECT_TRUE(Scene::Root().Find(node)->GetComponent<Image>().sprite == Sprite::Named(sprite))
            << node << " should wear " << sprite;
    };
    const Json::Map daily{{"is_active", true}, {"starting_level", 1}, {"life_count", 3}, {"duration", 240}};
    // The player is at level 2, so the second entry, "h-82", is the one being played.
    const Json::Map sections{{"1", Json::Map{{"section_id", 1}, {"levels", "81,h-82,83"}}}};
    // The two daily tutorials are marked as seen, so they do not get in the way of the taps.
    Start({.prefs =
               PlayerAt(2, {{"zorla_daily_game_level_start_tutorial", 1}, {"zorla_daily_game_progress_tutorial", 1}}),
           .remote = Json::Map{{"daily_puzzle_parameters", daily}, {"section_parameters", sections}}});

    EnterLevel();
    // The same two images are checked in the normal level and again in the daily picture, so the
    // second look shows that they were dressed anew.
    wears("inGameCatGoalBGImage", "hud/counter_cream");
    wears("levelFinishRibbonImage", "kit/ribbon_green");
    Tap("inGameSettingsButton");
    Tap("homeButton");
    Tap("dailyButton");
    Tap("playButton");
    WaitForState("IDLE");
    wears("inGameCatGoalBGImage", "hud/counter_aqua");
    wears("levelFinishRibbonImage", "kit/ribbon_red");
}

TEST_F(Hud, ADailyPictureCountsItsOwnLivesOnTheHeartEvenInTheFreeEarlyLevels) {
    const Json::Map daily{{"is_active", true}, {"starting_level", 2}, {"life_count", 5}, {"duration", 240}};
    Start({.prefs =
               PlayerAt(3, {{"zorla_daily_game_level_start_tutorial", 1}, {"zorla_daily_game_progress_tutorial", 1}}),
           .remote = Json::Map{{"daily_puzzle_parameters", daily}},
           .set = Json::Map{{"interstitial", "unavailable"}}});
    // Waiting for the start state first makes sure that the idle state which follows belongs to
    // the daily picture.
    const auto playDaily = [this] {
        Tap("dailyButton");
        Tap("playButton");
        WaitForState("LEVELSTART");
        WaitForState("IDLE");
    };

    playDaily();
    EXPECT_EQ(Heart(), "5");
    // Five lives less four leave "1" on the heart. One more miss fails the picture, and the retry
    // starts with five again.
    Miss(4);
    EXPECT_EQ(Heart(), "1");
    Miss();
    WaitForPopup("LevelFailedPopup");
    Tap("retryButton");
    WaitForState("IDLE");
    EXPECT_EQ(Heart(), "5");
    Tap("inGameSettingsButton");
    Tap("homeButton");

    // Time won as a reward spares a daily picture's lives while it lasts, and the heart shows how much is left, also
    // when it ran out while the game was away.
    UnlimitedLifeManager::SetUnlimitedLifeDuration(1);
    playDaily();
    EXPECT_THAT(Heart(), StartsWith("unlimited for 00:5"));
    // Six misses would use up five lives, so the absence of a popup shows that none were taken.
    Miss(6);
    SetFocus(false);
    // Two minutes away outlast the single minute that was won. On return the heart shows the
    // untouched five, and the next miss costs a life again.
    SetClock(WallClock::Now().AddMinutes(2));
    SetFocus(true);
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Heart(), "5");
    Miss();
    EXPECT_EQ(Heart(), "4");
}

TEST_F(Hud, TheFirstLevelsKeepTheirFreeLivesOnTheHeartWhenTimeWonRunsOut) {
    Start({.prefs = PlayerAt(3)});
    UnlimitedLifeManager::SetUnlimitedLifeDuration(1);
    EnterLevel();
    EXPECT_EQ(Heart(), "unlimited");
    // Lets the won minute run out. The free lives of an early level then still apply, so four
    // misses cost nothing.
    Wait(60);
    Miss(4);
    EXPECT_EQ(Heart(), "unlimited");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Hud, TheSettingsStopTheClockAndLeadHome) {
    Play({}, Timed(5));
    Tap("inGameSettingsButton");
    // Ten seconds is twice the time given to the level, so a clock that kept running would have
    // opened the time-up popup over the settings.
    Wait(10);
    EXPECT_THAT(Popups(), ElementsAre("SettingsPopup"));
    Tap("homeButton");
    EnterLevel();
    WaitForPopup("LevelTimeFailedPopup");
}

TEST_F(Hud, GoingHomeAsALevelEndsLeavesNoPanelOverTheNext) {
    // Only the shortest linger leaves the game before the last cat lands in the strip.
    for (const auto& [lingering, hasLanded] : {std::pair{0.0, false}, {2.2, true}, {7.0, true}}) {
        // Each round starts again at level 5 with no saved level, so what one round leaves behind
        // cannot affect the next.
        Start({.prefs = PlayerAt(5, {{"zorla_save_load_key", nullptr}})});
        EnterLevel();
        FindCats();
        // Sent directly, because Tap first watches the button for at least a tenth of a second,
        // and the round with no linger needs the earliest moment.
        Do("tap", {{"button", "inGameSettingsButton"}});
        Wait(lingering);
        Tap("homeButton");
        // Long enough for a late panel to appear over the home screen. The level is 6 if the last
        // cat had landed, and still 5 if not.
        Wait(10);
        EXPECT_THAT(Popups(), testing::IsEmpty());
        EXPECT_EQ(Pref("zorla_level"), hasLanded ? 6 : 5) << lingering;
        EnterLevel();
        if (!hasLanded) {
            // The win that was left behind is paid on the way back in, and its panel leads on.
            Tap("levelEndNextButton");
            WaitUntil("the next picture", [this] { return CountCats("found") == 0; });
        }
        WaitForButton("hintButton");
    }
}

TEST_F(Hud, AnEmptyHintButtonOpensTheShopWhenThatIsOn) {
    Play({{"zorla_hint", 0}}, {{"hint_popup_ingame_rewarded_parameters",
                                Json::Map{{"hint_popup_is_active", true}, {"hint_popup_product1_amount", 5}}}});
    Note<GamePauseEvent>("pause");
    Note<GameContinueEvent>("continue");
    Tap("hintButton");
    WaitForPopup("HintPopup");
    Tap("closeButton");
    Wait(1);
    // The shop pauses the game once when it opens and continues it once after it closes.
    EXPECT_THAT(heard, ElementsAre("pause", "continue"));
}

} // namespace
} // namespace lanternook
