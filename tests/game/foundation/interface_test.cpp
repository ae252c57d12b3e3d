/*
 * Opens popups, taps them and lets time pass to check how they stack and share one dim panel, then
 * does the same for buttons, texts, toasts and sounds. A FadePanelController moves the panel's
 * node under the popup that needs it. Popups are opened, found and closed by type, and a closed
 * one is kept for the next opening. Opening and closing take time, so the waits between the steps
 * are part of what is tested.
 */
#include "support/interface_test.h"

#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "game/foundation/popups/fade_panel_controller.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/level_flow/no_connection_popup.h"
#include "game/home/rewards/popups/gift_box_reward_claim_popup.h"
#include "game/services/account/account_popups.h"

#include <algorithm>

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class APopup : public InterfaceTest {
protected:
    APopup() {
        dim->SetAnchors({0, 0}, {1, 1});
        dim->Hide();
    }

    void Open() { Popups().OpenPopup<NoConnectionPopup>({}, canvas); }
    // Needs a popup that has been made before, since GetPopup gives null otherwise. A closed popup
    // is still found, with its node inactive.
    static bool IsShown() { return Popups().GetPopup<NoConnectionPopup>()->GetNode().IsActive(); }

    // Has to stand before the controller, whose initializer uses this node and adds the button to
    // it.
    const Ref<Node> dim = Node::Create("dim", canvas);
    const std::shared_ptr<FadePanelController> fade = New<FadePanelController>(dim, dim->AddComponent<Button>());
};

TEST_F(APopup, TakesTapsOnlyOnceOpenAndNeverClosesByTheDimPanel) {
    const auto opened = Record<PopupOpenedEvent>();
    const auto closed = Record<PopupClosedEvent>();
    Open();
    // The popup is still opening, so this tap must do nothing. The one at {10, 10} comes after the
    // opening and lands on the dim panel, which must not close the popup either.
    Tap("confirmButton");
    Wait(0.3f);
    Tap({10, 10});
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("NoConnectionPopup"));
    EXPECT_EQ(opened->at(0).popupType, PopupType::NoConnectionPopup);
    EXPECT_TRUE(dim->IsActive());

    Tap("confirmButton");
    Wait(0.1f);
    EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
    EXPECT_EQ(closed->size(), 1u);
    EXPECT_FALSE(IsShown() || dim->IsActive());
}

TEST_F(APopup, IsUsedAgainAndSurvivesBeingReopenedWhileItCloses) {
    // Closing a popup that was never opened is an error as long as nothing is holding popups back.
    EXPECT_THROW(Popups().ClosePopup<NoConnectionPopup>(), std::logic_error);
    Open();
    const auto* const first = Popups().GetPopup<NoConnectionPopup>();
    // No time passes between this close and the next opening. If the closing animation lived on,
    // it would hide the popup later or leave it at the wrong scale, which is why both are checked
    // after half a second.
    Popups().ClosePopup<NoConnectionPopup>();
    Open();
    Wait(0.5f);
    EXPECT_EQ(Popups().GetPopup<NoConnectionPopup>(), first);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(first->GetNode().Scale(), (Vec2{1, 1}));

    // Makes the manager forget the popups it keeps, so the next opening builds a new one.
    Popups().ClearPopupList();
    Open();
    EXPECT_NE(Popups().GetPopup<NoConnectionPopup>(), first);
}

