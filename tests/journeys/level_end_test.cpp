/*
 * Plays levels to their last cat and through what follows, then checks the stored preferences, the
 * reported analytics, the popups and the live buttons. A win is stored only some time after the
 * last cat is found, so several tests stop the game, leave the level or take its picture away in
 * that gap and expect the win to be paid once. Reports are consumed as they are read, so a test
 * that restarts the game joins the portions it took before and after. The fixture's helpers reach
 * a first win from a fresh start and later ones from the level-end panel.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/foundation/events/event_bus.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class LevelEndJourney : public Journey {
protected:
    // Returns once the cats are found, when the win itself may not be stored yet, so callers first
    // wait for a popup, button or preference. Interstitials are unavailable here, so the steps
    // that follow need not reckon with one. Entries in `prefs` go on top of those of PlayerAt.
    void Win(int level, const Json::Map& remote = {}, const Json::Map& prefs = {}) {
        Start({.prefs = PlayerAt(level, prefs), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
        EnterLevel();
        FindCats();
    }

    // Needs the level's end on screen, since it begins by tapping the button that leads on. After
    // the last normal level that is the popup's `letsGoButton` instead of the panel's own.
    void WinNext(std::string_view button = "levelEndNextButton") {
        Tap(button);
        // The finished picture still counts its found cats, so a count of zero tells that another
        // has taken its place. Only then does the wait for IDLE speak of the new level.
        WaitUntil("the next picture", [this] { return CountCats("found") == 0; });
        WaitForState("IDLE");
        FindCats();
    }

    /// The analytics events about levels and stock, each as its name and the parameters that tell it apart.
    Strings TakeReports() {
        Strings reports;
        for (const Json& call : TakeCalls("analytics")) {
            std::string report = call["name"].AsString();
            // Everything but the level events and the currency changes is dropped, which lets a
            // test list the complete result with ElementsAre.
            if (!report.starts_with("level_") && report != "currency_changed")
                continue;
            // The order of these names fixes the order of the words, and a parameter that an event
            // lacks is skipped. A start thus reads "level_started 2", a win "level_completed 2 1
            // False", and a gain of 3 that brings the stock to 7 "currency_changed 3 7 LEVELEND".
            for (const char* const name : {"level", "status", "isLegendary", "change", "amount", "source"})
                if (const Json* const value = call["params"].Members().Find(name))
                    report += " " + value->AsString();
            reports.push_back(report);
        }
        return reports;
    }

    /// The levels that the player's analytics profile was given, in turn.
    Strings TakeProfileLevels() {
        Strings levels;
        // User properties are a different kind of call from analytics, so taking these leaves the
        // calls for TakeReports in place.
        for (const Json& call : TakeCalls("user_property"))
            if (call["name"].AsString() == "player_level_order")
                levels.push_back(call["params"]["value"].AsString());
        return levels;
    }
};

TEST_F(LevelEndJourney, FromHomeThroughTheRatingPromptASectionsCatAndAReward) {
    Win(2);
    WaitForPopup("RateUsPopup");
    // Read while the popup is still open: being shown is what counts, whatever the player answers.
    // The reviewed flag is looked at only after the confirmation.
    EXPECT_EQ(Pref("zorla_rateus_shown_count"), 1);
    Tap("starButton5");
    Tap("confirmButton");
    WaitForButton("levelEndNextButton");
    EXPECT_EQ(Pref("zorla_rateus_reviewed"), 1);
    EXPECT_EQ(TakeCalls("review").size(), 1);
    // The first fraction counts within the section and starts again at "0/3" after level 3; the
    // second runs on to "4/4" after level 4, where the reward is due.
    EXPECT_THAT(Texts(), IsSupersetOf({"2/3", "2/4", "Level 3"}));

    WinNext();
    WaitForButton("levelCompleteTapToClaimButton");
    // Five seconds give the sequence ample time to move on by itself, so finding the claim button
    // as the only one afterwards shows that it really holds.
    Wait(5);
    EXPECT_THAT(Buttons(), ElementsAre("levelCompleteTapToClaimButton")) << "the sequence waits for the tap";
    Tap("levelCompleteTapToClaimButton");
    WaitForButton("levelEndNextButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"Clover", "0/3", "3/4", "Level 4"}));
    EXPECT_EQ(Pref("zorla_collection_button_indicator"), 1);
    EXPECT_EQ(Pref("zorla_cat_collection_button_indicator_0"), 1) << "Marzipan is new in the album";
    EXPECT_EQ(Pref("zorla_collection_reward_progress"), 1);

    WinNext();
    WaitForButton("closeButton");
    EXPECT_THAT(Popups(), ElementsAre("RewardClaimPopup"));
    EXPECT_THAT(Buttons(), Not(Contains("rewardedVideoButton"))) << "the first reward is never doubled";
    Tap("closeButton");
    WaitForButton("levelEndNextButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"1/3", "4/4", "Level 5"}));
    EXPECT_EQ(Pref("zorla_level"), 5);
    EXPECT_EQ(Pref("zorla_hint"), 7);
    // The stored level is already 5, but level 5 is not started until the next button is pressed,
    // so the last start on record is still that of level 4.
    EXPECT_EQ(Pref("level_started_event_level"), 4);
    EXPECT_TRUE(Pref("zorla_levelprogress_data_key").IsNull()) << "a reported level's statistics are let go";
    // Nothing was taken earlier in this test, so the list covers all three levels. It fixes one
    // start and one completion for each, and the reward of level 4 before that level's completion.
    EXPECT_THAT(TakeReports(), ElementsAre("level_started 2", "level_completed 2 1 False", "level_started 3",
                                           "level_completed 3 1 False", "level_started 4",
                                           "currency_changed 3 7 LEVELEND", "level_completed 4 1 False"));
    // Each win passes on the level that comes next, so winning 2, 3 and 4 gives 3, 4 and 5.
    EXPECT_THAT(TakeProfileLevels(), ElementsAre("3", "4", "5"));
}

TEST_F(LevelEndJourney, AWinOutlivesAKillOrAQuitWhileTheLastCatFlies) {
    // What must come out the same however the game was stopped, down to the order of the reports
    // and the content of the save.
    struct Outcome {
        Strings reports;
        Json level, hints, save;
    };
    std::optional<Outcome> uninterrupted;
    // "none" has to stay first: its round fills `uninterrupted`, which the other two are compared
    // with.
    for (const std::string stop : {"none", "kill", "quit"}) {
        SCOPED_TRACE("stop: " + stop);
        // Each round plays on in the same folder, so what it counts is set again.
        Win(8, {}, {{"zorla_hint", 4}});
        // Guards the premise of the round. Were the win stored by now, the stop below would no
        // longer fall between the last find and the payment, so the test ends here instead of
        // passing for nothing.
        ASSERT_EQ(Pref("zorla_level"), 8) << "the last cat is still on its way";
        // The reports come in three portions: up to the stop, up to the stored win, and after the
        // further restart. Joined, they show a report that is lost or doubled on either side of a
        // stop.
        Strings reports = TakeReports();
        if (stop != "none") {
            stop == "kill" ? KillAndRestart() : Restart();
            // The next start goes straight into the level, without a tap on play, and on to its reward.
            WaitForPopup("RewardClaimPopup");
        }
        Wait(3);
        EXPECT_EQ(Pref("zorla_level"), 9) << "the win is in";
        std::ranges::move(TakeReports(), std::back_inserter(reports));
        // Stopping again once the win is in neither takes it back nor gives it twice.
        KillAndRestart();
        // Entering the next level belongs to each round, so its start is among the reports and its
        // fresh state in the save that are compared.
        EnterLevel();
        EXPECT_EQ(CountCats("found"), 0) << "the next level starts afresh";
        std::ranges::move(TakeReports(), std::back_inserter(reports));

        const Outcome outcome{reports, Pref("zorla_level"), Pref("zorla_hint"), Pref("zorla_save_load_key")};
        if (!uninterrupted) {
            EXPECT_THAT(outcome.reports, IsSupersetOf({"currency_changed 3 7 LEVELEND", "level_completed 8 1 False"}));
            uninterrupted = outcome;
            continue;
        }
        EXPECT_EQ(outcome.reports, uninterrupted->reports);
        EXPECT_EQ(outcome.level, uninterrupted->level);
        EXPECT_EQ(outcome.hints, uninterrupted->hints);
        EXPECT_EQ(outcome.save, uninterrupted->save);
    }
}

TEST_F(LevelEndJourney, AnOwedWinIsPaidAtTheNextStartBeforeTheHomeScreenCanDropIt) {
    // Only a level with every cat found is owed: one left half played waits at home for the play button as ever.
    for (const auto& [found, isOwed] : {std::pair{std::optional<int>{}, true}, {std::optional<int>{3}, false}}) {
        SCOPED_TRACE(isOwed ? "every cat found" : "three cats found");
        // The null save and the count of 4 hints replace what the round before left in the folder.
        // From 4 hints, a reward of 3 paid once gives 7, and paid twice would give 10.
        Start({.prefs = PlayerAt(8, {{"zorla_save_load_key", nullptr}, {"zorla_hint", 4}}),
               .set = Json::Map{{"interstitial", "unavailable"}}});
        EnterLevel();
        FindCats(found);
        // Drops what was reported before the kill, so the reward and the completion expected below
        // must have been reported after it.
        TakeReports();
        KillAndRestart();
        if (!isOwed) {
            WaitForButton("playButton");
            // Leaves time for a win that is not owed to be paid by mistake before the level is
            // checked.
            Wait(3);
            EXPECT_EQ(Pref("zorla_level"), 8);
            EXPECT_EQ(CountCats("found"), 0) << "no level is shown";
            EnterLevel();
            EXPECT_EQ(CountCats("found"), 3) << "the level resumes";
            continue;
        }
        // No tap on play: the start goes straight into the level, which is completed as soon as it has opened.
        WaitForPopup("RewardClaimPopup");
        EXPECT_EQ(Pref("zorla_level"), 9);
        EXPECT_EQ(Pref("zorla_hint"), 7) << "the level's reward is paid";
        EXPECT_THAT(TakeReports(), IsSupersetOf({"currency_changed 3 7 LEVELEND", "level_completed 8 1 False"}));
        Tap("closeButton");
        Tap("levelEndNextButton");
        WaitUntil("the next picture", [this] { return CountCats("found") == 0; });
        // The next level has been opened by now, so a second payment on the way into it would show
        // here as level 10.
        EXPECT_EQ(Pref("zorla_level"), 9) << "the win is paid once";
    }
}

TEST_F(LevelEndJourney, AWinLeftBehindAtHomeOutlivesANewLanguage) {
    // Another language makes the scene again and gives up the running level; a won one is no longer running.
    Start({.prefs = PlayerAt(8, {{"zorla_save_load_key", nullptr}, {"zorla_hint", 4}}),
           .set = Json::Map{{"interstitial", "unavailable"}}});
    EnterLevel();
    FindCats();
    // Sent as a bare command because Tap first waits for the button to come to rest, and the win
    // could be stored in that time. The player has to leave while it is still owed.
    Do("tap", {{"button", "inGameSettingsButton"}});
    Tap("homeButton");
    Tap("settingsButton");
    Tap("languageButton");
    Tap("languageFrenchButton");
    Tap("languageChangeButton");
    WaitForPopup("RewardClaimPopup");
    EXPECT_EQ(Pref("zorla_level"), 9);
    EXPECT_EQ(Pref("zorla_hint"), 7) << "the level's reward is paid";
    EXPECT_EQ(Pref("zorla_selected_language"), "French");
}

TEST_F(LevelEndJourney, AnOwedWinIsPaidWhicheverPictureTheLevelOrderGivesIt) {
    // The fetched order puts a downloaded picture at level 6, and the built-in order a shipped one with other cats.
    Json::Map sections;
    // Section 1 holds three levels and section 2 three more, so level 6 is the third entry of
    // section 2: picture 29. That is the id expected of the win below.
    for (const auto& [order, levels] : std::vector<std::pair<std::string, std::string>>{{"1", "81,82,83"},
                                                                                        {"2", "10,9,29"},
                                                                                        {"3", "56,57,60,58"},
                                                                                        {"4", "34,32,35,31,33"},
                                                                                        {"5", "6,28,26,30,27"},
                                                                                        {"6", "15,13,11,12,h-14"}})
        sections[order] = Json::Map{{"section_id", std::stoi(order)}, {"levels", levels}};
    // The next start hears the fetched order late, or never.
    for (const std::string fetch : {"ok", "fail"}) {
        SCOPED_TRACE("fetch at the next start: " + fetch);
        Start({.prefs = PlayerAt(6, {{"zorla_save_load_key", nullptr}}),
               .remote = Json::Map{{"section_parameters", sections}},
               .set = Json::Map{{"interstitial", "unavailable"}, {"fetch", "ok"}}});
        EnterLevel();
        FindCats();
        TakeReports();
        // The setting lasts through a restart, so made here it governs the fetch of the next
        // start, while the first start was given its order with "ok".
        Set({{"fetch", fetch}});
        KillAndRestart();
        const auto wonIn = std::make_shared<std::vector<int>>();
        // Subscribed after the restart, since a subscription does not outlive one, and before the
        // wait that runs the frames in which the win is paid. The handler holds its own share of
        // the list, which therefore lives as long as either needs it.
        GlobalBus().Subscribe<LevelCompleteEvent>(
            Unbound([wonIn](const LevelCompleteEventParameters& won) { wonIn->push_back(won.levelId); }));
        WaitUntil("the owed win", [this] { return Pref("zorla_level") == 7; });
        Wait(3);
        EXPECT_THAT(*wonIn, ElementsAre(29)) << "the win is paid in the picture it was found in";
        EXPECT_TRUE(Pref("zorla_save_load_key").IsNull()) << "the next level starts afresh";
        // Taken before the second restart and joined with what follows it, so the count of exactly
        // one at the end spans both starts.
        Strings reports = TakeReports();

        // A new language makes the scene again and so throws the save away; the win is neither lost nor paid twice.
        Restart();
        Tap("settingsButton");
        Tap("languageButton");
        Tap("languageFrenchButton");
        Tap("languageChangeButton");
        WaitUntil("the new language", [this] { return Pref("zorla_selected_language") == "French"; });
        Wait(3);
        EXPECT_EQ(Pref("zorla_level"), 7);
        std::ranges::move(TakeReports(), std::back_inserter(reports));
        EXPECT_EQ(std::ranges::count(reports, "level_completed 6 1 False"), 1) << testing::PrintToString(reports);
    }
}

TEST_F(LevelEndJourney, AWinLeftBehindAtHomeOutlivesItsPictureGoingAsThePlayButtonLeadsIn) {
    Start({.prefs = PlayerAt(8, {{"zorla_save_load_key", nullptr}, {"zorla_hint", 4}}),
           .set = Json::Map{{"interstitial", "unavailable"}}});
    EnterLevel();
    FindCats();
    // A bare command again, so that the player is out of the level before the win is stored.
    Do("tap", {{"button", "inGameSettingsButton"}});
    Tap("homeButton");
    Tap("playButton");
    // The picture is let go while the home screen closes, as when a new level order arrives then.
    AddressableManager::ReleaseAsset(SectionManager::GetLevelIdString(8));
    WaitForPopup("RewardClaimPopup");
    EXPECT_EQ(Pref("zorla_level"), 9);
    EXPECT_EQ(Pref("zorla_hint"), 7) << "the level's reward is paid";
}

// No level is played here: the save itself says that the level is won. Its index counts from zero,
// so 79 belongs to the player's level 80.
TEST_F(LevelEndJourney, AWinOwedAsTheFetchedOrderEndsTheNewLevelSystemIsPaidBeforeThePlayerIsMoved) {
    // The new level system counted on past the last normal level, and the fetched order no longer has it.
    Start({.prefs = PlayerAt(80, {{"zorla_new_level_system_played", 1},
                                  {"zorla_save_load_key", R"({"levelIndex":79,"isLevelWon":true})"}}),
           .set = Json::Map{{"interstitial", "unavailable"}}});
    WaitUntil("the owed win", [this] { return Pref("zorla_level") == 81; });
    EXPECT_THAT(TakeReports(), Contains("level_completed 80 1 False"));
    // Clears whatever the level's end puts in the way, in up to five rounds of two seconds, until
    // the next button is live. Should it never be, the Tap after the loop ends the test.
    for (int tap = 0; tap < 5 && !testing::Value(Buttons(), Contains("levelEndNextButton")); ++tap) {
        for (const char* const button : {"levelCompleteTapToClaimButton", "closeButton"})
            if (testing::Value(Buttons(), Contains(button)))
                Tap(button);
        Wait(2);
    }
    EXPECT_EQ(Pref("zorla_level"), 81) << "the level's end is shown as after any win";
    Tap("levelEndNextButton");
    WaitForState("IDLE");
    // Level 55 is the last normal one, so 54 lies within the range. The move waits for the next
    // button: until then the stored level is still the 81 that the win gave.
    EXPECT_EQ(Pref("zorla_level"), 54) << "then the player is moved back within the normal levels";
    EXPECT_EQ(Pref("zorla_new_level_system_played"), 0);
}

TEST_F(LevelEndJourney, TheLastNormalLevelLeadsIntoTheLegendaryOnes) {
    Win(55);
    Tap("levelCompleteTapToClaimButton");
    WaitForPopup("AllLevelsFinishedPopup");
    EXPECT_THAT(Texts(), Contains("Legendary 1"));
    EXPECT_EQ(Pref("zorla_level"), 56);
    EXPECT_EQ(Pref("zorla_is_playing_legendary"), 1);

    WinNext("letsGoButton");
    WaitForButton("levelEndNextButton");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Texts(), Contains("Legendary 2"));
    // Legendary wins are counted under a key of their own, so the normal level stays at 56 while
    // the legendary one goes from 1 to 2.
    EXPECT_EQ(Pref("zorla_level"), 56);
    EXPECT_EQ(Pref("zorla_legendary_level"), 2);
    EXPECT_THAT(TakeReports(), Contains("level_completed 56 1 True"));
}

TEST_F(LevelEndJourney, TheRocketIntroductionComesBeforeTheLaterPopups) {
    Win(55, {{"rocket_parameters", Json::Map{{"is_active", true}, {"start_level", 5}, {"gift_amount", 5}}}});
    Tap("levelCompleteTapToClaimButton");
    WaitForPopup("RocketIntroductionPopup");
    EXPECT_THAT(Popups(), ElementsAre("RocketIntroductionPopup"));
    // Given as it is offered, so closing the popup still leaves them.
    EXPECT_EQ(Pref("zorla_rocket"), 5);
    EXPECT_EQ(Pref("zorla_rocket_introduction"), 1);
    Tap("closeButton");
    Wait(3);
    // The reward had to wait for the introduction to close, and the unchanged 5 rockets below show
    // that closing it gives no second gift.
    EXPECT_THAT(Popups(), ElementsAre("RewardClaimPopup"));
    EXPECT_EQ(Pref("zorla_rocket"), 5);
}

TEST_F(LevelEndJourney, OnlyAVideoThatPaysDoublesTheReward) {
    Win(8);
    Set({{"rewarded", "abandon"}});
    Tap("rewardedVideoButton");
    Wait(3);
    EXPECT_THAT(Popups(), ElementsAre("RewardClaimPopup"));
    // The plain reward is stored before the player chooses, so an abandoned video takes nothing
    // away and leaves the offer open. The video that pays adds another 3 to these 7, reported as
    // 10 under its own source.
    EXPECT_EQ(Pref("zorla_hint"), 7);

    Set({{"rewarded", "pay"}});
    Tap("rewardedVideoButton");
    WaitForButton("levelEndNextButton");
    EXPECT_THAT(TakeReports(), Contains("currency_changed 3 10 LEVELEND_RWD"));
}

TEST_F(LevelEndJourney, ThePanelIsLockedUntilTheBarIsFull) {
    Win(5);
    // The text is there before the panel takes taps, which makes this the moment to find the
    // settings button locked. The Tap that follows waits until the button can be reached, and so
    // passes only if the lock is lifted.
    WaitForText("Level 6");
    EXPECT_THAT(Buttons(), Not(Contains("levelEndSettingsButton")));
    Tap("levelEndSettingsButton");
    WaitForPopup("SettingsPopup");
}

TEST_F(LevelEndJourney, ANextLevelThatCannotBeFetchedLeavesThePanelToTryAgain) {
    Start({.prefs = PlayerAt(15), .set = Json::Map{{"interstitial", "unavailable"}, {"network", false}}});
    EnterLevel();
    FindCats();
    Tap("levelCompleteTapToClaimButton");
    Tap("levelEndNextButton");
    WaitForPopup("NoConnectionPopup");
    Tap("confirmButton");
    WaitForButton("levelEndNextButton");
    // The win is kept although the next picture could not be fetched; only the way on is blocked.
    // WinNext then presses the same button once the network is back.
    EXPECT_EQ(Pref("zorla_level"), 16);

    Set({{"network", true}});
    WinNext();
    WaitForButton("levelEndNextButton");
    EXPECT_EQ(Pref("zorla_level"), 17);
}

TEST_F(LevelEndJourney, ABalloonLeavesOnlyItsOwnButtonLiveAndCanBeShownAgain) {
    Win(5);
    WaitForButton("levelEndNextButton");
    const auto& panel = Scene::Root().Find("levelEndPanel")->GetComponent<LevelEndPanel>();
    for (const char* const button : {"levelEndCollectionButton", "levelEndSettingsButton"}) {
        Node& lifted = *panel.GetNode().Find(button);
        panel.levelEndTutorial->Open(lifted, "dailyTaskTutorialKey");
        Wait(0.2);
        // Opened again 0.2 seconds after the first time, on the same button. One tap must still
        // close it and leave nothing over for the next round of the loop.
        panel.levelEndTutorial->Open(lifted, "dailyTaskTutorialKey");
        Wait(1.5);
        EXPECT_THAT(Buttons(), testing::UnorderedElementsAre(button, "levelEndDailyTutorialTapToContinueButton"));
        Tap("levelEndDailyTutorialTapToContinueButton");
        WaitForButton("levelEndNextButton");
        // The button is raised above the rest by a canvas and a raycaster of its own. Both must go
        // with the balloon, or the button would stay in front of whatever opens later.
        EXPECT_EQ(lifted.FindComponent<Canvas>(), nullptr) << button << " stays above everything";
        EXPECT_EQ(lifted.FindComponent<Raycaster>(), nullptr);
    }
}

} // namespace
} // namespace lanternook
