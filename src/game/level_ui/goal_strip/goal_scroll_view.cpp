/*
 * Drives the goal strip from finds, hints, the collapse button and events. A find passes through
 * `ScrollToIndex` to its cell, and the cell's callback later takes the goal off the level's list
 * and has the row close the gap. A count of unfinished finds and the scroll tween together tell
 * whether the strip is busy. `OnLoaded` has to run before `Initialize`, which relies on the lesson
 * and the resting positions set there. Once the finish ribbon appears the strip is pinned, until
 * the next `Initialize` releases it.
 */
#include "game/level_ui/goal_strip/goal_scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/level_ui/goal_strip/objective_scroll_lesson.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<GoalScrollView> Types;

constexpr float CollapseOffsetY = -274;
constexpr float CollapseDuration = 0.3f;
constexpr float ArrowLift = 3.5f;
constexpr float ArrowDuration = 0.25f;

} // namespace

// The resting heights are read once, before anything moves. Collapsing is measured from them, so
// repeated toggles cannot add up to a drift.
void GoalScrollView::OnLoaded() {
    _initialY = GetNode().AnchoredPosition().y;
    _arrowY = _arrowImage->AnchoredPosition().y;
    _lesson = New<ObjectiveScrollLesson>(_scrollRect);
}

void GoalScrollView::OnCreate() {
    _collapseButton->clicked.Add(Bind(&GoalScrollView::OnCollapseButtonClicked));
    _subscriptions.Add<ObjectiveScrollTutorialReadyForInputEvent>(
        Bind(&GoalScrollView::OnObjectiveScrollTutorialReadyForInput));
    _subscriptions.Add<LevelCreatedEvent>(Bind(&GoalScrollView::ResetObjectiveScrollTutorialInputState));
    _subscriptions.Add<BackgroundScanStateChangedEvent>(
        Bind([this](const BackgroundScanStateChangedEventParameters& scan) {
            _isBackgroundScanActive = scan.isScanning;
            RefreshCollapseButton();
        }));
    _subscriptions.Add<LevelFinishRibbonAppearedEvent>(Bind(&GoalScrollView::OnLevelFinishRibbonAppeared));
    _subscriptions.Add<SpriteSwipeEvent>(Bind(&GoalScrollView::OnSpriteSwipe));
    _subscriptions.Add(Service<GameLoop>().focusIn, Bind(&GoalScrollView::OnApplicationFocusIn));
}

void GoalScrollView::OnDestroy() {
    _lesson->Reset();
    _subscriptions.Clear();
}

// Writing the stored position back on every update overrides whatever has moved the strip since it
// was pinned.
void GoalScrollView::OnLateUpdate() {
    if (_levelFinishPosition)
        GetNode().SetPosition(*_levelFinishPosition);
}

void GoalScrollView::Initialize(LevelInfo& levelInfo) {
    SetActive(true);
    _levelInfo = levelInfo;
    // The pin must be lifted before `RefreshCollapseButton` below, which keeps the button off
    // while there is one.
    _levelFinishPosition.reset();
    _lesson->Reset();
    _scrollTween.Kill();
    // Finds of the previous level no longer count. `ScrollToIndex` starts the count afresh.
    _goalCollectUiAnimationsPending = 0;
    ExpandAtOnce();
    RefreshCollapseButton();
    _row->Initialize(levelInfo.GetGoalSpriteDataList(), *_goalAnimationObjectParent);
    ShowObjectiveName();
}

void GoalScrollView::ShowObjectiveName() {
    if (!PlayerPrefsManager::IsPlayingLegendary()) {
        const SectionPtr section = SectionManager::GetCurrentSection();
        _sectionObjectiveNameText->SetText(section->SectionObjectiveName);
        // The name known so far is shown at once, and is set again from the same section when the
        // refetch calls back.
        SectionManager::RefetchFailedSection(
            section, Bind([this, section] { _sectionObjectiveNameText->SetText(section->SectionObjectiveName); }));
        return;
    }
    // Blanked first, so that the previous level's name does not stay up while the section loads.
    _sectionObjectiveNameText->SetText("");
    SectionManager::EnsureRandomLevelSectionInfoLoaded(
        Bind([this](const Section& replayed) { _sectionObjectiveNameText->SetText(replayed.SectionObjectiveName); }));
}