TEST_F(APopup, ThatStandsOverEverythingLetsNoOtherOpenAndClosesNoneUnderIt) {
    Open();
    int oks = 0;
    Popups().OpenPopup<AccountDeletedPopup>({.okAction = Unbound([&oks] { ++oks; })}, canvas);
    Wait(0.5f);
    // Asked for meanwhile: held back, and a close of the one never made is no error.
    Open();
    Popups().OpenPopup<ConsentPopup>({}, canvas);
    EXPECT_EQ(Popups().GetPopup<ConsentPopup>(), nullptr);
    EXPECT_NO_THROW(Popups().ClosePopup<ConsentPopup>());
    Tap({10, 10});
    Wait(0.5f);
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("NoConnectionPopup", "AccountDeletedPopup"));
    EXPECT_TRUE(IsShown());

    Tap("okButton");
    Wait(0.5f);
    EXPECT_EQ(oks, 1);
    // The consent popup asked for under the notice does not turn up late. It opens when it is
    // asked for again.
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("NoConnectionPopup"));
    Popups().OpenPopup<ConsentPopup>({}, canvas);
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("NoConnectionPopup", "ConsentPopup"));
}

/// The popups of the game stand for one of each kind: dimmed, covering the screen themselves, and the account's
/// notices, which stand over everything.
struct PopupKind {
    const char* name;
    std::function<void(const Ref<Node>& parent)> open;
    // Lets the loop close a popup without knowing its class at compile time. A reference is
    // enough, as type_info objects last until the program ends.
    const std::type_info& type;
};

template <class T>
PopupKind KindOf(const char* name, typename T::Properties properties = {}) {
    // The lambda keeps its own copy of the properties, so one kind can be opened again in several
    // cases.
    return {name, [properties](const Ref<Node>& parent) { Popups().OpenPopup<T>(properties, parent); }, typeid(T)};
}

/// What the player sees of the dim panel and what a tap reaches.
struct Situation {
    /// The popup that the dim panel lies right under, or "" when it is hidden.
    std::string dimmedUnder;
    std::vector<std::string> reachable;

    bool operator==(const Situation&) const = default;
};

// GoogleTest finds this function by its name and uses it to print a Situation when a comparison
// fails.
void PrintTo(const Situation& situation, std::ostream* out) {
    *out << "dimmed under '" << situation.dimmedUnder << "', reaching";
    for (const std::string& button : situation.reachable)
        *out << " " << button;
}

/// A home screen with a button over all of it, and the dim panel above it as in the game.
class StackedPopups : public InterfaceTest {
protected:
    StackedPopups() {
        home->SetAnchors({0, 0}, {1, 1});
        // Home and the dim panel both block taps, so the home button can be reached only while
        // nothing lies over it.
        home->AddComponent<Image>().blocksTaps = true;
        home->AddComponent<Button>();
        dim->SetAnchors({0, 0}, {1, 1});
        dim->AddComponent<Image>().blocksTaps = true;
        dim->Hide();
    }

    Situation Now() const {
        Situation now;
        if (dim->IsActive()) {
            const Node& parent = *dim->Parent();
            // The next sibling is the node drawn directly over the panel. If there is none, or it
            // is no popup, the result is "nothing", which keeps a stray visible panel apart from a
            // hidden one with its empty string.
            const int above = dim->SiblingIndex() + 1;
            if (above < parent.ChildCount())
                if (const auto* popup = parent.Child(above).FindComponent<IPopup>())
                    now.dimmedUnder = TypeName(typeid(*popup));
            if (now.dimmedUnder.empty())
                now.dimmedUnder = "nothing";
        }
        for (const ReachableButton& button : ReachableButtons())
            now.reachable.push_back(button.name);
        // Sorted so that two situations are equal whatever order the buttons were found in.
        std::ranges::sort(now.reachable);
        return now;
    }

    // Created before the dim panel, which makes it the earlier sibling and so the lower one.
    const Ref<Node> home = Node::Create("homeButton", canvas);
    const Ref<Node> dim = Node::Create("dim", canvas);
    const std::shared_ptr<FadePanelController> fade = New<FadePanelController>(dim, dim->AddComponent<Button>());
};

