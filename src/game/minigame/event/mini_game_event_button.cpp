/*
 * Draws the button of the day's mini game from what `MiniGameEventManager` reports. `Initialize`
 * first brings the manager to today, then `SetButtonProperties` works out the whole look in one
 * pass; after that `OnUpdate` refreshes only the countdown. The button keeps no copy of the
 * event's state, so after a change to the plays or to the introduced flag it has to be set up
 * again to show it.
 */
#include "game/minigame/event/mini_game_event_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/minigame/event/mini_game_event_manager.h"

namespace lanternook {
namespace {

using Manager = MiniGameEventManager;

const ComponentTypes<MiniGameEventButton> Types;

constexpr Color OpenTint = Color::Hex(0xffffff);
constexpr Color LockedTint = Color::Hex(0xb4aebc);
constexpr int DigitWidth = 24;

// Reaching the level is not enough: with a starting level of 20, a player at 25 who has not been
// introduced still gets the lock and the caption "Lvl 20".
bool IsOpen() {
    return Manager::IsMiniGameEventActive() && Manager::IsMiniGameEventIntroduced();
}

} // namespace

void MiniGameEventButton::Initialize() {
    // Both calls come before any question about the event, because `IsMiniGameEventActive` goes by
    // the type that `SetMiniGameEventType` stores, and that is NONE until it has run.
    Manager::ResetMiniGameEvent();
    Manager::SetMiniGameEventType();
    // A button marked as a menu item counts as the introduction itself, so it opens as soon as the
    // event is active. Without the mark, the flag has to be set elsewhere.
    if (_isMenuItem && Manager::IsMiniGameEventActive())
        Manager::SetMiniGameEventIntroduced(1);
    SetButtonProperties();
}

void MiniGameEventButton::SetButtonProperties() {
    // The level is not asked here, so a player below it sees a locked button rather than none.
    if (!Manager::IsMiniGameEventEnable() || Manager::GetCurrentMiniGameType() == MiniGameType::NONE) {
        SetActive(false);
        return;
    }
    const bool isOpen = IsOpen();
    const bool hasPlays = Manager::GetRemainingCount() > 0;
    _buttonBGImage->sprite = isOpen ? _enabledButtonBG : _disabledButtonBG;
    _buttonIconImage->sprite = isOpen ? _enabledButtonIcon : _disabledButtonIcon;
    _buttonBelowBGImage->sprite = isOpen ? _finishedButtonBelowBG : _disabledButtonBelowBG;
    for (const Ref<Image>& image : {_buttonBGImage, _buttonIconImage})
        image->SetColor(isOpen ? OpenTint : LockedTint);
    // Lock, tick and badge exclude one another: a closed event shows the lock, an open one with 0
    // plays the tick, and an open one with 2 plays the badge reading 2.
    _lockGameObject->SetActive(!isOpen);
    _tickGameObject->SetActive(isOpen && !hasPlays);
    _dailyCounterObject->SetActive(isOpen && hasPlays);
    _dailyCounterText->SetNumber(Manager::GetRemainingCount());
    SetBottomCounterText();
    SetActive(true);
}

void MiniGameEventButton::SetBottomCounterText() {
    const bool isOpen = IsOpen();
    const bool isCounting = isOpen && Manager::GetRemainingCount() > 0;
    _counterText->SetActive(isCounting);
    _bottomButtonInfoText->SetActive(!isCounting);
    // Fills in the time at once instead of waiting for the ticker.
    if (isCounting)
        UpdateTimerFunction();
    else if (isOpen)
        _bottomButtonInfoText->SetKey("finishedKey");
    else
        _bottomButtonInfoText->SetText(Format("Lvl {}", Manager::GetMiniGameEventStartingLevel()));
}

void MiniGameEventButton::OnUpdate() {
    if (_ticker.IsDue())
        UpdateTimerFunction();
}

// The day ends here; the next `Initialize` takes up the new one.
void MiniGameEventButton::UpdateTimerFunction() {
    // The ticker also runs while the button is locked, and a closed event has no countdown to
    // write.
    if (!Manager::IsMiniGameEventEnable() || !Manager::IsMiniGameEventActive())
        return;
    const TimeSpan left = Manager::GetEventFinishTimeSpan();
    _counterText->ToTripleCounterFormat(left, DigitWidth);
    if (left.TotalSeconds() <= 1)
        SetActive(false);
}

void MiniGameEventButton::Describe(Fields& fields) {
    fields("buttonBGImage", _buttonBGImage);
    fields("buttonIconImage", _buttonIconImage);
    fields("buttonBelowBGImage", _buttonBelowBGImage);
    fields("enabledButtonBG", _enabledButtonBG);
    fields("disabledButtonBG", _disabledButtonBG);
    fields("enabledButtonIcon", _enabledButtonIcon);
    fields("disabledButtonIcon", _disabledButtonIcon);
    fields("disabledButtonBelowBG", _disabledButtonBelowBG);
    fields("finishedButtonBelowBG", _finishedButtonBelowBG);
    fields("counterText", _counterText);
    fields("bottomButtonInfoText", _bottomButtonInfoText);
    fields("tickGameObject", _tickGameObject);
    fields("lockGameObject", _lockGameObject);
    fields("dailyCounterObject", _dailyCounterObject);
    fields("dailyCounterText", _dailyCounterText);
    fields("isMenuItem", _isMenuItem);
}

} // namespace lanternook
