/*
 * Shows several tutorials through one shared panel and runs a follow-up action when that panel
 * closes. Events lead, some after a short delay, to `OpenInGameTutorialPanel`, which keeps the
 * follow-up, raises the panel flag and changes the game state. The continue button leads through
 * `Close` to `OnInGameTutorialClosed`, which puts the state back and runs the follow-up. The flag
 * `_isGameEnded` ties these paths together: ending events set it, and it is checked when a panel
 * is about to open, because a delayed opening can arrive after the level is over.
 */
#include "game/level_ui/hud/hud_tutorials.h"

#include "engine/text/localization.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/home/rocket/rocket_events.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/widgets/in_game_tutorial_panel.h"
#include "game/level_ui/widgets/life_holder.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/events/timer_events.h"

namespace lanternook {
namespace {

constexpr float OpeningDelay = 0.25f;
constexpr int SecondsPerMinute = 60;

} // namespace

void HudTutorials::Initialize() {
    On<WrongMoveEvent>(Bind(&HudTutorials::OnWrongMove));
    On<RocketTutorialWillBeOpenedEvent>(Bind(&HudTutorials::OpenRocketTutorial));
    On<UnlimitedLifeTutorialWillOpenEvent>(Bind(&HudTutorials::OpenUnlimitedLifeTutorial));
    On<BackgroundScanTutorialWillOpenEvent>(
        Bind([this] { CoroutineManager::Delay(Bind(&HudTutorials::OpenScanTutorial), OpeningDelay); }));
    // A revival clears the flag as a new level does, because the failure before it has set the
    // flag and tutorials would otherwise stay blocked for the rest of the level.
    On<LevelCreatedEvent, RevivedEvent>(Bind([this] { _isGameEnded = false; }));
    On<LevelCompleteEvent, LevelFailedEvent, DailyLevelCompleteEvent, DailyLevelFailedEvent, GoBackHomeEvent>(
        Bind(&HudTutorials::OnGameEnded));

    _ui->inGameTutorialPanel->tapToContinueButton->SetListener(Bind(&HudTutorials::Close));
    _ui->backgroundScanButton->SetListener(Bind(&HudTutorials::OnBackgroundScanButtonClicked));
}

void HudTutorials::Destruct() {
    // Raises `_isGameEnded` and dismisses an open panel, so an opening that still runs after its
    // delay finds the flag set and shows nothing.
    OnGameEnded();
    HudPart::Destruct();
}

void HudTutorials::OnWrongMove() {
    if (UnlimitedLifeManager::HasUnlimitedLives() || TutorialManager::IsWrongMoveTutorialDone() ||
        TutorialManager::IsInGameTutorialPanelActive())
        return;
    // Announced at once, a quarter of a second ahead of the panel, so listeners know of the
    // tutorial before it is on screen.
    Announce<WrongMoveTutorialOpenedEvent>();
    CoroutineManager::Delay(Bind(&HudTutorials::OpenWrongMoveTutorial), OpeningDelay);
}

void HudTutorials::OpenWrongMoveTutorial() {
    if (!_isGameEnded)
        OpenInGameTutorialPanel(AboutLives(Localization::Get("wrongMoveTutorialKey")),
                                &Announce<WrongMoveTutorialClosedEvent>);
    PlayerPrefsManager::SetTutorialWrongMoveDone(1);
}

void HudTutorials::OpenUnlimitedLifeTutorial() {
    // Whole minutes, rounded down: a stored duration of 1800 is shown as 30, and 100 as 1.
    const int minutes = PlayerPrefsManager::GetUnlimitedLifeDuration() / SecondsPerMinute;
    OpenInGameTutorialPanel(AboutLives(LocalizeWith("unlimitedLifeTutorialKey", minutes)));
}

InGameTutorial HudTutorials::AboutLives(std::string text) const {
    return {.target = _ui->lifeHolder->LowestPart(),
            .targetCanvas = _ui->lifeHolder->lifeHolderCanvas,
            .direction = TutorialPopupDirection::UpperLeft,
            .text = std::move(text)};
}

void HudTutorials::OpenRocketTutorial() {
    OpenInGameTutorialPanel({.target = _ui->inGameRocketButton->GetNode(),
                             .targetCanvas = _ui->inGameRocketButtonCanvas,
                             .direction = TutorialPopupDirection::LowerRight,
                             .text = Localization::Get("rocketTutorialKey")},
                            &Announce<RocketTutorialFinishedEvent>);
}

// No follow-up is passed here. It is a click on the scan button itself that sets one, in
// `OnBackgroundScanButtonClicked`, and the tap-to-continue text is off to match.
void HudTutorials::OpenScanTutorial() {
    if (!_isGameEnded)
        OpenInGameTutorialPanel({.target = _ui->backgroundScanButton->GetNode(),
                                 .targetCanvas = _ui->backgroundScanButtonCanvas,
                                 .direction = TutorialPopupDirection::LowerRight,
                                 .text = Localization::Get("backgroundScanTutorialKey"),
                                 .isTapToContinueTextActive = false});
}

void HudTutorials::OpenInGameTutorialPanel(const InGameTutorial& tutorial, Action onClosed) {
    if (_isGameEnded)
        return;
    // One follow-up is held at a time, and a tutorial without one stores null here, which clears
    // what an earlier tutorial left behind.
    _inGameTutorialClosed = std::move(onClosed);
    TutorialManager::SetInGameTutorialPanelActive(true);
    _gameState->ChangeTo(GameStateType::TUTORIAL_PANEL);
    _ui->inGameTutorialPanel->Open(tutorial);
}

// The state stays TUTORIAL_PANEL until the panel calls back, so the follow-up does not run at the
// moment of the tap but when the panel reports that it has closed.
void HudTutorials::Close() {
    _ui->inGameTutorialPanel->Close(Bind(&HudTutorials::OnInGameTutorialClosed));
}

void HudTutorials::OnInGameTutorialClosed() {
    // IDLE has to come before the follow-up. If the follow-up opens another panel, that panel sets
    // TUTORIAL_PANEL, and a later change to IDLE would overwrite it.
    _gameState->ChangeTo(GameStateType::IDLE);
    _inGameTutorialClosed();
    // What ran just now may have asked for the next panel.
    TutorialManager::SetInGameTutorialPanelActive(_ui->inGameTutorialPanel->GetNode().IsActive());
}

void HudTutorials::OnBackgroundScanButtonClicked() {
    if (_gameState->Is(GameStateType::TUTORIAL_OBJECTIVE_SCROLL))
        return;
    if (TutorialManager::IsInGameTutorialPanelActive()) {
        // With a panel open, the scan is put off: its event becomes the follow-up, so it is
        // announced after the panel has closed and the state is IDLE again. Without a panel it is
        // announced directly.
        _inGameTutorialClosed = &Announce<OnBackgroundScanButtonClickedEvent>;
        Close();
    } else {
        Announce<OnBackgroundScanButtonClickedEvent>();
    }
}

void HudTutorials::OnGameEnded() {
    // Set ahead of the early return, since an opening may be waiting out its delay while no panel
    // is active yet.
    _isGameEnded = true;
    if (!TutorialManager::IsInGameTutorialPanelActive())
        return;
    // `Dismiss` is given no callback, unlike `Close`, so the state, the follow-up and the panel
    // flag are reset by hand below.
    _ui->inGameTutorialPanel->Dismiss();
    _gameState->currentGameState = GameStateType::IDLE;
    // What the panel would have led to has no level left to happen in.
    _inGameTutorialClosed = nullptr;
    TutorialManager::SetInGameTutorialPanelActive(false);
}

} // namespace lanternook
