/*
 * Plays the daily picture game end to end through its buttons and checks what the player sees and
 * what is stored. Each test first calls `StartWith`, which launches a level 4 player with the
 * daily game switched on, then taps through home or the level end into a picture. From there a
 * test finds the cats, lets the clock run out or misses on purpose, and reads the outcome from
 * popups, texts, stored values and recorded calls. Short durations are how the tests force a loss
 * by time.
 */
#include "engine/scene/scene.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class DailyGameJourney : public Journey {
protected:
    /// A player at level 4, whose daily pictures last `seconds` and have two lives.
    void StartWith(const Json::Map& morePrefs, Json::Map remote = {}, int seconds = 240) {
        // Both lessons count as seen by default, so no balloon stands between a tap and the
        // picture. `morePrefs` is applied afterwards and wins, which is how a test brings a lesson
        // back with 0.
        Json::Map prefs{{"zorla_daily_game_level_start_tutorial", 1}, {"zorla_daily_game_progress_tutorial", 1}};
        for (const auto& [key, value] : morePrefs)
            prefs[key] = value;
        // This replaces any `daily_puzzle_parameters` a test passes in; its other remote values
        // are kept. Change the duration through `seconds` instead.
        remote["daily_puzzle_parameters"] =
            Json::Map{{"is_active", true},       {"starting_level", 4}, {"life_count", 2},
                      {"is_timer_active", true}, {"duration", seconds}, {"extra_gained_duration", 45}};
        Start({.prefs = PlayerAt(4, prefs), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
    }

    // A reward track with steps at 1 and 2 solved pictures. The first step pays 3 hints, the
    // second 5 hints and one `R`.
    static Json::Map WithTrack() {
        return {
            {"daily_game_progress_parameter", Json::Map{{"is_active", true}, {"reward_progress", "1-H|3,2-H|5+R|1"}}}};
    }

    void Play(std::string_view button = "dailyButton") {
        Tap(button);
        Tap("playButton");
        // Waiting for LEVELSTART first ensures that the IDLE that follows belongs to the new
        // picture, not to a state the game was already in.
        WaitForState("LEVELSTART");
        WaitForState("IDLE");
    }

    // Read from the stored value, so it shows what was really paid. Tests that expect exact totals
    // store 0 first.
    int Hints() { return Pref("zorla_hint").AsInt(); }
};

TEST_F(DailyGameJourney, TodaysPictureIsSolvedFromHomeAndPaysDoubleForAVideo) {
    StartWith({{"zorla_hint", 0}, {"zorla_daily_game_level_start_tutorial", 0}});
    Tap("dailyButton");
    Tap("playButton");
    Tap("tapToContinueButton");
    WaitForState("IDLE");
    EXPECT_EQ(Pref("zorla_daily_game_level_start_tutorial"), 1);
    EXPECT_THAT(Texts(), Contains("04:00")) << "the clock waits for the balloon and the countdown";

    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
    // The 2 hints are already stored when the popup opens. An abandoned video leaves them at 2,
    // and a paid one adds 2 more, making 4.
    EXPECT_EQ(Hints(), 2);
    Set({{"rewarded", "abandon"}});
    Tap("rewardedVideoButton");
    Wait(2);
    EXPECT_EQ(Hints(), 2);
    Set({{"rewarded", "pay"}});
    Tap("rewardedVideoButton");
    WaitForText("Solved");
    EXPECT_EQ(Hints(), 4);
    EXPECT_EQ(Pref("zorla_dailylevel_completed_count"), 1);
    // A solved daily picture counts in its own total and does not move the player on in the normal
    // levels.
    EXPECT_EQ(Pref("zorla_level"), 4);

    Tap("dailyButton");
    WaitForText("Continue");
    // The time left until the next picture, matched only to the tens of minutes because the run
    // itself takes time. Moving the clock to midnight ends the wait.
    EXPECT_THAT(Texts(), Contains(HasSubstr("11:5")));
    SetClock(DateTime(2025, 3, 8, 0));
    WaitForText("Play");
    Tap("playButton");
    WaitForState("IDLE");
    EXPECT_EQ(Pref("zorla_daily_game_index"), 1);
}

TEST_F(DailyGameJourney, FromHomeThePictureStartsAtOnceAndTheHomeSlidesInAgainAfterIt) {
    StartWith({});
    Tap("dailyButton");
    Tap("playButton");
    Wait(0.1);
    EXPECT_EQ(See()["state"], "LEVELSTART") << "the home screen does not close first";
    WaitForState("IDLE");

    FindCats();
    std::vector<float> heights;
    // Gathers 30 heights, counting only polls where the button is active. A first height above the
    // last shows it moved down into place; two equal ones at the end show it has come to rest.
    WaitUntil("the album button's way in", [&] {
        const Node* const album = Scene::Root().Find("collectionButton");
        if (album && album->IsActiveInHierarchy())
            heights.push_back(album->AnchoredPosition().y);
        return heights.size() == 30;
    });
    EXPECT_GT(heights.front(), heights.back());
    EXPECT_EQ(heights.back(), heights[heights.size() - 2]);
}

TEST_F(DailyGameJourney, TheLevelEndSwitchesToTheDailyGameAndBack) {
    StartWith({}, WithTrack());
    EnterLevel();
    FindCats();
    Tap("closeButton");
    Play("levelEndDailyButton");
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
    Tap("closeButton");
    WaitForText("Claim");
    EXPECT_EQ(Pref("zorla_daily_game_previous_reward_progress"), 1);

    Tap("levelEndNextButton");
    WaitForState("LEVELSTART");
    WaitForState("IDLE");
    FindCats();
    // Two normal wins take the player from 4 to 6. The daily picture solved between them adds
    // nothing to the level.
    WaitUntil("the normal level's win", [this] { return Pref("zorla_level") == 6; });
    EXPECT_EQ(Pref("zorla_dailylevel_completed_count"), 1);
}

TEST_F(DailyGameJourney, AfterGivingUpAndPlayingAgainOneTapOnTheHintOfferAsksForOneVideo) {
    Json::Map remote;
    remote["hint_popup_ingame_rewarded_parameters"] = Json::Map{{"in_game_rewarded_is_active", true},
                                                                {"in_game_rewarded_is_active_in_daily", true},
                                                                {"in_game_rewarded_level_start_chance", 100},
                                                                {"in_game_rewarded_leave_time", 60}};
    remote["ingame_rewarded_type_parameter"] = Json::Map{{"in_game_rewarded_type", 4}};
    StartWith({}, remote, 8);
    EnterLevel();
    FindCats();
    Tap("closeButton");
    Play("levelEndDailyButton");
    WaitForPopup("DailyFailPopup");
    Tap("closeButton");
    WaitForButton("lastWatchButton");
    Tap("closeButton");

    Play("levelEndDailyButton");
    const int hints = Hints();
    // Empties the recorded calls, so the count below covers only what the one tap on the offer
    // causes, not the requests of the earlier attempt.
    TakeCallNames("analytics");
    Tap("inGameRewardedButton");
    WaitForState("INGAME_REWARDED_CLAIM");
    WaitForState("IDLE");
    EXPECT_EQ(std::ranges::count(TakeCallNames("analytics"), "rewarded_request"), 1);
    EXPECT_EQ(Hints(), hints + 1);
}

TEST_F(DailyGameJourney, ExtraTimeComesOnlyWithAPaidVideo) {
    StartWith({}, WithTrack(), 3);
    Play();
    WaitForPopup("DailyProgressFailPopup");
    Set({{"rewarded", "abandon"}});
    Tap("watchButton");
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("DailyProgressFailPopup"));

    Set({{"rewarded", "pay"}});
    Tap("watchButton");
    Tap("tapToContinueButton");
    // The 3 seconds are used up, so the paid video's 45 are all there is. Seeing 44 proves that
    // the clock runs again.
    WaitForText("00:44");
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
}