void GoalScrollView::ScrollToIndex(const Cat& cat, bool isLastCat) {
    const Ref<GlimmerlyTopGoalObject> cell = _row->FindCell(cat.GetCollectItemId());
    // A goal without a cell on show, or one already found, is dropped here, before the count goes
    // up, so no callback is owed for it.
    if (!cell || !cell->IsWaiting())
        return;
    std::optional<GlimmerlyTopGoalObject::Landing> counter;
    // A collapsed strip receives the cat at the counter and has no need to scroll. An open one
    // scrolls only if the cell is not wholly in view and the row has somewhere to go.
    if (_isCollapsed)
        counter = {_objectiveCountRect, _objectiveCountStarParticle};
    else if (const std::optional<float> x = _row->FindCentringX(*cell); x && !_row->IsInView(*cell))
        ScrollTo(*x, _scrollMoveDuration);
    // Counted before the cell is told. If the callback came at once, it would find a count of 0,
    // leave it there, and the strip would then seem busy for good.
    BeginGoalCollectUiFeedback();
    cell->GoalFound(cat, isLastCat, Bind(&GoalScrollView::OnGoalCollectUiCompleteThenCloseCell, cell->GetId()),
                    counter);
}

void GoalScrollView::OnGoalCollectUiCompleteThenCloseCell(int goalId) {
    // The count stops at 0, so a completion without a matching begin cannot make it negative and
    // hide a later find.
    if (_goalCollectUiAnimationsPending > 0)
        --_goalCollectUiAnimationsPending;
    OnCellClosed(goalId);
}

void GoalScrollView::FocusHintGoal(int goalId, float duration) {
    const Ref<GlimmerlyTopGoalObject> cell = _row->FindCell(goalId);
    if (!cell)
        return;
    // Puts every cell straight into its plain slot, because the centring below reads the cell's
    // position and would be misled by one that is still moving.
    _row->ResetHintFocus(0);
    _scrollRect->StopMovement();
    _scrollTween.Kill();
    // Holds the id and not the cell, so the cell is looked up again once the scroll is over, when
    // it may have closed.
    const Action focus = Bind([this, goalId, duration] { _row->ApplyHintFocus(goalId, duration); });
    // No x means that the row fits or is already in place. There is then no scroll to wait for,
    // and the highlight starts directly.
    if (const std::optional<float> x = _row->FindCentringX(*cell))
        ScrollTo(*x, duration).OnComplete(focus);
    else
        focus();
}

// Stops the view's own movement and the previous tween, so that a single tween drives x. The tween
// is returned for callers to chain on, while the handle lets later calls kill it.
Tween GoalScrollView::ScrollTo(float x, float duration) {
    _scrollRect->StopMovement();
    _scrollTween.Kill();
    const Tween scroll = _scrollRect->content->AnchoredMoveXTo(x, duration).Ease(_scrollMoveCurve);
    _scrollTween = scroll;
    return scroll;
}

void GoalScrollView::OnCellClosed(int goalId) {
    // This edits the level's own list, not a copy, so `GetNextCollectibleGoalSpriteId` stops
    // considering the goal as well.
    if (_levelInfo)
        std::erase_if(_levelInfo->GetGoalSpriteDataList(), [goalId](const auto& goal) { return goal.Id == goalId; });
    _row->OnCellClosed();
}

void GoalScrollView::OnCollapseButtonClicked() {
    // The flag changes first, since the arrow, the height and the event all read it. From a
    // resting y of 100 the strip collapses to 100 - 274 = -174. The event goes out as the move
    // begins, not when it ends.
    SetCollapsed(!_isCollapsed);
    TurnArrow();
    _collapseTween.Kill();
    const float y = _initialY + (_isCollapsed ? CollapseOffsetY : 0);
    _collapseTween = GetNode().AnchoredMoveYTo(y, CollapseDuration).Ease(Ease::OutCubic);
    GlobalBus().Fire<GoalScrollViewCollapsedEvent>({.isCollapsed = _isCollapsed});
}

void GoalScrollView::SetCollapsed(bool isCollapsed) {
    _isCollapsed = isCollapsed;
    for (const auto& cell : _row->GetCells())
        cell->SetCanShowNiceText(!isCollapsed);
}

Sequence GoalScrollView::TurnArrow() {
    // An unfinished turn is completed, not killed, so the arrow reaches its end pose before the
    // next turn sets out from there.
    _arrowSequence.Complete();
    Sequence turn(_arrowImage);
    turn.Append(_arrowImage->SpinTo(_isCollapsed ? 180 : 0, ArrowDuration).Ease(Ease::OutSine))
        .Join(
            _arrowImage->AnchoredMoveYTo(_arrowY + (_isCollapsed ? ArrowLift : 0), ArrowDuration).Ease(Ease::OutSine));
    _arrowSequence = turn;
    return turn;
}

