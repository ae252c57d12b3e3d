// The mini-game event's button on the home screen and at a level's end.

#include "game/minigame/event/mini_game_event_features.h"

#include "game/foundation/events/announce.h"
#include "game/home/menu/menu_controller.h"
#include "game/home/menu/menu_feature.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/events/level_events.h"
#include "game/levels/modules/game_module_initializer.h"
#include "game/minigame/event/mini_game_event_button.h"
#include "game/minigame/event/mini_game_event_manager.h"
#include "game/minigame/event/mini_game_event_popup.h"
#include "game/minigame/mini_game_events.h"

namespace lanternook {
namespace {

using Manager = MiniGameEventManager;

/// Opens the popup once the player may play, or says at which level the event opens. Tells whether it opened.
bool OpenEventPopup(MenuController& menu, const Action& playAction) {
    // The same two conditions give the button its open look, so a tap on a locked button ends in
    // the toast.
    if (!Manager::IsMiniGameEventActive() || !Manager::IsMiniGameEventIntroduced()) {
        menu.ShowLockedToast(Manager::GetMiniGameEventStartingLevel());
        return false;
    }
    // The popup only holds on to `playAction`. It runs once a play has been taken off the count,
    // not when the popup opens.
    menu.OpenPopup<MiniGameEventPopup>({.playAction = playAction,
                                        .headerString = Manager::GetEventPopupHeaderString(),
                                        .contextString = Manager::GetEventPopupContextString()});
    Manager::SetMiniGameEventIntroduced(1);
    return true;
}

/// On the home screen the panel covers the menu, with no level beneath it.
class MiniGameEventMenuFeature final : public MenuFeature {
public:
    void Refresh(MenuOpening) override { Button().Initialize(); }

    void Describe(Fields& fields) override {
        fields.Handle("OnMiniGameEventButtonClicked",
                      Bind([this] { OpenEventPopup(Menu(), Bind(&MiniGameEventMenuFeature::Play)); }));
    }

private:
    MiniGameEventButton& Button() const { return GetNode().GetComponent<MiniGameEventButton>(); }

    // Starts the game directly through the menu's modules. The popup has lowered the count by
    // then, so the second call redraws the badge: with 3 plays before the press, it now reads 2.
    void Play() {
        Menu().Modules().InitializeMiniGameModules(Manager::GetCurrentMiniGameType());
        Button().Initialize();
    }
};

const ComponentTypes<MiniGameEventMenuFeature, LevelEndMiniGameEvent> Types;

} // namespace

// The button is looked up on this feature's own node, so the two components have to sit together.
MiniGameEventButton& LevelEndMiniGameEvent::Button() const {
    return GetNode().GetComponent<MiniGameEventButton>();
}

void LevelEndMiniGameEvent::Refresh(LevelEndKind) {
    Button().Initialize();
}

void LevelEndMiniGameEvent::OnMiniGameEventButtonClicked() {
    // Unlike the home screen, this does not start the game itself: it fires an event with the
    // day's type and leaves the start to whoever listens. The button is then redrawn with the
    // lowered count.
    const Action play = Bind([this] {
        GlobalBus().Fire<MiniGamePlayButtonClickedEvent>({Manager::GetCurrentMiniGameType()});
        Button().Initialize();
    });
    // Announced only for a popup that did open, not for a tap that ended in the toast.
    if (OpenEventPopup(Menu(), play))
        Announce<MiniGameEventPopupOpenedEvent>();
}

void LevelEndMiniGameEvent::LevelEndMiniGameEventTutorialOpening() {
    // The flag has to be set before the button is redrawn, since the look depends on it; the other
    // way round, the tutorial would point at a lock. The flag alone does not open the button: the
    // event must be active too.
    Manager::SetMiniGameEventIntroduced(1);
    Button().Initialize();
    Panel().levelEndTutorial->Open(GetNode(), "miniGameEventTutorialInfoKey");
}

void LevelEndMiniGameEvent::Describe(Fields& fields) {
    LevelEndFeature::Describe(fields);
    fields.Handle("OnMiniGameEventButtonClicked", Bind(&LevelEndMiniGameEvent::OnMiniGameEventButtonClicked));
}

} // namespace lanternook
