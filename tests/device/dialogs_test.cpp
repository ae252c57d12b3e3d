/*
 * Handles the local dialogs as a player would: opens them, lets time run, looks at which buttons
 * can be reached and taps them by name. The answers of a whole test gather in one list in the
 * order they arrive, which shows both what was answered and that the dialogs took their turns.
 */
#include "device/local/dialogs.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DialogsTest : public EngineTest {
protected:
    void Open(const DialogRequest& request) {
        Dialogs::Open(request, Unbound([this](bool answer) { answers.push_back(answer); }));
        Frame();
    }

    static std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const ReachableButton& button : ReachableButtons())
            names.push_back(button.name);
        return names;
    }

    /// The game's own polling must notice nothing.
    static void Tap(std::string_view name) {
        // A missing button ends only this function, not the test that called it, so the checks
        // after the tap still run.
        const auto buttons = ReachableButtons();
        const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
        ASSERT_NE(button, buttons.end());
        InputFeed::FingerDown(0, button->position);
        Frame();
        EXPECT_FALSE(Input::PointerDown());
        InputFeed::FingerUp(0, button->position);
        Frame();
        EXPECT_FALSE(Input::PointerUp());
    }

    std::vector<bool> answers;
};

TEST_F(DialogsTest, AnInterstitialCoversTheGameAndClosesOnlyAfterTwoSeconds) {
    Node& game = Node::Create("game");
    game.AddComponent<Canvas>();
    game.AddComponent<Button>();
    Time::SetFrozen(true);
    Open({DialogKind::Interstitial});
    // The ad counts its seconds although the game's time is frozen. The list stays empty because
    // the ad offers no button yet and also covers the game's own.
    Wait(1.9f);
    EXPECT_THAT(ButtonNames(), IsEmpty());

    Wait(0.2f);
    Tap("closeAdButton");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(ButtonNames(), ElementsAre("game"));
}

TEST_F(DialogsTest, ARewardedAdPaysOnlyAfterFiveSeconds) {
    Time::SetFrozen(true);
    Open({DialogKind::Rewarded});
    Wait(4.8f);
    EXPECT_THAT(ButtonNames(), ElementsAre("abandonAdButton"));
    // Leaving before the five seconds are over answers false, the first entry of the list checked
    // at the end.
    Tap("abandonAdButton");

    Open({DialogKind::Rewarded});
    Wait(5.1f);
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("closeAdButton", "finishAdButton"));
    Tap("finishAdButton");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(DialogsTest, DialogsTakeTurnsAndAScriptedOneIgnoresThePlayer) {
    Open({.kind = DialogKind::Consent, .scriptedAnswer = true});
    Open({.kind = DialogKind::Purchase, .subjectKey = "storeNoAdsKey", .detail = "4.99 USD"});
    Open({.kind = DialogKind::SignIn, .subjectKey = "signInPhoneAccountKey"});
    Open({.kind = DialogKind::Review});
    // Only the first dialog is up, and its scripted answer leaves nothing to tap.
    EXPECT_THAT(ButtonNames(), IsEmpty());

    Wait(1.5f);
    EXPECT_THAT(VisibleTexts(), Contains(Field(&SeenText::text, "4.99 USD")));
    // One tap each for the purchase, the sign-in and the review, with a pause for the next to come
    // up. After the scripted true they add false, true and false.
    for (const char* button : {"declineButton", "acceptButton", "declineButton"}) {
        Tap(button);
        Wait(0.5f);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, true, false));
    EXPECT_EQ(Dialogs::Current(), std::nullopt);
}

} // namespace
} // namespace lanternook
