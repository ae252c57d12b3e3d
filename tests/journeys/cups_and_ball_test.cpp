/*
 * Plays cups and ball from both entrances, the event popup and the level track, to its different
 * endings, and checks rewards, lives, plays left and the screen the player returns to. StartGame
 * builds the remote values and preferences from the test's arguments and the fixture's fields, so
 * those fields must be set before it; StartRun goes on from there into the game itself. CupsRun
 * repeats one test for each mix of variant, entrance and ending. The remaining tests look closely
 * at single matters, such as how the boxes move, the cat's face, the event button and what is
 * drawn over what.
 */
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/stage.h"
#include "game/foundation/service_locator.h"
#include "game/minigame/event/mini_game_event_features.h"
#include "game/services/account/sign_in_manager.h"
#include "journeys/journey.h"

#include <algorithm>
#include <cmath>
#include <set>

// The ways into cups and ball and the ways out of it, in both variants.

namespace lanternook {
namespace {

using testing::Contains;
using testing::Not;

enum class Way { FromEventPopup, FromLevelTrack };
// The order matters: NameOf uses the values as places in its list of names.
enum class Ending { LastStage, LossWithVideo, GiveUp, Settings };

struct Run {
    bool isGrabAndGo;
    Way way;
    Ending ending;
};

// The test library finds this by its name and argument type and uses it to describe a failing run
// in words.
void PrintTo(const Run& run, std::ostream* out) {
    *out << (run.isGrabAndGo ? "grab and go" : "normal") << ", way " << static_cast<int>(run.way) << ", ending "
         << static_cast<int>(run.ending);
}

// Builds names such as "GrabAndGoFromTheLevelTrackToGivingUp". Both lists must keep the order of
// their enums. Test names may hold only letters and digits, so there are no spaces or dashes.
std::string NameOf(const testing::TestParamInfo<Run>& info) {
    static constexpr std::array Ways{"FromTheEventPopup", "FromTheLevelTrack"};
    static constexpr std::array Endings{"ToTheLastStage", "ToALossWithAVideo", "ToGivingUp", "OutThroughTheSettings"};
    const Run& run = info.param;
    return std::string(run.isGrabAndGo ? "GrabAndGo" : "Normal") + Ways[static_cast<int>(run.way)] +
           Endings[static_cast<int>(run.ending)];
}

// Null when the scene has no node of that name, which IsPanelGone relies on. Other callers use the
// result directly, so they first wait until the node is there. Where a name occurs more than once,
// as "face" does, they search below a certain parent.
Node* Find(std::string_view name) {
    return Scene::Root().Find(name);
}

class CupsJourney : public Journey {
protected:
    /// A Monday, which has cups and ball. The tutorials of the game are behind the player.
    void StartRun(Way way, bool isGrabAndGo, const char* track, const char* chance, Json::Map more = {}) {
        StartGame(way, isGrabAndGo, track, chance, std::move(more));
        // Both entrances end at a popup with a play button, so the steps after this are shared.
        if (way == Way::FromEventPopup) {
            Tap("miniGameEventButton");
            WaitForPopup("MiniGameEventPopup");
        } else {
            EnterLevel();
            FindCats();
            PlayOnToThePopup("CupsAndBallStartPopup");
        }
        Tap("playButton");
        // The first control that a player can use shows that the game is ready: a box in grab and
        // go, the shuffle in the normal variant.
        WaitForButton(isGrabAndGo ? "box1" : "shuffleButton");
    }

