/*
 * Carries a hint from the button to the marker as a chain of callbacks. A press is settled first
 * by level, stock, popup or video; HintAction then stores the cat in _targetCat, which the later
 * steps share. A cat in view goes straight to FocusVisibleTargetCat, another one first through
 * ZoomOut and PanToTarget. HintCompleteAction closes the chain by marking the cat, firing
 * HintUsedEvent and returning the state to play. Restored hints skip all this and share only
 * CreateHint.
 */
#include "game/levels/hints/hint_controller.h"

#include "engine/core/global.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/hints/hint.h"
#include "game/levels/picture/picture_animations.h"
#include "game/levels/picture/picture_bounds.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

constexpr float FocusDuration = 0.5f;

struct HintZoom {
    float scale = 0.7f;
};

void AnnounceZoom() {
    GlobalBus().Fire<BackgroundZoomedEvent>({.isUserZoom = false});
}

} // namespace

// Shared by all controllers through a global; a write takes effect with the next flight to a cat.
float& HintController::HintTargetScale() {
    return Global<HintZoom>().scale;
}

HintController::HintController(const GameLogicModuleProperties& properties) : LevelController(properties) {
    On<OnHintButtonClickedEvent>(Bind(&HintController::OnHintButtonClicked));
    On<OnHintLoadEvent>(Bind(&HintController::OnHintLoaded));
}

void HintController::OnHintButtonClicked(const OnHintButtonClickedEventParameters& press) {
    const bool isPlaying = State().Is(GameStateType::IDLE) && !TutorialManager::IsOnboardingTutorialInProgress();
    // Checked before anything is paid, so that no hint is spent when there is no cat to show.
    if (!(isPlaying || IsTutorial()) || !_levelInfo->HasAvailableCat())
        return;

    const Action giveHint = Bind(&HintController::HintAction, press.hintButton);
    // The order decides the price. Level 1 is free even with hints in stock; later, a stock of 3
    // falls to 2; at 0 the popup is offered if it is active, and otherwise a video.
    if (PlayerPrefsManager::GetLevel() == 1) {
        giveHint();
    } else if (PlayerPrefsManager::GetHintCount() > 0) {
        PlayerPrefsManager::DecreaseHintCount();
        LocalBus().Fire<StockSpentEvent>({.hints = 1});
        giveHint();
    } else if (Remote().HintPopupInGameRewardedConfig.HintPopupIsActive) {
        GlobalBus().Fire<OnHintPopupButtonClickedEvent>();
    } else {
        Service<AdManager>().ShowRewardedVideo(giveHint, RewardVideoSourceType::HINT);
    }
}

void HintController::OnHintLoaded(const OnHintLoadEventProperties& restored) const {
    // A restored marker does not flash, and as HintOpening is what hides the glow, it is switched
    // off here instead.
    CreateHint(*restored.cat).DisableGlowObject();
}

void HintController::HintAction(const Ref<HintButton>& button) {
    if (button)
        button->SetHolderStatus();
    // A video may have played since the press, so the earlier check for an available cat no longer
    // settles the matter and the result is tested again.
    _targetCat = ChooseTarget();
    if (!_targetCat)
        return;
    // Stored with the hint that pays for it: the camera's flight to the cat only shows it.
    LocalBus().Fire<HintTargetChosenEvent>({_targetCat});
    // The tutorial keeps its state, because the later steps ask IsTutorial again and would take
    // the wrong path after a change to HINT.
    if (!IsTutorial()) {
        if (const Ref<GoalScrollView>& strip = SceneParts().goalScrollView)
            strip->FocusHintGoal(_targetCat->GetCollectItemId(), FocusDuration);
        State().ChangeTo(GameStateType::HINT);
    }
    if (_targetCat->IsCatSeenByCamera())
        FocusVisibleTargetCat();
    else
        ZoomOut();
}

