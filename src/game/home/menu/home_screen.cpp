/*
 * Brings the home screen up to date and hands its movement to the animation controller. Opening
 * refreshes the features, starts the popup chain if the opening is a usual one, sets the play
 * button and the cat, and then slides everything in. The popup chain passes control from step to
 * step through callbacks, and the cat may be drawn a second time once a failed section has been
 * fetched again.
 */
#include "game/home/menu/home_screen.h"

#include "engine/scene/fields.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/level_flow/level_button.h"
#include "game/home/menu/menu_animation_controller.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"

#include <algorithm>

namespace lanternook {

const ComponentTypes<HomeScreen> Types;

void HomeScreen::Open(MenuOpening opening) {
    SetActive(true);
    Service<AdManager>().ShowBannerInMenu();
    // Features are refreshed before the chain starts, so a step that is also in this list offers
    // its popup from fresh state.
    for (const Ref<MenuFeature>& feature : _features)
        feature->Refresh(opening);
    if (opening == MenuOpening::Usual)
        InitializePopupSequence();
    _playButton->ShowNextLevel();
    SetMainScreenCatInfo();
    _menuAnimationController->OpeningAnimation(nullptr);
}

void HomeScreen::Close(const Action& onClosed) {
    _menuAnimationController->ClosingAnimation(onClosed);
}

void HomeScreen::Leave() {
    // The next opening animation starts from wherever the nodes stand, so they are moved to their
    // closed places before the screen is hidden.
    _menuAnimationController->SetClosedState();
    SetActive(false);
}

// A single step that replaces the chain keeps all of it from starting, whatever its place in the
// list. An empty chain passes the test and ends at once in OfferPopupsFrom.
void HomeScreen::InitializePopupSequence() {
    if (std::ranges::none_of(_popupChain, [](const Ref<MenuFeature>& step) { return step->ReplacesPopupChain(); }))
        OfferPopupsFrom(0);
}

void HomeScreen::OfferPopupsFrom(std::size_t step) {
    // Each step gets a callback that offers the next, so the chain waits until the step runs it.
    // With three steps, the last callback asks for step 3, which is past the end and does nothing.
    if (step < _popupChain.size())
        _popupChain[step]->OfferPopup(Bind([this, step] { OfferPopupsFrom(step + 1); }));
}

void HomeScreen::SetMainScreenCatInfo() {
    const int level = PlayerPrefsManager::GetLevel();
    _catHolder->SetCatProgressAndTextHolderStatus(level);
    _catHolder->SetLegendaryCatHolder();
    _catHolder->SetCatRibbonSprite(level);
    SetBaseLevelsCatInfo();
    // The cat is drawn first with what is at hand and again when the refetch reports back. The
    // screen may have stopped running by then, hence the check.
    SectionManager::RefetchFailedSection(SectionManager::GetCurrentSection(), Bind([this] {
                                             if (IsRunning())
                                                 SetBaseLevelsCatInfo();
                                         }));
}

void HomeScreen::SetBaseLevelsCatInfo() {
    // Section and level are read anew at each call, so the redraw after a refetch does not use the
    // state from the opening.
    _catHolder->ShowSection(*SectionManager::GetCurrentSection(), PlayerPrefsManager::GetLevel());
}

void HomeScreen::ApplyNightMode() {
    _bgImage->SetColor(BackgroundTint());
}

void HomeScreen::SetLocked(bool locked) {
    // The blocker is separate from the interactable flag that the menu animations switch, so a
    // finished opening does not lift this lock.
    _uiBlockerObject->SetActive(locked);
}

Node& HomeScreen::PlayButton() const {
    return _playButton->GetNode();
}

CatHolderScript& HomeScreen::CatHolder() const {
    return *_catHolder;
}

void HomeScreen::Describe(Fields& fields) {
    fields("menuAnimationController", _menuAnimationController);
    fields("skyImage", _bgImage);
    fields("playButton", _playButton);
    fields("catHolder", _catHolder);
    fields("uiBlockerObject", _uiBlockerObject);
    // Both lists are optional; without them an opening refreshes no feature and offers no popup.
    fields.Optional("features", _features);
    fields.Optional("popupChain", _popupChain);
}

} // namespace lanternook