void GoalScrollView::ExpandAtOnce() {
    // Killing is enough here, as the lines below set the resting pose directly.
    _collapseTween.Kill();
    _arrowSequence.Kill();
    GetNode().SetAnchoredY(_initialY);
    _arrowImage->SetRotation(0);
    _arrowImage->SetAnchoredY(_arrowY);
    SetCollapsed(false);
}

// Nothing polls these three conditions, so code that changes one of them has to call this
// afterwards.
void GoalScrollView::RefreshCollapseButton() {
    _collapseButton->interactable =
        PlayerPrefsManager::IsTutorialDone() && !_isBackgroundScanActive && !_levelFinishPosition;
}

void GoalScrollView::OnLevelFinishRibbonAppeared() {
    // Remembered now because `ExpandAtOnce` clears the flag. The event is fired only if the strip
    // really was collapsed.
    const bool wasCollapsed = _isCollapsed;
    ExpandAtOnce();
    if (wasCollapsed)
        GlobalBus().Fire<GoalScrollViewCollapsedEvent>({.isCollapsed = false});
    // Read after expanding, so that the strip is pinned at its open height. The refresh below then
    // sees the pin and turns the button off.
    _levelFinishPosition = GetNode().Position();
    RefreshCollapseButton();
}

void GoalScrollView::OnObjectiveScrollTutorialReadyForInput() {
    if (PlayerPrefsManager::GetLevel() != 1 || PlayerPrefsManager::IsTutorialObjectiveScrollDone())
        return;
    _lesson->Reset();
    // A collapsed strip only waits for the player's scroll. On an open one the arrow is already
    // due at 0 degrees, so its turn mainly serves as a wait of 0.25 s before the slide. The bounds
    // are read when that wait ends.
    if (_isCollapsed)
        _lesson->Listen();
    else
        TurnArrow().OnComplete(Bind([this] { _lesson->Slide(_row->GetHorizontalContentBounds()); }));
}

// The first level's swipe is what completes the tutorial.
void GoalScrollView::OnSpriteSwipe() {
    // Waiting a frame lets the other handlers of this swipe run before the tutorial state is read.
    if (PlayerPrefsManager::GetLevel() == 1)
        CoroutineManager::DelayOneFrame(Bind(&GoalScrollView::RefreshCollapseButton));
}

void GoalScrollView::OnApplicationFocusIn() {
    if (GetNode().IsActiveInHierarchy())
        CoroutineManager::DelayOneFrame(Bind([this] { _row->NormalizeContentPosition(); }));
}

std::optional<int> GoalScrollView::GetNextCollectibleGoalSpriteId() const {
    if (!_levelInfo)
        return std::nullopt;
    // A found goal stays in the list until its cell closes, so the cat itself is asked too. The
    // list's order decides which goal comes first.
    for (const GoalSpriteData& goal : _levelInfo->GetGoalSpriteDataList())
        if (const Ref<Cat> cat = _levelInfo->FindCat(goal.Id); cat && cat->IsHiding())
            return goal.Id;
    return std::nullopt;
}

void GoalScrollView::SetUserScrollEnabled(bool enabled) {
    _scrollRect->SetEnabled(enabled);
}

bool GoalScrollView::IsGoalCollectScrollMoveActive() const {
    // The tween is checked as well because hint scrolls do not touch the count.
    return _scrollTween.IsActive() || _goalCollectUiAnimationsPending > 0;
}

bool GoalScrollView::IsObjectiveScrollKickoffActive() const {
    return _lesson->IsSliding();
}

void GoalScrollView::ResetObjectiveScrollTutorialInputState() {
    _lesson->Reset();
}

void GoalScrollView::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect);
    fields("row", _row);
    fields("goalAnimationObjectParent", _goalAnimationObjectParent);
    fields("sectionObjectiveNameText", _sectionObjectiveNameText);
    fields("collapseButton", _collapseButton);
    fields("arrowImage", _arrowImage);
    fields("objectiveCountRect", _objectiveCountRect);
    fields("objectiveCountStarParticle", _objectiveCountStarParticle);
    fields("scrollMoveDuration", _scrollMoveDuration);
    fields("scrollMoveCurve", _scrollMoveCurve);
}

} // namespace lanternook
