/*
 * Fills the screen between levels, animates its cat, and runs the ways out of it. The section on
 * show is kept in _catSection, which has to be set before the cat holder is filled, and the one it
 * replaced is kept in _previousSection for the flight to the collection. Features come in two
 * lists: one is refreshed, asked for a gain and shaken, the other is walked one popup at a time,
 * each step being handed the action that starts the next. Both ways to leave first take what
 * waited for the win, and give up their own course if that rebuilds the scene.
 */
#include "game/level_ui/level_end/level_end_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/home/cat_holder/cat_collection_flight.h"
#include "game/home/cat_holder/cat_holder_animations.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/decor/indicator_animations.h"
#include "game/home/level_flow/level_button.h"
#include "game/home/level_flow/level_end_events.h"
#include "game/level_ui/hud/peek_animation.h"
#include "game/level_ui/level_end/level_end_animations.h"
#include "game/level_ui/level_end/level_end_progress_bar.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/sign_in_manager.h"
#include "game/services/settings/settings_popup.h"

namespace lanternook {

const ComponentTypes<LevelEndPanel> Types;

void LevelEndFeature::Describe(Fields& fields) {
    fields.Optional("indicator", indicator);
}

// The search result is used without a check, so a feature has to sit on or below the panel's node.
// Menu in turn needs a MenuController at or above the panel.
LevelEndPanel& LevelEndFeature::Panel() const {
    return *GetNode().FindComponentAtOrAbove<LevelEndPanel>();
}

MenuController& LevelEndFeature::Menu() const {
    return Panel().Menu();
}

MenuController& LevelEndPanel::Menu() const {
    return *GetNode().FindComponentAtOrAbove<MenuController>();
}

// Works one level back, so that the animations can then play the win. If the win of level 25 has
// moved the stored level to 26 and the section starts at 21, levelsDone is 5; the ribbon gets 25,
// the cat 4 levels, and the bar the position before the stored one.
void LevelEndPanel::Initialize() {
    _catSection = SectionManager::PreviousSection();
    const int levelsDone = LevelReachedIn(*_catSection) - _catSection->sectionStartLevel;
    levelEndProgressBar->Show(PlayerPrefsManager::GetRewardProgress() - 1);
    Fill(LevelEndKind::Normal, PlayerPrefsManager::GetLevel() - 1, levelsDone - 1);
    // Takes the count with the win included: when it equals the section's total, the section has
    // ended and the button stays hidden.
    SetNewLevelsButton(levelsDone == _catSection->totalLevelCount);
}

// Takes nothing off, as there is no win on the normal track to play out. With the stored level at
// 26 in a section that starts at 21, the ribbon gets 26 and the cat 5 levels.
void LevelEndPanel::FillAsThingsStand(LevelEndKind kind) {
    const int level = PlayerPrefsManager::GetLevel();
    _catSection = SectionManager::GetCurrentSection();
    levelEndProgressBar->Show(PlayerPrefsManager::GetRewardProgress());
    Fill(kind, level, level - _catSection->sectionStartLevel);
    SetNewLevelsButton(false);
}

// Shared by all three kinds of level end. The callers set _catSection first, since everything
// about the cat is read from it.
void LevelEndPanel::Fill(LevelEndKind kind, int ribbonLevel, int levelsDone) {
    _playButton->ShowNextLevel();

    if (_catSection->isLegendary)
        catHolder->SetLegendaryCatHolder();
    else
        catHolder->CloseLegendaryCatHolder();
    catHolder->SetCat(*_catSection);
    catHolder->SetCatName(_catSection->catHeaderString);
    catHolder->SetCatRibbonSprite(ribbonLevel);
    catHolder->SetProgress(levelsDone, _catSection->totalLevelCount);
    catHolder->CloseShineParticle();

    // Comes before the shaking below, because Refresh is where a feature brings its badge up to
    // date.
    for (const Ref<LevelEndFeature>& feature : _features)
        feature->Refresh(kind);
    levelEndCollectionButton->SetActive(!SectionManager::IsNewLevelLogicEnable());
    ShakeFeatureIndicators();
    // True means that the badge is only set to its stored state, without the animation of its
    // appearing.
    SetCollectionButtonIndicator(true);
}

void LevelEndPanel::SetNewLevelsButton(bool hasSectionEnded) {
    _newLevelsButton->SetActive(SectionManager::ShouldShowNewLevelsButton() &&
                                !SectionManager::IsSectionLastSection(_catSection) && !hasSectionEnded);
}

void LevelEndPanel::CatProgressAnimation(Action completeAction) {
    catHolder->CatProgressAnimation(*SectionManager::PreviousSection(), std::move(completeAction));
}

void LevelEndPanel::SectionChangeAnimation() {
    // Kept before anything else: the reset event below also reaches SetCatHolderForNewLevels,
    // which replaces _catSection, and CatCollectionMovement still needs the old cat.
    _previousSection = _catSection;
    if (SectionManager::HasNewNormalGames()) {
        // The player is being moved to the new levels here, so the LEGENDARY popup is called off.
        // Coming from a legendary section, the reset flag is raised instead, and the chain's
        // new-levels step reports it.
        SectionManager::News().isLevelCountUpdated = false;
        if (_previousSection->isLegendary)
            SectionManager::News().isResetedToNewLevels = true;
        PlayerPrefsManager::ResetToNewLevels();
        GlobalBus().Fire<ResetToNewLevelsEvent>({});
    }

    _playButton->ShowNextLevel();
    // Read only after the possible reset, which may change which section is current.
    _catSection = SectionManager::GetCurrentSection();
    catHolder->SectionChangeAnimation(*_catSection, _catSection->catHolderPosition, _catSection->catHeaderString,
                                      Bind(&LevelEndPanel::OnCatChanged),
                                      Bind([this] { catHolder->SetCatSprite(*_catSection); }));
}

// Reads _catSection, so that has to point to the new section before this runs.
void LevelEndPanel::OnCatChanged() {
    catHolder->SetCatProgressAndTextHolderStatus(PlayerPrefsManager::GetLevel());
    catHolder->SetLegendaryCatHolder();
    catHolder->SetCat(*_catSection);
}

// Needs SectionChangeAnimation to have run, as that is what sets _previousSection. A section
// without a picture sends the unknown cat's sprite.
void LevelEndPanel::CatCollectionMovement() {
    const Sprite cat = _previousSection->catImage ? _previousSection->catImage : SectionManager::UnknownCatSprite();
    New<CatCollectionMovementAnimation>(*catHolder, cat, levelEndCollectionButton->GetNode().Position())->Play([] {
        GlobalBus().Fire<CatCollectionMovementAnimationCompletedEvent>({});
    });
}

void LevelEndPanel::CatClaimPopupCollectionMovementAnimation(Sprite catSprite) {
    New<CatClaimCollectionMovementAnimation>(*catHolder, std::move(catSprite), levelEndCollectionButton->GetNode(),
                                             *collectionButtonParticle)
        ->Play();
}

// Jumps to the current section without the change animation. It runs on the reset event and as an
// action of the new-levels popup, and the order matters: OnCatChanged and ShowSection both use the
// section set in the first line.
void LevelEndPanel::SetCatHolderForNewLevels() {
    _catSection = SectionManager::GetCurrentSection();
    _playButton->ShowNextLevel();
    OnCatChanged();
    catHolder->ShowSection(*_catSection, PlayerPrefsManager::GetLevel());
    catHolder->RibbonTextChangeAnimation();
    SetNewLevelsButton(false);
}

// Hides the parts of both looks, so the caller need not know which one was shown.
void LevelEndPanel::CloseHardLevelProperties() {
    for (const Ref<Node>& part : {_playButton->hardLevelCatFace, _playButton->hardLevelCatPawHolder,
                                  _playButton->timerLevelCatFace, _playButton->timerLevelCatPawHolder})
        part->Hide();
}

void LevelEndPanel::PlayButtonAnimation(const Action& completeAction) {
    const LevelButton& button = *_playButton;
    if (button.Look() == LevelButtonLook::Hard)
        New<HardLevelButtonAnimation>(button.hardLevelCatFace, button.hardLevelCatPawHolder)->Play(completeAction);
    else if (button.Look() == LevelButtonLook::Timer)
        New<TimerLevelButtonAnimation>(button.timerLevelCatFace, button.timerLevelCatPawHolder)->Play(completeAction);
    else
        completeAction();
}

/// A new level order, a sign-in's progress or a code's levels may have waited for the win that this level end paid, and
/// are taken as the player leaves it. True when the scene is made anew for them.
bool LevelEndPanel::TakeWhatWaitedForTheWin() {
    // The first two calls run in any case; only the last one decides the result. On true, callers
    // must stop, since the scene they would go on with is being replaced.
    SectionManager::MovePlayerAfterOwedWin();
    Service<SignInManager>().LoadProgressAfterOwedWin();
    return RedeemManager::GrantLevelsAfterOwedWin();
}

void LevelEndPanel::LeaveFor(MenuController::LevelLoad load, const Action& onClosed) {
    // Neither the load nor `onClosed` happens in this case.
    if (TakeWhatWaitedForTheWin())
        return;
    // Close is handed over as the load's follow-up, so the panel stays up while the level is
    // fetched.
    Menu().LoadLevel("LevelEndPanel", load, Bind(&LevelEndPanel::Close, onClosed));
}

void LevelEndPanel::Close(const Action& onClosed) {
    New<LevelEndPanelClosingAnimation>(*this)->Play(Bind([this, onClosed = onClosed.Pinned()] {
        // The panel is switched off before the action runs, so whatever the action opens does not
        // share the screen with it.
        SetActive(false);
        onClosed();
    }));
}

void LevelEndPanel::OnNextLevelButtonClicked() {
    LeaveFor(&AddressableLevelManager::LoadCurrentLevel, [] { GlobalBus().Fire<OnNextLevelButtonClickedEvent>({}); });
}

void LevelEndPanel::OnCollectionClicked() {
    CollectionProgressManager::OpenCollectionPopup(Menu().PopupHolder(),
                                                   Bind(&LevelEndPanel::SetCollectionButtonIndicator, false), false);
}

void LevelEndPanel::OnEndGameSettingsClicked() {
    Menu().OpenPopup<SettingsPopup>(
        {.type = SettingsPopupType::MENU, .homeButtonAction = Bind(&LevelEndPanel::GoHome)});
}

// Needs no level, so it closes at once. The menu opens when the closing animation ends, while the
// event is fired without waiting for that.
void LevelEndPanel::GoHome() {
    if (TakeWhatWaitedForTheWin())
        return;
    Close(Menu().Bind(&MenuController::OpenMenuFromGame));
    GlobalBus().Fire<GoBackHomeEvent>({});
}

// The order of the features list decides who wins. A feature that returns false must not have
// called `next`, or the action would run twice.
void LevelEndPanel::ShowFeatureGain(const Action& next) {
    for (const Ref<LevelEndFeature>& feature : _features)
        if (feature->ShowGain(next))
            return;
    next();
}

// Each step gets an action bound to the following index. With three steps, the last one's `next`
// asks for index 3, which is past the end, and the chain stops without a further call. A step that
// called `next` twice would offer the rest twice.
void LevelEndPanel::OfferPopupsFrom(std::size_t step) {
    if (step < _popupChain.size())
        _popupChain[step]->OfferPopup(Bind(&LevelEndPanel::OfferPopupsFrom, step + 1));
}

void LevelEndPanel::ContinuePopupChainAfter(const LevelEndFeature& step) {
    // Finds the step by address. In a chain of four, a step at index 1 resumes at 2. One that is
    // not in the list gives 4 + 1 = 5, so nothing more is offered.
    const auto place = std::ranges::find(_popupChain, &step, &Ref<LevelEndFeature>::Get);
    OfferPopupsFrom(static_cast<std::size_t>(place - _popupChain.begin()) + 1);
}

void LevelEndPanel::ShakeFeatureIndicators() {
    for (const Ref<LevelEndFeature>& feature : _features)
        if (feature->indicator)
            New<IndicatorShakeAnimation>(feature->indicator)->Play();
}

// The badge follows the stored setting in either case. Only a call with false, such as the one
// handed to the collection popup, also animates it, and only if it is on.
void LevelEndPanel::SetCollectionButtonIndicator(bool isFromInitialize) {
    const bool isOn = PlayerPrefsManager::IsCollectionButtonIndicatorOn();
    const auto shake = New<IndicatorShakeAnimation>(_collectionButtonIndicator);
    _collectionButtonIndicator->SetActive(isOn);
    shake->Prepare();
    if (isOn && !isFromInitialize) {
        shake->Animate();
        New<IndicatorAppearAnimation>(_collectionButtonIndicator)->Play();
    }
}

// Separate from SetUIBlocker: releasing one lock does not release the other.
void LevelEndPanel::SetButtonsInteractable(bool interactable) {
    _controls->interactable = interactable;
}

void LevelEndPanel::Describe(Fields& fields) {
    fields("levelEndCanvasGroup", levelEndCanvasGroup);
    fields("catHolder", catHolder);
    fields("levelEndProgressBar", levelEndProgressBar);
    fields("levelEndTutorial", levelEndTutorial);
    fields("levelEndSettingsButton", levelEndSettingsButton);
    fields("levelEndCollectionButton", levelEndCollectionButton);
    fields("collectionButtonParticle", collectionButtonParticle);
    fields("leftButtonHolder", leftButtonHolder);
    fields("rightButtonHolder", rightButtonHolder);
    fields("levelEndNextButton", levelEndNextButton);
    fields("levelEndNextButtonRectTransform", levelEndNextButtonRectTransform);
    fields("levelEndNextButtonAnimator", levelEndNextButtonAnimator);
    fields("levelEndNextButtonGlowImage", levelEndNextButtonGlowImage);
    fields("levelEndNextButtonCornerGlowImage", levelEndNextButtonCornerGlowImage);

    fields("controls", _controls);
    fields("playButton", _playButton);
    fields("newLevelsButton", _newLevelsButton);
    fields("collectionButtonIndicator", _collectionButtonIndicator);
    fields("uiBlockerObject", _uiBlockerObject);
    // Both lists may be left out. With no features ShowFeatureGain goes straight on, and with no
    // chain the first step is already past the end.
    fields.Optional("features", _features);
    fields.Optional("popupChain", _popupChain);
    fields.Handle("OnCollectionClicked", Bind(&LevelEndPanel::OnCollectionClicked));
    fields.Handle("OnEndGameSettingsClicked", Bind(&LevelEndPanel::OnEndGameSettingsClicked));
    fields.Handle("OnNextLevelButtonClicked", Bind(&LevelEndPanel::OnNextLevelButtonClicked));
}

} // namespace lanternook
