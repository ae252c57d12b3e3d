/*
 * Opens the cat album at chosen levels and checks its pages, the reward track, the epic tab and
 * the cards with a cat's story. OpenAlbum starts the game with saved preferences and remote values
 * and taps the album's button; those two maps decide whether the plain album, the track or the
 * track with epic cats opens. Some tests change the remote values or the network while the album
 * is open, to see that it follows them without being opened again.
 */
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/sections/section_manager.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Saved points towards the milestones of the track. They fall again when the last milestone is
// claimed.
constexpr const char* Progress = "zorla_collection_reward_progress";
constexpr const char* TutorialDone = "zorla_collection_progress_tutorial";

// Turning the track off makes the album's button open the plain album.
const Json::Map WithoutTrack{{"collection_progress_parameter", Json::Map{{"is_active", false}}}};
// The starting level of 50 is far above the player's 7, so the event is on but does not yet open
// the epic tab.
const Json::Map WithEvent{{"hard_level_event_parameter", Json::Map{{"is_active", true}, {"starting_level", 50}}}};

/// At level 7 the first two cats, Marzipan and Clover, have joined.
class CollectionJourney : public Journey {
protected:
    // Returns half a second after the tap, when the popup is up. Which popup that is depends on
    // the maps, so the tests check it themselves.
    void OpenAlbum(Json::Map prefs, Json::Map remote = {}) {
        Start({.prefs = std::move(prefs), .remote = std::move(remote)});
        Tap("collectionButton");
        Wait(0.5);
    }
};

