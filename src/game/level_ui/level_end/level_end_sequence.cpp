/*
 * Runs the end of a normal level as a line of animations, each of which starts the next when it
 * finishes. It goes from the finish animation to the panel's opening, a feature's gain, the cat's
 * progress, a change of cat if one is due, the bar, and last the reward or the popup chain. The
 * win is already stored by the time the panel opens, so the steps look one back to find the level
 * that was just played. The reward is looked up at the opening and kept in _reward until the bar
 * has filled.
 */
#include "game/level_ui/level_end/level_end_sequence.h"

#include "engine/ui/animator.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/rewards/popups/reward_claim_popup.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/level_ui/hud/level_finish_animation.h"
#include "game/level_ui/level_end/level_complete_panel.h"
#include "game/level_ui/level_end/level_end_animations.h"
#include "game/level_ui/level_end/level_end_progress_bar.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

// The stored level is already the next one: if a section starts at 21, winning level 20 leaves 21
// stored, and the two match. The first test can stand alone because the caller gets here only when
// the previous section was not the last, so a current one that is last has just been entered. The
// final test covers a player who has run out of levels.
bool HasSectionJustEnded() {
    const SectionPtr section = SectionManager::GetCurrentSection();
    const int level = PlayerPrefsManager::GetLevel();
    return SectionManager::IsSectionLastSection(section) || level == section->sectionStartLevel ||
           level == SectionManager::TotalLevel() + 1;
}

} // namespace

void LevelEndSequence::Initialize() {
    _ui->levelEndPanel->interstitialDisplayedCount = 0;
    _subscriptions.Add<LevelCompleteEvent>(Bind(&LevelEndSequence::OnLevelComplete));
    // The count is kept on the panel, where the no-ads step reads it later, when the chain reaches
    // it.
    _subscriptions.Add<InterstitialDisplayedEvent>(Bind([this](const InterstitialDisplayedEventParameters& shown) {
        _ui->levelEndPanel->interstitialDisplayedCount = shown.interstitialCount;
    }));
}

void LevelEndSequence::OnLevelComplete() {
    New<LevelFinishAnimation>(_ui)->Play(Bind(&LevelEndSequence::OnLevelFinishAnimFinished));
}

void LevelEndSequence::OnLevelFinishAnimFinished() {
    // Prepared at this point, although it is opened much later and only if a section has ended.
    _ui->levelCompletePanel->Initialize();
    GlobalBus().Fire<LevelFinishAnimationEndEvent>({.isNormalGame = true});
    New<LevelEndAnimation>(_ui)->Play(Bind(&LevelEndSequence::LevelEndOpeningAnimation));
}

void LevelEndSequence::LevelEndOpeningAnimation() {
    LevelEndPanel& panel = *_ui->levelEndPanel;
    // The position just won: with 16 stored, the reward for 15 is looked up.
    _reward = RewardCalculator::GetRewardInfo(PlayerPrefsManager::GetRewardProgress() - 1);
    panel.levelEndNextButtonAnimator->SetEnabled(false);
    Service<AdManager>().ShowBannerInMenu();
    GlobalBus().Fire<OnLevelEndInterstitialCheck>({.isNormalGame = true});

    // Fills the panel before the opening animation, so that it comes into view with the old state
    // still on it.
    panel.Initialize();
    const Action showCat = Bind(&LevelEndSequence::CatProgressAnimation);
    // The cat's animation is the `next` of ShowFeatureGain: it follows the opening at once, or
    // waits until a feature has shown its gain.
    New<LevelEndPanelOpeningAnimation>(panel)->Play(panel.Bind(&LevelEndPanel::ShowFeatureGain, showCat));
    // Given the section and not the stored level, which may already belong to the section after
    // the one on show.
    panel.catHolder->SetCatProgressAndTextHolderStatus(SectionManager::PreviousSection());
}

// Without a cat to win, the progress animation and the level-complete panel are both skipped. New
// normal levels then lead straight to the change of cat; otherwise only the bar is left to play.
void LevelEndSequence::CatProgressAnimation() {
    const bool hasCatToWin = !SectionManager::IsSectionLastSection(SectionManager::PreviousSection()) &&
                             !SectionManager::IsNewLevelLogicEnable();
    if (hasCatToWin)
        _ui->levelEndPanel->CatProgressAnimation(Bind(&LevelEndSequence::CatProgressAnimationFinishAction));
    else if (SectionManager::HasNewNormalGames())
        LevelEndCatChangeAnimation();
    else
        HintProgressBarAnimation();
}

void LevelEndSequence::CatProgressAnimationFinishAction() {
    // A finished section shows the level-complete panel first, and the cat changes through the
    // action given to it.
    if (HasSectionJustEnded())
        _ui->levelCompletePanel->Open(Bind(&LevelEndSequence::LevelEndCatChangeAnimation));
    else
        HintProgressBarAnimation();
}

void LevelEndSequence::LevelEndCatChangeAnimation() {
    New<LevelEndPanelCatChangeAnimation>(_ui->levelEndPanel)->Play(Bind(&LevelEndSequence::HintProgressBarAnimation));
}

void LevelEndSequence::HintProgressBarAnimation() {
    New<LevelEndPanelProgressBarAnimation>(_ui->levelEndPanel)->Play(Bind(&LevelEndSequence::CheckLevelEndReward));
    GlobalBus().Fire<ProgressBarFillAnimationStarted>({});
}

// The end of the line. The chain starts in either case, at once without a reward and otherwise
// when the claim popup closes, so the chain's popups do not open over it.
void LevelEndSequence::CheckLevelEndReward() {
    LevelEndPanel& panel = *_ui->levelEndPanel;
    panel.SetButtonsInteractable(true);
    if (!_reward.hasReward) {
        GlobalBus().Fire<LevelEndHintRewardNotGrantedEvent>({});
        panel.StartPopupChain();
        return;
    }

    GlobalBus().Fire<LevelEndHintRewardGrantedEvent>({});
    LevelEndProgressBar& bar = *panel.levelEndProgressBar;
    // The same node is passed twice below, once as a place on the screen and once as the object
    // itself.
    Node& icon = bar.rewardSlot->rewardIcon->GetNode();
    panel.Menu().OpenPopup<RewardClaimPopup>({.rewardInfo = _reward,
                                              .progressBarRewardRectTransform = icon,
                                              .nextLevelButtonRectTransform = panel.levelEndNextButtonRectTransform,
                                              .progressBarRewardObject = icon,
                                              .progressBarTickObject = bar.levelEndTickImage,
                                              .closeAction = panel.Bind(&LevelEndPanel::StartPopupChain)});
    // Makes room for the tick. The amount stays faded out until the bar's next Show.
    bar.HideAmount();
}

} // namespace lanternook
