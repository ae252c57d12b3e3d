/*
 * Draws the weekly event's button and plays the player's new wins on it. Initialize turns the week
 * over if needed, then draws the progress the player last saw. If the stored current progress
 * differs, a flight of items carries the button from the old value to the new, with the screen's
 * buttons locked meanwhile. Landing stores the new value as seen, redraws, announces the end and
 * unlocks the screen. Blinking and bobbing run apart from this, started on enable and killed on
 * disable.
 */
#include "game/collection_event/hard_level_event/button/hard_level_event_button.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/feature_button/feature_button_animations.h"
#include "game/home/menu/menu_events.h"
#include "game/level_ui/widgets/cat_faces.h"
#include "game/levels/events/interface_events.h"

#include <array>

namespace lanternook {
namespace {

using Event = HardLevelEventManager;
using Prefs = PlayerPrefsManager;

const ComponentTypes<HardLevelEventButton> Types;

constexpr int WinsPerPraise = 3;
constexpr std::array PraiseKeys{"wowKey", "niceKey", "superKey", "amazingKey"};
constexpr Vec2 BalloonSize{224, 100};
constexpr Vec2 PepperRest{65, -15};
// Five units below the rest height of -15.
constexpr float PepperLowY = -20;

// Keeps the bar between 0.1 and 0.9, so an empty tier shows a little and a full one stops short of
// the end: 3 wins of 10 give 0.3 * 0.8 + 0.1 = 0.34. A tier size of 0 means a full bar, and is
// caught before the division.
float FillAt(int progress) {
    const int tierSize = Event::GetHardLevelEventRewardProgress(progress);
    if (tierSize == 0)
        return 1;
    return Clamp01(float(Event::GetHardLevelEventProgress(progress)) / float(tierSize) * 0.8f + 0.1f);
}

} // namespace

void HardLevelEventButton::Initialize() {
    // Must come first: a new week sets both progress values to 0, and drawing before that would
    // show last week's.
    Event::ResetHardLevelEvent();
    SetButtonProperties();
}

void HardLevelEventButton::OnEnable() {
    StartIdleBlinking();
    StartPepperBobbing();
}

void HardLevelEventButton::OnDisable() {
    _blinking.Kill();
    _pepperBobbing.Kill();
}

void HardLevelEventButton::OnUpdate() {
    if (!_ticker.IsDue() || !_counterText->IsRunning())
        return;
    const TimeSpan timeLeft = Event::GetDifferenceTimeSpan();
    _counterText->ToCounterFormatWithTag(timeLeft);
    // The button leaves with up to a second to go and does not count down to zero.
    if (timeLeft.TotalSeconds() <= 1)
        SetActive(false);
}

void HardLevelEventButton::SetButtonProperties() {
    const bool isShown =
        Event::IsHardLevelEventEnable() && Event::IsHardLevelEventIntroduced() && Event::IsHardLevelEventTutorialDone();
    // Set before the early return, so that a button whose event has ended or is not yet introduced
    // is hidden as well as left undrawn.
    SetActive(isShown);
    if (!isShown)
        return;

    // Draws what the player has already seen, not the current progress. The difference between
    // them is the gain still to be played.
    const int shown = Prefs::GetHardLevelEventPreviousProgress();
    const bool hasClaim = Event::IsRewardClaimAvailable(shown);
    // A waiting claim wins over the tick, so the strip has three states: a claim in green, a tick
    // when all is claimed, or the time left.
    const bool isDone = !hasClaim && Event::IsAllRewardClaimed();
    _bottomButtonBGImage->sprite = hasClaim ? _bottomButtonGreenBGSprite : _bottomButtonBlueBGSprite;
    _indicatorObject->SetActive(hasClaim);
    _doneObject->SetActive(isDone);
    _pepperObject->SetActive(!isDone);
    _counterText->SetActive(!hasClaim && !isDone);
    _counterText->ToCounterFormatWithTag(Event::GetDifferenceTimeSpan());
    _bottomButtonInfoText->SetActive(hasClaim || isDone);
    _bottomButtonInfoText->SetKey(isDone ? "solvedText" : "smallClaimKey");
    _gain.progressImage->SetFill(FillAt(shown));

    // The seen progress is stored only on landing, so a refresh during the flight still finds a
    // gain. The flag stops it from playing twice.
    if (Event::IsHardLevelEventProgressChanged() && !_isShowingGain)
        HardLevelEventGainAnimation(shown, Prefs::GetHardLevelEventCurrentProgress());
}

void HardLevelEventButton::StartIdleBlinking() {
    _blinking.Kill();
    // Drawn anew at each start, so that the blinking does not keep one fixed rhythm.
    _blinking = Blink(*_catIconImage, _openedEyesCat, _closedEyesCat, float(Random::Shared().Int(4, 6)));
}

// A second down and a second back up, for as long as the button is shown.
void HardLevelEventButton::StartPepperBobbing() {
    _pepperBobbing.Kill();
    Node& pepper = *_pepperObject;
    pepper.SetLocalPosition(PepperRest);
    _pepperBobbing = Sequence(_pepperObject)
                         .Append(pepper.LocalMoveYTo(PepperLowY, 1))
                         .Append(pepper.LocalMoveYTo(PepperRest.y, 1))
                         .Loop();
}

void HardLevelEventButton::HardLevelEventGainAnimation(int before, int after) {
    _isShowingGain = true;
    // The lock goes to the screen that this button stands on, and FinishGain must release the same
    // one by the same flag.
    if (_isMenuButton)
        Announce<MenuLockButtonsEvent>();
    else
        Announce<LevelEndLockButtonsEvent>();
    // Only the final value counts: landing on 6 praises, going from 5 to 7 does not. A win that
    // makes a reward claimable gets no praise, since the claim is shown instead.
    if (after % WinsPerPraise == 0 && !Event::IsRewardClaimAvailable(after))
        Praise();

    // From 4 to 6, two items fly under the text "+2" while the bar goes from the fill for 4 to the
    // fill for 6.
    const GainFlight flight{.itemCount = after - before,
                            .text = Format("+{}", after - before),
                            .fillBefore = FillAt(before),
                            .fillAfter = FillAt(after),
                            .textAppearsAt = 0.5f,
                            .firstAppearsAt = 0.5f,
                            .firstFliesAt = 0.9f};
    New<GainFlightAnimation>(_gain, flight)->Play(Bind(&HardLevelEventButton::OnGainLanded, before, after));
}

void HardLevelEventButton::Praise() {
    _blinking.Kill();
    _catIconImage->sprite = _closedEyesCat;
    // Shuts the eyes for a quarter of a second, then goes back to idle blinking. It takes over the
    // same handle, so OnDisable stops this too.
    _blinking = Sequence(_catIconImage).Wait(0.25f).Then(Bind(&HardLevelEventButton::StartIdleBlinking));

    Node& balloon = _balloon->GetNode();
    _balloonText->SetKey(PraiseKeys.at(Random::Shared().Int(0, int(PraiseKeys.size()))));
    // Starts clear and with no width, then fades in while it widens to full size with a slight
    // overshoot.
    _balloon->SetAlpha(0);
    balloon.SetSizeDelta({0, BalloonSize.y});
    balloon.Show();
    Sequence(_balloon)
        .Wait(1)
        .Append(_balloon->FadeTo(1, 0.15f))
        .Join(balloon.SizeTo(BalloonSize, 0.25f).Ease(Ease::OutBack))
        .Wait(1)
        .Append(_balloon->FadeTo(0, 0.15f))
        .Wait(0.25f)
        .Hide(balloon)
        .Then(balloon.Bind([&balloon] {
            // Narrowed again only after hiding, so that the jump in width is not seen.
            balloon.SetSizeDelta({0, BalloonSize.y});
        }));
}

void HardLevelEventButton::OnGainLanded(int before, int after) {
    const bool opensClaim = !Event::IsRewardClaimAvailable(before) && Event::IsRewardClaimAvailable(after);
    // Must precede the redraw, which reads this value. Otherwise the button would show the old
    // fill and still find an unplayed gain.
    Prefs::SetHardLevelEventPreviousProgress(after);
    if (opensClaim) {
        // When the gain opens a claim, the redraw is left to the flip, which turns the strip from
        // blue to green, and FinishGain waits for the flip. With a claim already open, or none,
        // the redraw happens at once.
        New<StripFlipAnimation>(_bottomButtonBGImage->GetNode(), Bind(&HardLevelEventButton::SetButtonProperties))
            ->Play(Bind(&HardLevelEventButton::FinishGain));
    } else {
        SetButtonProperties();
        FinishGain();
    }
}

void HardLevelEventButton::FinishGain() {
    _isShowingGain = false;
    // Announced before the unlock, so the popup is asked for ahead of any tap on the buttons that
    // are about to come back.
    Announce<HardLevelEventButtonItemAnimationFinished>();
    if (_isMenuButton)
        Announce<MenuUnlockButtonsEvent>();
    else
        Announce<LevelEndUnlockButtonsEvent>();
}

void HardLevelEventButton::Describe(Fields& fields) {
    _gain.Describe(fields);
    fields("strip", _bottomButtonBGImage);
    fields("bottomButtonBlueBGSprite", _bottomButtonBlueBGSprite);
    fields("bottomButtonGreenBGSprite", _bottomButtonGreenBGSprite);
    fields("catIconImage", _catIconImage);
    fields("openedEyesCat", _openedEyesCat);
    fields("closedEyesCat", _closedEyesCat);
    fields("counterText", _counterText);
    fields("bottomButtonInfoText", _bottomButtonInfoText);
    fields("indicator", _indicatorObject);
    fields("pepperObject", _pepperObject);
    fields("doneObject", _doneObject);
    fields("balloon", _balloon);
    fields("balloonText", _balloonText);
    fields("isMenuButton", _isMenuButton);
}

} // namespace lanternook