TEST_F(StackedPopups, APopupThatClosesLeavesTheOneUnderItAsItWas) {
    const PopupKind dimmed = KindOf<NoConnectionPopup>("dimmed");
    const PopupKind question = KindOf<ConsentPopup>("another dimmed");
    const PopupKind covering = KindOf<GiftBoxRewardClaimPopup>("covering", {{{RewardType::HINT, 2}}});
    const PopupKind signedOut = KindOf<SignedOutPopup>("signed out", {.okAction = [] {}});
    const PopupKind refused = KindOf<DeletionRefusedPopup>("not deleted", {.okAction = [] {}});
    const PopupKind deleted = KindOf<AccountDeletedPopup>("deleted", {.okAction = [] {}});
    struct Case {
        // Refers to the kinds declared above, which outlive the loop.
        const PopupKind& under;
        const PopupKind& over;
        /// The popup that the dim panel lies under while both are open, if any.
        const char* dimmedUnder;
    };
    // A covering popup leaves the panel where it was, so in the second row it stays under
    // NoConnectionPopup. In the other rows the upper popup takes the panel.
    for (const Case& stacked : {
             Case{dimmed, question, "ConsentPopup"},
             {dimmed, covering, "NoConnectionPopup"},
             {covering, question, "ConsentPopup"},
             {dimmed, signedOut, "SignedOutPopup"},
             {dimmed, refused, "DeletionRefusedPopup"},
             {dimmed, deleted, "AccountDeletedPopup"},
             {covering, signedOut, "SignedOutPopup"},
             {covering, deleted, "AccountDeletedPopup"},
             {signedOut, question, "ConsentPopup"},
         }) {
        SCOPED_TRACE(std::string(stacked.over.name) + " over " + stacked.under.name);
        stacked.under.open(canvas);
        Wait(2.5f);
        // Taken with the lower popup fully open. After the upper one has closed, both the panel's
        // place and the reachable buttons have to match this again.
        const Situation before = Now();
        EXPECT_THAT(before.reachable, Not(Contains("homeButton")));

        stacked.over.open(canvas);
        Wait(2.5f);
        EXPECT_EQ(Now().dimmedUnder, stacked.dimmedUnder);
        EXPECT_THAT(Now().reachable, Not(Contains("homeButton")));
        Popups().ClosePopup(stacked.over.type);
        Wait(1.5f);
        EXPECT_EQ(Now(), before);

        Popups().ClosePopup(stacked.under.type);
        Wait(1.5f);
        // With both closed the panel is hidden and the home button alone can be reached, which is
        // also the state the next case starts from.
        EXPECT_EQ(Now(), (Situation{"", {"homeButton"}}));
        EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
    }
}

class Widgets : public InterfaceTest {
protected:
    Widgets() {
        Audio::Played().Add(Unbound([&played = played](const AudioClip& clip) { played.push_back(clip.name); }));
    }

    // Names of the clips in the order in which they were played.
    std::vector<std::string> played;
};

TEST_F(Widgets, AButtonHearsAListenerOnceAndKeepsItsClickSound) {
    Node& node = Node::Create("button", canvas);
    node.SetSizeDelta({200, 200});
    auto& button = node.AddComponent<ZorlaButton>();
    // The button squeezes its background. Using the node itself for that lets the test read the
    // squeeze from the node's own scale.
    button.bgRectTransform = node;
    int clicks = 0;
    const Action count = Unbound([&] { ++clicks; });
    button.AddListener(count);
    // The same action a second time must not count twice. The later tap finds no listener at all
    // but still sounds, hence one click counted and two heard.
    button.AddListener(count);
    Frame();
    Tap("button");
    button.RemoveAllListeners();
    Tap("button");
    Wait(0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(played, ElementsAre("click", "click"));
    EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
}

TEST_F(Widgets, OnlyAnAnimatedInteractableButtonGivesUnderTheFinger) {
    // The columns are interactable, animDisabled and whether the button shrinks. The last row
    // shows that a button without the animation still clicks.
    const std::tuple<bool, bool, bool> cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& [interactable, animDisabled, gives] : cases) {
        Node& node = Node::Create("button", canvas);
        node.SetSizeDelta({200, 200});
        auto& button = node.AddComponent<ZorlaButton>();
        button.bgRectTransform = node;
        button.interactable = interactable;
        button.animDisabled = animDisabled;
        Frame();

        const Vec2 at = node.WorldRect().Center();
        InputFeed::FingerDown(0, at);
        // The finger stays down while the squeeze plays, so the scale is read in the pressed
        // state; letting go must bring it back to exactly 1.
        Wait(0.3f);
        EXPECT_EQ(node.Scale().x < 0.9f, gives) << interactable << animDisabled;
        InputFeed::FingerUp(0, at);
        Wait(0.3f);
        EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
        EXPECT_EQ(played.size(), interactable ? 1u : 0u) << "a click sounds, with or without the squeeze";
        played.clear();
        node.Destroy();
        Frame();
    }
}

