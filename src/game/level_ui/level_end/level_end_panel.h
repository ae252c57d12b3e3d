#pragma once

#include "engine/render/sprite.h"
#include "game/home/menu/menu_controller.h"
#include "game/level_ui/level_end/level_end_feature.h"
#include "game/levels/sections/section.h"

namespace lanternook {

class Animator;
class CanvasGroup;
class CatHolderScript;
class Image;
class LevelEndProgressBar;
class LevelEndTutorial;
class LevelButton;
class ZorlaButton;

/// The screen between two levels: the section's cat, the bar towards the next reward, the features' buttons and the
/// button that plays on. It fills itself for each kind of level; what happens on it, and when, is up to that kind.
class LevelEndPanel final : public Component {
public:
    /// After a normal level, once the stored level has advanced. It shows things as they stood before that level.
    void Initialize();
    void DailyInitialize() { FillAsThingsStand(LevelEndKind::Daily); }
    void HardLevelInitialize() { FillAsThingsStand(LevelEndKind::HardLevelEvent); }

    // The cat
    void CatProgressAnimation(Action completeAction);
    /// Moves on to the current section, which first takes the player back to the normal levels if there are new ones.
    void SectionChangeAnimation();
    /// Sends the cat that `SectionChangeAnimation` replaced to the collection.
    void CatCollectionMovement();
    void CatClaimPopupCollectionMovementAnimation(Sprite catSprite);
    void SetCatHolderForNewLevels();

    // The play button
    void CloseHardLevelProperties();
    /// Brings out the cat that announces a hard or a timed level. With neither, the action runs at once.
    void PlayButtonAnimation(const Action& completeAction);
    /// Fetches a level, closes the panel and then runs the action. If the level cannot be had, the panel stays.
    void LeaveFor(MenuController::LevelLoad load, const Action& onClosed);
    static bool TakeWhatWaitedForTheWin();
    void Close(const Action& onClosed);
    void OnNextLevelButtonClicked();

    // Features
    /// Calls `next` at once unless one of them has a gain to show.
    void ShowFeatureGain(const Action& next);
    void StartPopupChain() { OfferPopupsFrom(0); }
    /// Takes the chain up after this step, for a popup that stands in for the ones before it.
    void ContinuePopupChainAfter(const LevelEndFeature& step);
    void ShakeFeatureIndicators();
    void SetCollectionButtonIndicator(bool isFromInitialize);

    void SetButtonsInteractable(bool interactable);
    /// A second lock, which a feature holds while its button is busy.
    void SetUIBlocker(bool blocked) { _uiBlockerObject->SetActive(blocked); }

    MenuController& Menu() const;
    void Describe(Fields& fields) override;

    Ref<CanvasGroup> levelEndCanvasGroup;
    Ref<CatHolderScript> catHolder;
    Ref<LevelEndProgressBar> levelEndProgressBar;
    Ref<LevelEndTutorial> levelEndTutorial;
    Ref<ZorlaButton> levelEndSettingsButton;
    Ref<ZorlaButton> levelEndCollectionButton;
    Ref<Node> collectionButtonParticle;
    Ref<Node> leftButtonHolder;
    Ref<Node> rightButtonHolder;
    Ref<ZorlaButton> levelEndNextButton;
    /// Where rewards fly to.
    Ref<Node> levelEndNextButtonRectTransform;
    Ref<Animator> levelEndNextButtonAnimator;
    Ref<Image> levelEndNextButtonGlowImage;
    Ref<Image> levelEndNextButtonCornerGlowImage;

    /// What the last interstitial said of how many there have been, while these normal levels were played.
    int interstitialDisplayedCount = 0;

private:
    void FillAsThingsStand(LevelEndKind kind);
    void Fill(LevelEndKind kind, int ribbonLevel, int levelsDone);
    void SetNewLevelsButton(bool hasSectionEnded);
    void OnCatChanged();
    void OnCollectionClicked();
    void OnEndGameSettingsClicked();
    void GoHome();
    void OfferPopupsFrom(std::size_t step);

    Ref<CanvasGroup> _controls;
    Ref<LevelButton> _playButton;
    Ref<Node> _newLevelsButton;
    Ref<Node> _collectionButtonIndicator;
    Ref<Node> _uiBlockerObject;
    std::vector<Ref<LevelEndFeature>> _features;
    std::vector<Ref<LevelEndFeature>> _popupChain;

    SectionPtr _catSection;
    SectionPtr _previousSection;
};

} // namespace lanternook
