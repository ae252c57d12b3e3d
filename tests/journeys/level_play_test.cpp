/*
 * Plays inside a level and checks what finds, misses, hints, rockets and the clock do to its
 * state, and how much of that outlasts a kill. The tests start at level 5 through Play, except the
 * one on sections, which picks its own levels. Wins and failures are counted on the global event
 * bus where it matters that they happen exactly once or not at all. Progress is read back from cat
 * flags and stored preferences.
 */
#include "game/foundation/events/event_bus.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/level_journey.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::Not;

class LevelPlay : public LevelJourney {
protected:
    /// Counts from now until the game is restarted.
    template <class Event>
    static std::shared_ptr<int> Count() {
        // The handler and the caller share the number, so it stays valid whichever of them lets go
        // first. Unbound ties the handler to no object.
        auto count = std::make_shared<int>();
        GlobalBus().Subscribe<Event>(Unbound([count] { ++*count; }));
        return count;
    }

    // Expects all three lives: after earlier misses the popup would come before the third one
    // here.
    void Fail() {
        Miss(3);
        WaitForPopup("LevelFailedPopup");
        // A press straight after a wrong move, even on a button, would earn a forgiven miss.
        Wait(1);
    }

    void KillAndResume() {
        KillAndRestart();
        EnterLevel();
    }
};

TEST_F(LevelPlay, AKilledGameResumesItsFindsHintsAndLives) {
    Play();
    FindCats(3);
    Tap("hintButton");
    WaitForState("IDLE");
    Miss(2);
    KillAndResume();

    EXPECT_EQ(CountCats("found"), 3);
    EXPECT_EQ(CountCats("hinted"), 1);
    EXPECT_EQ(Pref("zorla_hint"), Json(3));
    // Two misses before the kill and this one after it make three. The popup shows that the resume
    // did not refill the lives.
    Miss();
    WaitForPopup("LevelFailedPopup");
}

TEST_F(LevelPlay, AFailedLevelStartsOverUnlessItIsContinued) {
    Play();
    FindCats(2);
    Fail();
    Tap("retryButton");
    WaitForState("IDLE");
    EXPECT_EQ(CountCats("found"), 0);

    FindCats(4);
    Fail();
    Tap("watchAdButton");
    WaitUntil("the popup to close", [&] { return Popups().empty(); });
    // Two misses would have been enough to fail with the single life that a lesser refill might
    // give, so the absence of a popup speaks for a full one.
    Miss(2);
    EXPECT_THAT(Popups(), IsEmpty()) << "the lives are refilled";
    KillAndResume();
    EXPECT_EQ(CountCats("found"), 4);

    // The third miss since the refill. The level is failed at this point and not continued, so a
    // kill with the popup open resumes no finds, whereas the kill before it kept all four.
    Miss();
    WaitForPopup("LevelFailedPopup");
    KillAndResume();
    EXPECT_EQ(CountCats("found"), 0);
}

TEST_F(LevelPlay, AFindAndAMissAreFeltUnlessHapticsAreSwitchedOff) {
    for (const bool isOn : {true, false}) {
        Play({{"zorla_haptic", isOn ? 1 : 0}});
        // Drops what was felt on the way into the level, so that the next take holds the find
        // alone.
        TakeCalls("haptic");
        FindCats(1);
        EXPECT_EQ(TakeCallNames("haptic").size(), isOn ? 1u : 0u) << "a find, haptics on: " << isOn;
        Miss();
        EXPECT_EQ(TakeCallNames("haptic").size(), isOn ? 1u : 0u) << "a miss, haptics on: " << isOn;
        Do("quit");
    }
}

TEST_F(LevelPlay, TheFastestFingersWinExactlyOnceAndCannotLoseAfterwards) {
    Play();
    const auto wins = Count<LevelCompleteEvent>();
    const auto fails = Count<LevelFailedEvent>();
    Miss(2);
    FindCats();
    EXPECT_EQ(*wins, 0) << "the last cat is still flying";
    // With two lives spent this would be the losing miss, but it comes after the last find. It is
    // sent directly, without the spacing that Miss keeps, so it falls while the cat is still
    // flying.
    Do("miss");
    Wait(10);

    EXPECT_EQ(*wins, 1);
    EXPECT_EQ(*fails, 0);
    EXPECT_EQ(Pref("zorla_level"), Json(Level + 1));
    EXPECT_EQ(Pref("zorla_save_load_key"), Json());
}

TEST_F(LevelPlay, ExtraTimeKeepsTheFindsThroughARestart) {
    // Eight seconds are enough for two finds and then run out by themselves. The third find is
    // made in the extra time, so a count of 3 after the kill covers both stretches.
    Play({}, Timed(8));
    FindCats(2);
    WaitForPopup("LevelTimeFailedPopup");
    Tap("watchButton");
    Tap("tapToContinueButton");
    FindCats(1);
    KillAndResume();
    EXPECT_EQ(CountCats("found"), 3);
}