TEST_F(Widgets, CountersShowTheirLargestUnits) {
    // The colon formats show the two or three largest units and drop the rest: 2 days and 1 minute
    // read "02:00" and "02:00:01". The tagged format leaves out a zero second unit, giving "2d",
    // while the padded one keeps it as "02d 00h". Days do not wrap, so 120 stays 120.
    const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
        {45, "00:45", "00:45", "45s", "00m 45s"},
        {2 * 3600 + 3 * 60 + 4, "02:03", "02:03:04", "2h 3m", "02h 03m"},
        {2 * 86400 + 60, "02:00", "02:00:01", "2d", "02d 00h"},
        {120 * 86400 + 5 * 3600, "120:05", "120:05:00", "120d 5h", "120d 05h"},
    };
    auto& text = Node::Create("text", canvas).AddComponent<ZorlaTMPText>();
    for (const auto& [seconds, two, three, tagged, padded] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        text.ToDoubleCounterFormat(span);
        EXPECT_EQ(text.GetText(), two);
        text.ToTripleCounterFormat(span, 30);
        EXPECT_EQ(text.VisibleText(), three);
        text.ToCounterFormatWithTag(span);
        EXPECT_EQ(text.GetText(), tagged);
        text.ToCounterFormatWithTagForStarterPack(span);
        EXPECT_EQ(text.GetText(), padded);
    }
    // The argument counts minutes, whatever the name says: 90 gives an hour and a half.
    text.TimeFormatForSeconds(90);
    EXPECT_EQ(text.GetText(), "1h 30m");
}

TEST_F(Widgets, TheTypewriterCountsCharactersInThePlayersFont) {
    // The language has to be stored before EditCurrentLanguage is called, as that call takes it
    // from the preferences.
    PlayerPrefsManager::SetSelectedLanguage("Japanese");
    Service<FontManager>().EditCurrentLanguage();
    auto& text = Node::Create("text", canvas).AddComponent<ZorlaTMPText>();
    text.SetText("ねこです");
    // Four characters in one second after a delay of half a second. At 0.9 seconds typing has run
    // for 0.4, which shows two of them; by 1.6 it is over. Each character takes several bytes in
    // UTF-8, so counting bytes would cut one apart.
    const RoutineHandle typing = TextAnimator::TypeWriterAnimationWithTime(text, 1, 0.5f).Start();
    Wait(0.9f);
    EXPECT_EQ(text.VisibleText(), "ねこ");
    Wait(0.7f);
    EXPECT_FALSE(typing.IsRunning());
    EXPECT_EQ(text.font, Font::Japanese);
}

