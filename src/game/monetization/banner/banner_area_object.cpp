/*
 * Sizes, shows and hides the strip at the bottom of the screen, and turns a tap on its button into
 * an event on the global bus. Callers set the height through SetBannerAreaRectTransform and show
 * or hide the strip separately. The game state arrives with the level created event, so
 * InitBannerArea has to run before a level is created for the button to work.
 */
#include "game/monetization/banner/banner_area_object.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "game/foundation/constants.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/levels/events/level_events.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/banner/banner_manager.h"

namespace lanternook {

const ComponentTypes<BannerAreaObject> Types;

float BannerAreaObject::GetBottomSafeAreaHeight() {
    // The larger of the two, so a screen with no unsafe edge still gets the minimum height.
    return std::max(Screen::SafeArea().min.y, Constants::MinBannerAreaHeight());
}

void BannerAreaObject::InitBannerArea(EventBus& bus) {
    bus.Subscribe<LevelCreatedEvent>(
        Bind([this](const LevelCreatedEventParameters& level) { _gameState = level.gameState; }));
}

Node& BannerAreaObject::SetBannerAreaRectTransform(const BannerManager* manager) {
    // The manager serves only as a flag for whether a banner shows; the height comes from a static
    // function.
    _bannerAreaRectTransform->SetHeight(manager ? BannerManager::GetBannerAreaHeight() : GetBottomSafeAreaHeight());
    _closeButton->SetActive(manager && BannerAreaManager::IsBannerTopUIAvailable());
    return *_bannerAreaRectTransform;
}

Node& BannerAreaObject::GetBannerAreaRectTransform() const {
    return *_bannerAreaRectTransform;
}

void BannerAreaObject::OpenBannerArea() {
    _bannerAreaRectTransform->Show();
}

Node& BannerAreaObject::OpenBannerAreaAsSafeArea() {
    OpenBannerArea();
    return ResetBannerAreaRectTransform();
}

void BannerAreaObject::CloseBannerArea() {
    _bannerAreaRectTransform->Hide();
}

bool BannerAreaObject::IsBannerAreaActive() const {
    return _bannerAreaRectTransform->IsActive();
}

// Does nothing until a level has been created, because there is no state to judge by.
void BannerAreaObject::OnCloseButtonClicked() {
    // The button stands in front of the dim panel, so it has to keep out of a popup's way by itself.
    if (!_gameState || !Popups().OpenedPopups().empty())
        return;
    // Read at the moment of the tap, since the state changes during a level. In states other than
    // these two the tap is dropped.
    const GameStateType state = _gameState->currentGameState;
    if (state == GameStateType::IDLE || state == GameStateType::MINI_GAME)
        GlobalBus().Fire<BannerAreaCloseButtonClicked>();
}

void BannerAreaObject::Describe(Fields& fields) {
    fields("bannerAreaRectTransform", _bannerAreaRectTransform);
    fields("bannerCloseButton", _closeButton);
    fields.Handle("OnCloseButtonClicked", Bind(&BannerAreaObject::OnCloseButtonClicked));
}

} // namespace lanternook