    void StartGame(Way way, bool isGrabAndGo, const char* track, const char* chance, Json::Map more = {}) {
        Json::Map remote{
            {"mini_game_event_parameter", Json::Map{{"is_active", true},
                                                    {"starting_level", 20},
                                                    {"free_play_count", 1},
                                                    {"ad_play_count", 1},
                                                    {"days", Json::Map{{"1", Json::Map{{"type", "CUPSANDBALL"}}}}}}},
            {"minigame_progress_parameter", "27-e|c"},
            {"cups_and_ball_parameter",
             Json::Map{{"reward_progress", track}, {"speed_parameter", "40"}, {"life_count", 1}}},
            {"cups_and_ball_variant_parameter", Json::Map{{"is_active", isGrabAndGo}, {"success_chance", chance}}}};
        // A key in `more` replaces the whole value under it and is not merged into it. A test that
        // passes "mini_game_event_parameter" has to give all the fields it needs.
        for (auto& [key, value] : more)
            remote[key] = std::move(value);
        // Without a level set by the test, the level track starts at 27, the number in
        // "minigame_progress_parameter" above, so finishing that level leads to the game. The
        // event popup starts at 30, well above its starting level of 20.
        Json::Map prefs = PlayerAt(_level.value_or(way == Way::FromLevelTrack ? 27 : 30),
                                   {{"zorla_hint", 0},
                                    {"zorla_rocket", 0},
                                    {"zorla_welcome_gift_shown", 1},
                                    {"zorla_starter_pack_popup_shown_count", 9},
                                    {"zorla_mini_game_introduced", 1},
                                    {"zorla_cups_and_ball_introduction_tutorial", 1},
                                    {"zorla_cups_and_ball_press_tutorial", 1}});
        Start({.prefs = prefs, .remote = remote, .set = Json::Map{{"rewarded", "pay"}}, .now = _now});
        WaitForScene("Game");
    }

    /// Through whatever the level's end offers before it.
    void PlayOnToThePopup(std::string_view popup) {
        WaitUntil(popup, [&] {
            // The goal is checked before anything is tapped. The other way round, the loop could
            // close the very popup it waits for.
            if (Holds(Popups(), popup))
                return true;
            const Strings buttons = Buttons();
            for (const char* way : {"claimButton", "closeButton"})
                if (Holds(buttons, way))
                    Do("tap", {{"button", way}});
            // Gives the popup just dismissed time to go and the next one time to come, before the
            // buttons are read again.
            Wait(0.5);
            return false;
        });
    }

    /// Each box that the player picks in turn; in the normal variant the shuffle comes first.
    void Pick(bool isGrabAndGo, const char* box) {
        if (!isGrabAndGo)
            Tap("shuffleButton");
        Tap(box);
    }

    // The settings button belongs to the panel, so the panel is gone when the button can no longer
    // be found.
    bool IsPanelGone() { return !Find("cupsSettingsButton"); }

    static bool Holds(const Strings& names, std::string_view name) { return std::ranges::count(names, name) > 0; }