TEST_F(Widgets, TextsTakeTheirLanguagesFontAndOnlyTallScriptsCloseTheirLines) {
    PlayerPrefsManager::SetSelectedLanguage("Chinese");
    Service<FontManager>().EditCurrentLanguage();
    // The second call is deliberate: the spacing must stay at -40 and not add up to -80.
    Service<FontManager>().EditCurrentLanguage();
    auto& text = Node::Create("text", canvas).AddComponent<ZorlaTMPText>();
    EXPECT_EQ(text.font, Font::Chinese);
    EXPECT_EQ(text.lineSpacing, -40);

    Service<FontManager>().SetDefaultTextFontProperties(text);
    EXPECT_EQ(text.font, Font::Latin);
    EXPECT_EQ(text.lineSpacing, 0);

    // All rows go to the same text, so German after Japanese also shows that the font and the
    // spacing are put back.
    const std::tuple<Languages, Font, float> rows[] = {
        {Languages::English, Font::Latin, 0},       {Languages::Russian, Font::Latin, -40},
        {Languages::Japanese, Font::Japanese, -40}, {Languages::German, Font::Latin, 0},
        {Languages::Chinese, Font::Chinese, -40},
    };
    for (const auto& [language, font, lineSpacing] : rows) {
        Service<FontManager>().SetTextFontProperties(text, language);
        EXPECT_EQ(text.font, font) << EnumName(language);
        EXPECT_EQ(text.lineSpacing, lineSpacing) << EnumName(language);
    }
}

TEST_F(Widgets, AToastShowsEvenWhenThePooledOnesWentWithTheirScene) {
    const auto toasts = New<ToastMessageController>();
    Node& old = Node::Create("old", canvas);
    for (int i = 0; i < 3; ++i)
        toasts->ShowToastMessage(old, "old", nullptr, ToastMessageTargetDirection::UP);
    Wait(1.3f);
    // By now the toasts have finished and wait for reuse, but their nodes go down with this
    // parent. The next toast must notice that and not use a destroyed node.
    old.Destroy();
    Frame();

    toasts->ShowToastMessage(canvas, "new", nullptr, ToastMessageTargetDirection::DOWN);
    const Ref<Node> plate = canvas->Find("toastPlate");
    EXPECT_TRUE(plate->IsActiveInHierarchy());
    Wait(1.3f);
    EXPECT_FALSE(plate->IsActive());
    // The finished plate is only inactive, so its final position can still be read: 1398 - 1200 =
    // 198.
    EXPECT_EQ(plate->LocalPosition().y, 2796 / 2 - 600 - 250 - 350);
}

TEST_F(Widgets, EffectsTakeTurnsAndAreDroppedWhenEveryPlayerIsBusy) {
    bool isAllowed = false;
    AudioManager audio({
        .getSFX = Unbound([&] { return isAllowed; }),
        .sounds = {.groups = {{.sounds = {{.clip = {"tada"}}, {.clip = {"click"}}}}}},
        .playerCount = 4,
    });
    audio.PlaySound(SoundType::CLICK);
    isAllowed = true;
    for (int i = 0; i < 4; ++i)
        audio.PlaySound(SoundType::CLICK);
    // Four calls give three sounds, since the last finds no free player and is dropped. The clips
    // alternate, and the silent call at the start has not used up a turn.
    EXPECT_THAT(played, ElementsAre("tada", "click", "tada"));
    // Frees the players, so the next sound gets through and becomes the fourth.
    audio.StopAllSFX();
    audio.PlaySound(SoundType::CLICK);
    EXPECT_EQ(played.size(), 4u);
    // Two entries left at their defaults are alike, and the constructor refuses such a pair.
    EXPECT_THROW(AudioManager({.sounds = {.sounds = {{}, {}}}}), std::logic_error);
}

TEST_F(Widgets, EveryKindOfSoundHasAClip) {
    // Relies on the kinds being numbered from 0 without gaps and on MINIGAME_CAT being the last. A
    // kind added after it would not be checked.
    for (int kind = 0; kind <= static_cast<int>(SoundType::MINIGAME_CAT); ++kind) {
        // Without this the players would soon all be busy and sounds would be dropped. The index
        // below needs exactly one clip for each kind, and at() throws if one is missing.
        Service<AudioManager>().StopAllSFX();
        PlaySound(static_cast<SoundType>(kind));
        EXPECT_GT(AudioClip{played.at(kind)}.Length(), 0) << played.back();
    }
}

} // namespace
} // namespace lanternook