TEST_F(DailyGameJourney, ARetryForgetsItsCatsAndGivingUpPaysNothing) {
    StartWith({{"zorla_hint", 0}}, {}, 5);
    Play();
    FindCats(1);
    WaitForPopup("DailyFailPopup");
    Tap("retryButton");
    WaitForState("LEVELSTART");
    // No cat is found on the second attempt, so the (0) below would read 1 if the retry had kept
    // the first attempt's cat.
    WaitForPopup("DailyFailPopup");
    Tap("closeButton");
    WaitForButton("lastWatchButton");
    EXPECT_THAT(Texts(), Contains(HasSubstr("(0)")));

    Tap("closeButton");
    WaitForButton("dailyButton");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Texts(), Not(Contains("Solved")));
    EXPECT_EQ(Hints(), 0);
}

TEST_F(DailyGameJourney, LivesRunOutEvenInTheFreeEarlyLevelsAndAVideoRestoresThem) {
    Json::Map remote = WithTrack();
    // Level 4 lies within the range of unlimited lives, yet two misses must still use up the daily
    // game's own two lives.
    remote["unlimited_life_until_level_parameter"] = 10;
    StartWith({{"zorla_daily_game_reward_progress", 1}}, remote);
    Play();
    FindCats(1);
    Wait(1);
    Miss(2);
    WaitForButton("watchAdButton");
    EXPECT_THAT(Popups(), ElementsAre("LevelDailyProgressFailedPopup"));
    EXPECT_THAT(Buttons(), Not(Contains("claimButton")));

    Tap("watchAdButton");
    WaitUntil("the level to go on", [this] { return Popups().empty(); });
    // The video resumes the same attempt: the cat found before the loss is still found.
    EXPECT_EQ(CountCats("found"), 1);
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
}