TEST_F(LevelPlay, HintsReachEveryCatAndComeFromVideosWhenTheStockIsGone) {
    Play({{"zorla_hint", 1}});
    const int cats = static_cast<int>(See()["cats"].Items().size());
    Do("pinch", {{"at", Json::List{645, 1500}}, {"by", 900}});
    for (int hints = 1; hints <= cats; ++hints) {
        Tap("hintButton");
        WaitUntil("a marker", [&] { return CountCats("hinted") == hints; });
    }
    EXPECT_EQ(Pref("zorla_hint"), Json(0));
    // The one hint in stock pays for the first marker and a video for each of the others, so ten
    // cats would take nine videos.
    EXPECT_EQ(std::ranges::count(TakeCallNames("ad"), "rewarded"), cats - 1);

    Tap("hintButton");
    Wait(3);
    // The take above emptied the list, so an ad here could only come from the press after the last
    // marker.
    EXPECT_THAT(TakeCallNames("ad"), IsEmpty()) << "no cat is left to hint";
}

TEST_F(LevelPlay, TheStreakOfferPaysOneHintMoreEachTime) {
    const Json::Map offer{{"in_game_rewarded_is_active", true},
                          {"in_game_rewarded_level_start_chance", 100},
                          {"in_game_rewarded_leave_time", 15}};
    Play({{"zorla_hint", 0}}, {{"hint_popup_ingame_rewarded_parameters", offer},
                               {"ingame_rewarded_type_parameter", Json::Map{{"in_game_rewarded_type", 4}}}});
    // Each claim pays one hint more than the last: 0 + 1 = 1, 1 + 2 = 3, 3 + 3 = 6. After the
    // third, the offer does not come back.
    for (const int stock : {1, 3, 6}) {
        Tap("inGameRewardedButton");
        WaitForState("INGAME_REWARDED_CLAIM");
        WaitForState("IDLE");
        EXPECT_EQ(Pref("zorla_hint"), Json(stock));
    }
    Wait(10);
    EXPECT_THAT(Buttons(), Not(testing::Contains("inGameRewardedButton")));
}

TEST_F(LevelPlay, RocketsFindThreeCatsAndTheLevelCanStillBeWon) {
    Play({{"zorla_rocket", 4}});
    // The rockets are fired as the level opens, so three of the four are already spent when Play
    // returns.
    EXPECT_EQ(CountCats("found"), 3);
    EXPECT_EQ(Pref("zorla_rocket"), Json(1));
    // The stock is paid for the whole volley at once, and yet each report tells it as that rocket is charged.
    Strings balances;
    for (const Json& call : TakeCalls("analytics"))
        if (call["name"] == "currency_changed" && call["params"]["type"] == "ROCKET")
            balances.push_back(call["params"]["amount"].AsString());
    EXPECT_THAT(balances, testing::ElementsAre("4", "3", "2", "1"));
    FindCats();
    WaitUntil("the win", [&] { return Pref("zorla_level") == Json(Level + 1); });
}

TEST_F(LevelPlay, WinningASectionsLastLevelMarksItsCatAsNew) {
    // Started only so that the sections can be asked for their bounds; the players under test are
    // started in the loop.
    Start({.prefs = PlayerAt(1)});
    WaitForButton("playButton");
    // The finish level is the first one past the section, so a finish of 4 makes level 3 its last.
    const int endOfFirstSection = SectionManager::GetCurrentSection()->sectionFinishLevel - 1;
    // The legendary section that follows the last normal one counts its order anew.
    const std::pair lastSection{SectionManager::TotalLevel(), SectionManager::GetTotalSectionCount() - 1};
    for (const auto& section : {std::pair{endOfFirstSection, 0}, lastSection}) {
        const int level = section.first;
        // A folder for each level keeps the first player's indicators out of the second one's
        // check.
        Start({.playerFolder = Folder() / std::to_string(level), .prefs = PlayerAt(level)});
        EnterLevel();
        FindCats();
        WaitUntil("the win", [&] { return Pref("zorla_level") == Json(level + 1); });
        EXPECT_EQ(Pref("zorla_cat_collection_button_indicator_" + std::to_string(section.second)), Json(1)) << level;
    }
}

TEST_F(LevelPlay, ALevelWhosePictureHasGoneLeadsBackHome) {
    Play();
    Fail();
    AddressableManager::ReleaseAsset(SectionManager::GetLevelIdString(Level));
    Tap("retryButton");
    // EnterLevel sets out from the home screen, so getting through it shows that the failed retry
    // led there. The missing picture is reported as a nonfatal crash, not thrown at the player.
    EnterLevel();
    FindCats(1);
    EXPECT_THAT(TakeCallNames("crash"), testing::Contains("nonfatal"));
}

} // namespace
} // namespace lanternook