TEST_F(CollectionJourney, ThePlainAlbumShowsACardAndClearsItsBadges) {
    OpenAlbum(PlayerAt(7, {{"zorla_collection_button_indicator", 1}, {"zorla_cat_collection_button_indicator_0", 1}}),
              WithoutTrack);
    EXPECT_THAT(Popups(), ElementsAre("CollectionPopup"));
    EXPECT_THAT(TakeCallNames("analytics"), Contains("collection_popup_opened").Times(1));
    EXPECT_THAT(Texts(), IsSupersetOf({"2/12", "Marzipan", "Clover"}));
    EXPECT_EQ(Pref("zorla_collection_button_indicator"), 0);

    // At level 7 this tab is still locked. The tap only says when it opens, and the page with its
    // "2/12" stays.
    Tap("legendarySectionButton");
    WaitForText("Unlocks at level 56");
    EXPECT_THAT(Texts(), Contains("2/12"));

    Tap("collectionCatItem");
    EXPECT_THAT(Popups(), ElementsAre("CollectionPopup", "CatInfoPopup"));
    // The two badges go at different moments: the one on the menu button when the album opens, a
    // cat's own when its card opens.
    EXPECT_EQ(Pref("zorla_cat_collection_button_indicator_0"), 0);
    // The first tap closes the card and the second the album under it.
    Tap("closeButton");
    Tap("closeButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(CollectionJourney, TheTrackExplainsItselfOnceAndStartsOverWhenAllIsClaimed) {
    OpenAlbum(PlayerAt(7, {{Progress, 62}, {"zorla_hint", 0}}));
    EXPECT_THAT(Popups(), ElementsAre("CollectionProgressPopup"));
    EXPECT_THAT(TakeCallNames("analytics"), Not(Contains("collection_popup_opened")));
    EXPECT_EQ(Pref(TutorialDone), 1);
    Tap("tutorialButton");
    EXPECT_THAT(Texts(), Contains("62"));

    // Three claims empty the track and begin it again. Its last milestone is at 50, so of 62
    // points 62 - 50 = 12 are carried over into the new round.
    for (int milestone = 0; milestone < 3; ++milestone)
        Tap("claimButton");
    WaitForPopup("GiftBoxRewardClaimPopup");
    EXPECT_EQ(Pref("zorla_hint"), 8);
    EXPECT_EQ(Pref(Progress), 12);
    Tap("closeButton");
    WaitForButton("claimButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"12", "30", "50"}));

    Tap("closeButton");
    Tap("collectionButton");
    // A tutorial would have had time to appear by now, so its missing button means that it stays
    // away the second time.
    Wait(1.5);
    EXPECT_THAT(Buttons(), Not(Contains("tutorialButton")));
}

TEST_F(CollectionJourney, AClaimOnATrackThatWasReplacedPaysNothingAndShowsTheNewOne) {
    OpenAlbum(PlayerAt(7, {{Progress, 30}, {TutorialDone, 1}, {"zorla_collection_reward_claimed_0", 1}}));
    // The track is swapped while the popup still offers a claim from the old one. If that claim
    // were paid from the new track, the hints would rise by 9.
    Global<RemoteValues>().CollectionProgressConfig.RewardProgress = "77-H|9";
    // The number is read and not assumed, because it comes from the shared player preferences.
    const Json hints = Pref("zorla_hint");
    Tap("claimButton");
    WaitForText("77");
    EXPECT_EQ(Pref("zorla_hint"), hints);
}

TEST_F(CollectionJourney, TheEpicTabOpensOnEitherConditionAndItsRecycledCellsLockAgain) {
    OpenAlbum(PlayerAt(7, {{TutorialDone, 1}, {"zorla_epic_cat_claimed_1", 1}}), WithEvent);
    EXPECT_THAT(Popups(), ElementsAre("CollectionProgressWithEpicCatPopup"));
    EXPECT_THAT(TakeCallNames("analytics"), Not(Contains("collection_popup_opened")));
    Tap("epicSectionButton");
    WaitForText("Win epic cats in the weekly event!");
    EXPECT_THAT(Texts(), Contains("2/12"));

    // The condition is looked at again on each tap of the tab, so lowering the level to the
    // player's own opens it without leaving the album.
    Global<RemoteValues>().HardLevelEventConfig.StartingLevel = 7;
    Tap("epicSectionButton");
    WaitForText("Sol");
    EXPECT_THAT(Texts(), Contains("1/20"));
    // Scrolling reuses the cells. The one that showed Sol, the only epic cat claimed, has to go
    // back to its locked look when it stands for another cat.
    for (int swipe = 0; swipe < 4; ++swipe) {
        Drag({645, 500}, {645, 1200});
        EXPECT_THAT(Texts(), Not(Contains("Sol")));
    }
}

TEST_F(CollectionJourney, ACatWhosePackageComesLateFillsItsCell) {
    // Without a network the cat's package cannot be loaded, yet the album still counts the cat
    // among the 5 that have joined.
    Start({.prefs = PlayerAt(22, {{TutorialDone, 1}}), .set = Json::Map{{"network", false}}});
    Tap("collectionButton");
    WaitForText("5/12");
    EXPECT_THAT(Texts(), Not(Contains("Pip")));
    EXPECT_THAT(Texts(), Contains("???")) << "a cat on its way has a name of sorts";
    Set({{"network", true}});
    // Asks for the missing package again now that the network is back. The open album has to fill
    // the cell by itself.
    SectionManager::LoadSectionInfo(5);
    WaitForText("Pip");
}

TEST_F(CollectionJourney, TheLevelsEndLeadsToTheCatJustWon) {
    Start({.prefs = PlayerAt(3, {{TutorialDone, 1}})});
    Tap("playButton");
    WaitForButton("hintButton");
    Do("find");
    Tap("levelCompleteTapToClaimButton");
    Tap("levelEndCollectionButton");
    WaitForText("1/12");
    // The level that was just won gives the first point on the track.
    EXPECT_EQ(Pref(Progress), 1);
}

class StoryJourney : public CollectionJourney, public testing::WithParamInterface<const char*> {};

// These scripts take several bytes a character, so an end counted in bytes would never come.
TEST_P(StoryJourney, IsTypedToItsEndOrHurriedByATap) {
    OpenAlbum(PlayerAt(7, {{TutorialDone, 1}, {"zorla_selected_language", GetParam()}}),
              {{"cat_info_text_disabled", false}});
    // Read only after the game has started, so that the story is in the language chosen for this
    // run.
    const std::string story = SectionManager::GetSectionWithSectionId(0)->catInfoString;
    ASSERT_LT(CountCharacters(story), story.size());

    Tap("collectionCatItem");
    // While the story is being typed, the sole button is the one that hurries it. The close button
    // comes when the text is whole.
    EXPECT_THAT(Buttons(), ElementsAre("openCatInfoTextButton"));
    WaitForButton("closeButton");
    EXPECT_THAT(Texts(), Contains(story));
    Tap("closeButton");

    Tap("collectionCatItem");
    // A tap on the card finishes the text at once, so a tenth of a second later the whole story
    // and the close button are there.
    TapAt({645, 1400});
    Wait(0.1);
    EXPECT_THAT(Buttons(), ElementsAre("closeButton"));
    EXPECT_THAT(Texts(), Contains(story));
}

INSTANTIATE_TEST_SUITE_P(Collection, StoryJourney, testing::Values("Japanese", "Russian"));

} // namespace
} // namespace lanternook