TEST_F(DailyGameJourney, TheLastClaimStartsTheTrackAnewWithWhatIsLeftOver) {
    StartWith({{"zorla_hint", 0}, {"zorla_daily_game_reward_progress", 3}, {"zorla_daily_game_progress_tutorial", 0}},
              WithTrack());
    Tap("dailyButton");
    Tap("tutorialButton");
    Tap("claimButton");
    EXPECT_EQ(Hints(), 3);
    EXPECT_EQ(Pref("zorla_daily_game_reward_claimed_0"), 1);

    Tap("claimButton");
    WaitForPopup("GiftBoxRewardClaimPopup");
    EXPECT_EQ(Hints(), 8);
    // Progress 3 less the 2 the whole track needs leaves 1. The claimed mark of the first step is
    // cleared too, so the leftover can earn it again.
    EXPECT_EQ(Pref("zorla_daily_game_reward_progress"), 1);
    EXPECT_EQ(Pref("zorla_daily_game_previous_reward_progress"), 1);
    EXPECT_EQ(Pref("zorla_daily_game_reward_claimed_0"), 0);
}

TEST_F(DailyGameJourney, ALaterDaysPictureIsDownloaded) {
    StartWith({{"zorla_daily_game_index", 6}, {"zorla_daily_game_play_count", 1}});
    Set({{"network", false}});
    Tap("dailyButton");
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
    Tap("confirmButton");

    Set({{"network", true}});
    Play();
    // The failed try must not use up an index: from 6, both tries aim at picture 7, and an 8 here
    // would mean one was lost.
    EXPECT_EQ(Pref("zorla_daily_game_index"), 7) << "the second try does not skip a picture";
    EXPECT_THAT(TakeCallNames("http"), Contains(EndsWith("daily_level_7")));
}

TEST_F(DailyGameJourney, BelowItsStartingLevelTheButtonOnlySaysWhenItOpens) {
    // One level below the `starting_level` of 4 that `StartWith` sends, so the tap may open
    // nothing.
    StartWith({{"zorla_level", 3}});
    Tap("dailyButton");
    Wait(0.5);
    EXPECT_THAT(Texts(), IsSupersetOf({"Lvl 4", "Unlocks at level 4"}));
    EXPECT_THAT(Popups(), IsEmpty());
}

} // namespace
} // namespace lanternook