    // Empty lets StartGame choose a level to suit the entrance.
    std::optional<int> _level;
    bool _isIntroduced = true;
    // A Monday at noon. It matches the key "1" in the event's days, so a test that moves the date
    // loses the game unless it adds that day.
    DateTime _now{2025, 3, 10, 12};
};

class CupsRun : public CupsJourney, public testing::WithParamInterface<Run> {};

TEST_P(CupsRun, EndsWhereItBeganAndLeavesNothingBehind) {
    const auto [isGrabAndGo, way, ending] = GetParam();
    const bool winsEveryPick = ending == Ending::LastStage;
    // The winning ending needs two stages and a sure success. The others have one stage and a
    // chance of 0, which rules grab and go only: in the normal variant the right box still wins.
    StartRun(way, isGrabAndGo, winsEveryPick ? "1-H|2,2-R|1" : "1-H|2", winsEveryPick ? "100" : "0");
    // In the normal variant the cat starts in the middle box and travels with it.
    const char* right = "box2";
    const char* wrong = "box1";

    switch (ending) {
    case Ending::LastStage:
        Pick(isGrabAndGo, right);
        // In grab and go another box is picked for the second stage. In the normal variant the cat
        // is still in the same box after the shuffle.
        Pick(isGrabAndGo, isGrabAndGo ? "box3" : right);
        break;
    case Ending::LossWithVideo:
        Pick(isGrabAndGo, wrong);
        if (isGrabAndGo) {
            // From the popup, which closes once the video has paid.
            Tap("giveUpButton");
            WaitForPopup("CupsAndBallFailPopup");
            Tap("watchButton");
            WaitUntil("the popup to close", [this] { return !Holds(Popups(), "CupsAndBallFailPopup"); });
            EXPECT_EQ(Pref("zorla_cups_and_ball_life_count"), 1);
            // The chance is still 0, so the life from the video is lost on this box too, and the
            // run ends by closing the popup.
            Pick(isGrabAndGo, "box3");
            Tap("giveUpButton");
            WaitForPopup("CupsAndBallFailPopup");
            Tap("closeButton");
        } else {
            // The normal variant offers the video without a detour through the popup. The right
            // box then wins the only stage, so this run still gets its reward.
            Tap("watchButton");
            WaitForButton("shuffleButton");
            EXPECT_EQ(Pref("zorla_cups_and_ball_life_count"), 1);
            Pick(isGrabAndGo, right);
        }
        EXPECT_THAT(TakeCallNames("ad"), Contains("rewarded"));
        break;
    case Ending::GiveUp:
        Pick(isGrabAndGo, wrong);
        Tap("giveUpButton");
        WaitForPopup("CupsAndBallFailPopup");
        Tap("giveUpButton");
        break;
    case Ending::Settings:
        // Ads from the way in are dropped, so the check further down sees only those shown on the
        // way out.
        TakeCallNames("ad");
        Tap("cupsSettingsButton");
        Tap("homeButton");
        break;
    }

    WaitUntil("the panel to go", [this] { return IsPanelGone(); });
    // The panel is gone, but a late reward or ad would still be caught after these seconds.
    Wait(5);
    // A run rescued by a video reaches the last stage only in the normal variant. In grab and go
    // the chance of 0 rules that out.
    const bool hasReachedTheEnd = ending == Ending::LastStage || (ending == Ending::LossWithVideo && !isGrabAndGo);
    // Stage 1 pays "H|2", so the count is 2 after a win and stays at 0 after any other ending.
    EXPECT_EQ(Pref("zorla_hint"), hasReachedTheEnd ? 2 : 0);
    if (ending == Ending::LastStage) {
        EXPECT_EQ(Pref("zorla_rocket"), 1);
    }

    // A run that was played out returns to the end of the level it came from, which must show it
    // as played. Leaving through the settings goes to the home screen, whichever way the player
    // came in.
    if (way == Way::FromLevelTrack && ending != Ending::Settings) {
        WaitForButton("levelEndNextButton");
        EXPECT_TRUE(Find("levelEndMiniGamePlayedObject")->IsActiveInHierarchy());
        EXPECT_FALSE(Find("levelEndMiniGameSkippedObject")->IsActiveInHierarchy());
    } else {
        WaitForButton("playButton");
        EXPECT_THAT(Buttons(), Contains("miniGameEventButton"));
    }
    if (ending == Ending::Settings) {
        EXPECT_THAT(TakeCallNames("ad"), Not(Contains("interstitial")));
    }
    if (way == Way::FromEventPopup) {
        // The single free play is spent by starting, however the run ends.
        EXPECT_EQ(Pref("zorla_mini_game_free_play_count"), 0);
    }
}

// Two variants, two entrances and four endings make 16 runs.
std::vector<Run> EveryRun() {
    std::vector<Run> runs;
    for (const bool isGrabAndGo : {false, true})
        for (const Way way : {Way::FromEventPopup, Way::FromLevelTrack})
            for (const Ending ending : {Ending::LastStage, Ending::LossWithVideo, Ending::GiveUp, Ending::Settings})
                runs.push_back({isGrabAndGo, way, ending});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(BothVariants, CupsRun, testing::ValuesIn(EveryRun()), NameOf);

TEST_F(CupsJourney, TheCatStaysUnderTheBoxThatTheEyeFollows) {
    // Equal to the stage in the track "4-H|1", so the run does not end before the last round has
    // been checked.
    constexpr int Rounds = 4;
    // The three resting places of the boxes, measured across from the middle.
    constexpr float Places[] = {-420, 0, 420};
    StartRun(Way::FromEventPopup, false, "4-H|1", "100");
    for (int round = 1; round <= Rounds; ++round) {
        Tap("shuffleButton");
        std::array<float, 3> last{};
        for (int box = 0; box < 3; ++box)
            last[box] = Find("box" + std::to_string(box + 1))->LocalPosition().x;
        float longestStep = 0;
        float farthestTravel = 0;
        // Goes frame by frame until box2 takes taps again, which is when the shuffle is over.
        // Longer waits would skip over the movement that is to be measured.
        for (int frame = 0; !Holds(Buttons(), "box2"); ++frame) {
            // At 60 frames a second this allows 30 seconds, or 1800 frames, so a shuffle without
            // an end fails and does not hang.
            ASSERT_LT(frame, 60 * 30) << "the boxes never stop";
            Wait(1 / 60.0);
            for (int box = 0; box < 3; ++box) {
                const float x = Find("box" + std::to_string(box + 1))->LocalPosition().x;
                // The longest step that any box makes in one frame. A jump between neighbouring
                // places would be 420, far over the limit of 100.
                longestStep = std::max(longestStep, std::abs(x - last[box]));
                farthestTravel = std::max(farthestTravel, std::abs(x));
                last[box] = x;
            }
        }
        // The boxes glide from place to place and never jump, so the eye can keep to one of them.
        EXPECT_LT(longestStep, 100) << round;
        EXPECT_GT(farthestTravel, 0) << round;
        // A set forgets which box stands where. Two boxes in one place would leave it with two
        // entries, and it would no longer equal the three places.
        std::set<float> places(last.begin(), last.end());
        EXPECT_EQ(places, std::set<float>(std::begin(Places), std::end(Places))) << round;

        // The box at the place where the eye ends up holds the cat.
        TapAt(Find("box2")->Position());
        // The progress grows by one with each right pick, so it equals the round. Waiting for it
        // also keeps the next shuffle from being tapped too early.
        WaitUntil("the right pick", [&] { return Pref("zorla_cups_and_ball_reward_progress") == round; });
    }
}

TEST_F(CupsJourney, TheEventSpendsTheFreePlayThenAVideoAndThenSaysThatTheDayIsDone) {
    // Counts the plays still left. The number of dots stays at two, one free play and one for a
    // video, and only the filled ones change: 2, then 1, then 0.
    const auto filledDots = [] {
        int filled = 0;
        for (const Ref<Node>& dot : Find("playButtonIndicatorParent")->Children())
            filled += dot->Find("activeDot")->IsActive() ? 1 : 0;
        return filled;
    };
    // No box is picked before leaving. Starting the game is what uses up a play.
    const auto playAndGoHome = [this] {
        WaitForButton("shuffleButton");
        Tap("cupsSettingsButton");
        Tap("homeButton");
        WaitForButton("miniGameEventButton");
    };
    StartGame(Way::FromEventPopup, false, "1-H|2", "100");
    WaitForButton("miniGameEventButton");
    EXPECT_THAT(Texts(), Contains("2"));

    Tap("miniGameEventButton");
    WaitForText("Free play");
    EXPECT_EQ(Find("playButtonIndicatorParent")->ChildCount(), 2);
    EXPECT_EQ(filledDots(), 2);
    Tap("playButton");
    playAndGoHome();
    // This also clears the record, so the video found after the second play must belong to that
    // one.
    EXPECT_THAT(TakeCallNames("ad"), Not(Contains("rewarded")));

    Tap("miniGameEventButton");
    WaitForText("Play");
    EXPECT_TRUE(Find("playButtonAdIcon")->IsActiveInHierarchy());
    EXPECT_EQ(filledDots(), 1);
    Tap("playButton");
    playAndGoHome();
    EXPECT_THAT(TakeCallNames("ad"), Contains("rewarded"));

    // The button has its tick now, and the popup opens no more games.
    EXPECT_TRUE(Find("miniGameEventButton")->Find("tickGameObject")->IsActive());
    Tap("miniGameEventButton");
    WaitForText("Done");
    EXPECT_EQ(filledDots(), 0);
    EXPECT_EQ(Find("playButtonIndicatorParent")->ChildCount(), 2);
    // The button can still be tapped, but it answers with a message and the popup stays where it
    // is.
    Tap("playButton");
    WaitForText("No plays left today. Come back tomorrow!");
    EXPECT_THAT(Popups(), Contains("MiniGameEventPopup"));
    EXPECT_EQ(Pref("zorla_mini_game_rewarded_play_count"), 0);
}

TEST_F(CupsJourney, TheButtonIsLockedBelowItsLevelAndAbsentOnADayWithoutTheGame) {
    // One below the starting level of 20, so the button is shown with its lock and opens no popup.
    _level = 19;
    StartGame(Way::FromEventPopup, false, "1-H|2", "100");
    WaitForText("Lvl 20");
    EXPECT_TRUE(Find("miniGameEventButton")->Find("lockGameObject")->IsActive());
    Tap("miniGameEventButton");
    WaitForText("Unlocks at level 20");
    EXPECT_THAT(Popups(), Not(Contains("MiniGameEventPopup")));

    _level = 30;
    // A Tuesday. The event lists only day "1", so the button has to be missing altogether, not
    // locked.
    _now = DateTime(2025, 3, 11, 12);
    StartGame(Way::FromEventPopup, false, "1-H|2", "100");
    WaitForButton("playButton");
    EXPECT_THAT(Buttons(), Not(Contains("miniGameEventButton")));
}

/// "happy", "sad" or "sarcastic", blinking or not.
std::string MoodOf(const Node& face) {
    // The picture is compared with six sprites, three moods with open and closed eyes, so a blink
    // at the moment of the check does not change the answer. Any other picture gives "unknown".
    const Sprite& shown = face.GetComponent<Image>().sprite;
    for (const char* mood : {"happy", "sad", "sarcastic"})
        for (const char* eyes : {"", "_blink"})
            if (shown == Sprite::Named(Format("cups/cat_{}{}", mood, eyes)))
                return mood;
    return "unknown";
}

TEST_F(CupsJourney, TheCatIsPleasedToBeFoundSmugWhenMissedAndSadWhenItMustGo) {
    StartRun(Way::FromEventPopup, false, "2-H|1", "100");
    // Taken once and used for both picks, as the face stays with its box. A new StartRun begins
    // another game, so the faces are looked up again after it.
    Node& face = *Find("box2")->Find("face");
    Pick(false, "box2");
    Wait(3);
    EXPECT_EQ(MoodOf(face), "happy");

    Pick(false, "box1");
    Wait(3);
    EXPECT_EQ(MoodOf(face), "sarcastic");
    // It cocks its head at the player.
    EXPECT_GT(face.Rotation(), 5);

    Tap("giveUpButton");
    WaitForPopup("CupsAndBallFailPopup");
    Wait(1);
    // The popup has a face of its own, so it is searched for below the popup and not in the whole
    // scene.
    Node& pleading = *Find("CupsAndBallFailPopup")->Find("face");
    EXPECT_EQ(MoodOf(pleading), "sad");

    StartRun(Way::FromEventPopup, true, "2-H|1", "0");
    Pick(true, "box1");
    Wait(3);
    // With a chance of 0 the pick of box1 misses, and the cats in the two boxes that were not
    // picked both look sad.
    EXPECT_EQ(MoodOf(*Find("box2")->Find("face")), "sad");
    EXPECT_EQ(MoodOf(*Find("box3")->Find("face")), "sad");
}

TEST_F(CupsJourney, TheLevelsEndCanPointOutTheEventButtonUntilItsPopupOpens) {
    constexpr std::string_view Introduction = "A cat is hiding in a box! Play Cat in the Box today and win rewards.";
    _level = 30;
    _isIntroduced = false;
    StartGame(Way::FromLevelTrack, false, "1-H|2", "100", {});
    EnterLevel();
    FindCats();
    // PlayOnToThePopup does not fit here: the goal is a button, and the button that claims the
    // finished level has to be tapped on the way as well.
    WaitUntil("the level's end", [this] {
        if (Holds(Buttons(), "levelEndNextButton"))
            return true;
        for (const char* way : {"levelCompleteTapToClaimButton", "claimButton", "closeButton"})
            if (Holds(Buttons(), way))
                Do("tap", {{"button", way}});
        return false;
    });
    // The introduction is started directly on the component, so the test does not depend on the
    // level's end choosing to show it.
    Find("levelEndMiniGameEventButton")->GetComponent<LevelEndMiniGameEvent>().LevelEndMiniGameEventTutorialOpening();
    WaitForText(Introduction);
    // Saved as soon as the text is up, before the player has tapped anything.
    EXPECT_EQ(Pref("zorla_mini_game_introduced"), 1);
    // Only the lit button takes taps.
    EXPECT_THAT(Buttons(), Not(Contains("levelEndNextButton")));

    Tap("levelEndMiniGameEventButton");
    WaitForPopup("MiniGameEventPopup");
    Wait(1);
    EXPECT_THAT(Texts(), Not(Contains(Introduction)));
    Tap("closeButton");
    WaitForButton("levelEndNextButton");
}

TEST_F(CupsJourney, TheCatAtHomeMakesRoomForTheMiniGameBesideADailyButton) {
    // The quest runs on the same day "1" and starts at level 15, so at level 30 its button and
    // that of the mini game are both at home.
    const Json::Map quest{
        {"daily_quest_parameters",
         Json::Map{{"is_active", true},
                   {"starting_level", 15},
                   {"days", Json::Map{{"1", Json::Map{{"type", "CAT"}, {"reward_progress", "30-R|2"}}}}}}}};
    // Looks the nodes up on each call, because the second StartGame below begins another game and
    // older nodes must not be kept.
    const auto catScale = [] { return Find("menuCanvas")->Find("catHolder")->Scale().x; };
    StartGame(Way::FromEventPopup, false, "1-H|2", "100", quest);
    WaitForPopup("DailyQuestPopup");
    EXPECT_FLOAT_EQ(catScale(), 0.95f);

    // Without the event there is room enough.
    Json::Map noEvent = quest;
    // This takes the place of the event values that StartGame sets by default. Only the quest is
    // left, and the cat returns from 0.95 to its full size.
    noEvent["mini_game_event_parameter"] = Json::Map{{"is_active", false}};
    StartGame(Way::FromEventPopup, false, "1-H|2", "100", noEvent);
    Wait(2);
    EXPECT_TRUE(Find("dailyQuestButton")->IsActive());
    EXPECT_FALSE(Find("miniGameEventButton")->IsActive());
    EXPECT_FLOAT_EQ(catScale(), 1);
}

/// Whether everything drawn of `shown` lies behind the first thing drawn of `over`, as under its dim.
bool IsDrawnBehind(const Node& shown, const Node& over) {
    // Both stay at -1 if nothing of that node is drawn, and the answer is then false, so a missing
    // picture cannot pass as being behind.
    int lastOfShown = -1;
    int firstOfOver = -1;
    const auto items = Stage::Survey().Items();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // Entries without a graphic draw nothing and say nothing about the order.
        if (!items[index].graphic)
            continue;
        if (items[index].node->IsAtOrBelow(shown))
            lastOfShown = index;
        if (firstOfOver < 0 && items[index].node->IsAtOrBelow(over))
            firstOfOver = index;
    }
    // Places in the list stand for the drawing order. With `shown` at 4 and 9 and `over` at 10 and
    // 12 the answer is true; with `over` beginning at 8 it is false, as part of `shown` would lie
    // above it.
    return lastOfShown >= 0 && firstOfOver >= 0 && lastOfShown < firstOfOver;
}

// The empty heart is lit above the fail popup, and dimmed with the rest under an account's notice.
TEST_F(CupsJourney, ANoticeDimsTheLivesLitOverTheFailPopup) {
    StartRun(Way::FromEventPopup, false, "2-H|1", "0");
    Pick(false, "box1");
    Tap("giveUpButton");
    WaitForPopup("CupsAndBallFailPopup");
    Wait(1);
    // The parent of the text is used, so that what is drawn beside the number is checked along
    // with it.
    const Node& lives = *Find("lifeHolderText")->Parent();
    EXPECT_TRUE(IsDrawnBehind(*Find("CupsAndBallFailPopup"), lives));

    // The notice is raised through its service, with no real change to an account. It has to cover
    // the lives although they are lit above the fail popup.
    Service<SignInManager>().Notices().Tell(AccountNotice::DeletedElsewhere);
    WaitForPopup("SignedOutPopup");
    Wait(1);
    EXPECT_TRUE(IsDrawnBehind(lives, *Find("SignedOutPopup")));
    Tap("okButton");
    Wait(1);
    // Closing the notice must also give the lives back their place above the popup, where the
    // player needs to see them.
    EXPECT_TRUE(IsDrawnBehind(*Find("CupsAndBallFailPopup"), lives)) << "as it was before the notice";
}

TEST_F(CupsJourney, ClosingTheBannerOffersNoAdsOnce) {
    StartRun(Way::FromLevelTrack, false, "1-H|2", "100",
             {{"noad_parameters", Json::Map{{"menu_button_active", true}, {"end_game_button_active", true}}}});
    Tap("bannerCloseButton");
    Wait(1);
    // Exactly one is asked for, and not merely that the offer is there, because the game lies over
    // a level that has a banner offer too.
    EXPECT_EQ(std::ranges::count(Popups(), "NoAdsPopup"), 1);
}

} // namespace
} // namespace lanternook
