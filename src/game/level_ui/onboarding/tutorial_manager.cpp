/*
 * Answers what the player has already learned from saved preferences, the remote life settings and
 * two flags in a global record. Setting those flags writes nothing to the preferences.
 */
#include "game/level_ui/onboarding/tutorial_manager.h"

#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {
namespace {

struct TutorialFlags {
    bool findCatTutorialShown = false;
    bool isInGameTutorialPanelActive = false;
};

} // namespace

bool TutorialManager::IsAllTutorialDone() {
    return IsFirstTutorialDone() && PlayerPrefsManager::GetBackgroundScannerTutorialCount() > 0;
}

bool TutorialManager::IsFirstTutorialDone() {
    // A player on level 2 counts as done even if the tutorial was never stored as finished.
    return PlayerPrefsManager::IsTutorialDone() || PlayerPrefsManager::GetLevel() != 1;
}

bool TutorialManager::IsWrongMoveTutorialDone() {
    const LifeConfig& lives = Remote().LifeConfig;
    // With lives or their introduction switched off there is nothing to explain, which counts as
    // done.
    return !lives.IsActive || !lives.IsIntroductionActive || PlayerPrefsManager::IsTutorialWrongMoveDone();
}

bool TutorialManager::IsFindCatTutorialShown() {
    return Global<TutorialFlags>().findCatTutorialShown || IsFirstTutorialDone();
}

void TutorialManager::SetFindCatTutorialShown() {
    Global<TutorialFlags>().findCatTutorialShown = true;
}

bool TutorialManager::IsUserBackgroundZoomInputAllowed(GameStateType currentState, const Ref<Node>& zoomCatTutorial) {
    if (!IsOnboardingTutorialInProgress())
        return true;
    // During the onboarding, zooming needs both the zoom state and a visible overlay; a missing
    // overlay refuses it.
    return currentState == GameStateType::TUTORIAL_ZOOM && zoomCatTutorial && zoomCatTutorial->IsActiveInHierarchy();
}

bool TutorialManager::IsInGameTutorialPanelActive() {
    return Global<TutorialFlags>().isInGameTutorialPanelActive;
}

void TutorialManager::SetInGameTutorialPanelActive(bool active) {
    Global<TutorialFlags>().isInGameTutorialPanelActive = active;
}

} // namespace lanternook
