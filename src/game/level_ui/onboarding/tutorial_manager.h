#pragma once

#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

class Cat;
class Node;

struct TutorialFindCatEventProperties {
    Ref<Cat> targetCat;
};
/// An overlay has opened on the only cat that a tap may now find.
struct TutorialFindCatEvent : EventKey<TutorialFindCatEventProperties> {};
/// The player has zoomed in, as the tutorial asked.
struct TutorialCatZoomedEvent : EventKey<> {};

/// Tells the rest of the game which tutorials are done, and whether the onboarding allows an input just now.
class TutorialManager {
public:
    static bool IsAllTutorialDone();
    static bool IsFirstTutorialDone();
    static bool IsOnboardingTutorialInProgress() { return !IsFirstTutorialDone(); }
    static bool IsWrongMoveTutorialDone();

    /// On the first level no tap finds a cat until the onboarding has pointed at one.
    static bool CanFindCat() { return IsFindCatTutorialShown(); }
    static bool IsFindCatTutorialShown();
    static void SetFindCatTutorialShown();

    /// `zoomCatTutorial` is the zoom overlay, if there is one.
    static bool IsUserBackgroundZoomInputAllowed(GameStateType currentState, const Ref<Node>& zoomCatTutorial);

    /// The panel that explains wrong moves, rockets, unlimited life or the scan is open, so no other may be asked for.
    static bool IsInGameTutorialPanelActive();
    static void SetInGameTutorialPanelActive(bool active);
};

} // namespace lanternook