Ref<Cat> HintController::ChooseTarget() const {
    if (IsTutorial())
        return _levelInfo->GetHintTutorialCat();
    // A cat in view is preferred, as it spares the zoom out and the pan.
    const Ref<Cat> inView = _levelInfo->GetClosestInCameraCat();
    return inView ? inView : _levelInfo->GetRandomAvailableCat();
}

void HintController::ZoomOut() {
    const auto zoomOut = New<HintZoomOutAnimation>(_levelInfo->spriteRenderer);
    zoomOut->targetCat = _targetCat;
    zoomOut->Play(Bind(&HintController::PanToTarget));
}

void HintController::PanToTarget() {
    // The cat is held by a Ref across an animation, so it is tested again before use.
    if (!_targetCat)
        return;
    AnnounceZoom();
    MoveToTarget(Bind(&HintController::FocusVisibleTargetCat));
}

void HintController::FocusVisibleTargetCat() {
    if (!_targetCat)
        return;
    // The tutorial leaves the picture's position and scale alone at this step and goes straight to
    // the marker.
    if (IsTutorial()) {
        HintCompleteAction();
        return;
    }
    Node& picture = *_levelInfo->backgroundTransform;
    // Worked out for the final scale rather than the current one, because the move and the zoom
    // run together and end together.
    const Vec2 position = GetTargetCatPosition(HintTargetScale());
    Sequence(picture)
        .Append(picture.MoveTo(position, FocusDuration).Ease(Ease::OutSine))
        .Join(picture.ScaleTo(HintTargetScale(), FocusDuration).Ease(Ease::OutSine))
        .OnUpdate(Bind([this] { SpriteRendererExtension::ClampToBounds(_levelInfo->spriteRenderer); }))
        .OnComplete(Bind([this, position] {
            // The clamping on each update can push the picture off the tween's path, so the goal
            // is set outright at the end.
            _levelInfo->backgroundTransform->SetPosition(position);
            AnnounceZoom();
            HintCompleteAction();
        }));
}

void HintController::HintCompleteAction() {
    // A cat that is found or already marked gets no second marker, but the event and the state
    // change below still happen, so the game does not stay in HINT.
    if (!_targetCat->IsCatHinted() && !_targetCat->IsFound()) {
        Hint& marker = CreateHint(*_targetCat);
        marker.HintOpening();
        // At the edge of the view the marker may be cut off, so the picture slides once more, with
        // nothing waiting for it.
        if (!marker.IsHintObjectFullyVisible())
            MoveToTarget(nullptr);
    }
    GlobalBus().Fire<HintUsedEvent>({_targetCat, _levelInfo->isDaily ? GameType::DAILY : GameType::NORMAL});
    // LEVELEND is left alone, or a finished level would go back into play.
    if (!State().Is(GameStateType::IDLE, GameStateType::LEVELEND))
        State().ChangeTo(GameStateType::IDLE);
}

Vec2 HintController::GetTargetCatPosition(float scale) const {
    const Rect limits = SpriteRendererExtension::GetBoundsAtScale(*_levelInfo->spriteRenderer, scale);
    // The picture moves against the cat: for a cat at x = 3 and a scale of 0.7 it goes to x =
    // -2.1, unless the limits stop it earlier.
    return limits.Clamp(-_targetCat->catPosition * scale);
}

void HintController::MoveToTarget(const Action& onComplete) const {
    const Ref<Node> picture = _levelInfo->backgroundTransform;
    const auto move = New<BackgroundMoveAnimation>(picture);
    // This move does not zoom, so the current scale is the right one for the goal.
    move->targetPosition = GetTargetCatPosition(picture->Scale().x);
    move->Play(onComplete);
}

Hint& HintController::CreateHint(Cat& cat) const {
    auto& marker = SceneParts().coloredHintItemPrefab.Instantiate<Hint>(cat.GetNode());
    // An area of 5 gives 0.5, which is raised to 1; 14 gives 1.4; from 17 upwards the marker stays
    // at 1.7.
    marker.GetNode().SetScale(std::clamp(cat.area * 0.1f, 1.f, 1.7f));
    cat.CatHinted(marker.GetNode());
    return marker;
}

} // namespace lanternook
