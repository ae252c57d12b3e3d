#pragma once

#include "engine/scene/node.h"
#include "game/foundation/events/subscriptions.h"

namespace lanternook {

class Button;
class Cat;
class GoalScrollContentController;
class LevelInfo;
class ObjectiveScrollLesson;
class ScrollView;
class Text;

/// The goal strip: a row along the bottom of a normal level with a cell for each cat still to be found. It scrolls to
/// each find and hint, and collapses to give the picture more room. Every find that it is given lands exactly once,
/// unless the strip is rebuilt first.
class GoalScrollView final : public Component {
public:
    /// Rebuilds it for a level, and from then on takes each goal out of that level's list when its cell closes.
    void Initialize(LevelInfo& levelInfo);
    /// Flies a found cat to its cell, and scrolls that into view meanwhile.
    void ScrollToIndex(const Cat& cat, bool isLastCat);
    /// Scrolls the goal's cell to the middle, then highlights it.
    void FocusHintGoal(int goalId, float duration);
    // The strip is busy from a find until its cell has closed.
    void BeginGoalCollectUiFeedback() { ++_goalCollectUiAnimationsPending; }
    void OnGoalCollectUiCompleteThenCloseCell(int goalId);

    // For the onboarding.
    /// The first goal whose cat is still hiding.
    std::optional<int> GetNextCollectibleGoalSpriteId() const;
    void SetUserScrollEnabled(bool enabled);
    /// It is scrolling by itself, or a found cat's cell has not closed yet.
    bool IsGoalCollectScrollMoveActive() const;
    bool IsObjectiveScrollKickoffActive() const;
    void ResetObjectiveScrollTutorialInputState();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void ShowObjectiveName();
    Tween ScrollTo(float x, float duration);
    void OnCellClosed(int goalId);

    void OnCollapseButtonClicked();
    void SetCollapsed(bool isCollapsed);
    Sequence TurnArrow();
    void ExpandAtOnce();
    void RefreshCollapseButton();

    void OnLevelFinishRibbonAppeared();
    void OnObjectiveScrollTutorialReadyForInput();
    void OnSpriteSwipe();
    void OnApplicationFocusIn();

    Ref<ScrollView> _scrollRect;
    Ref<GoalScrollContentController> _row;
    Ref<Node> _goalAnimationObjectParent;
    Ref<Text> _sectionObjectiveNameText;
    Ref<Button> _collapseButton;
    Ref<Node> _arrowImage;
    /// Where finds land while the strip is collapsed.
    Ref<Node> _objectiveCountRect;
    Ref<Node> _objectiveCountStarParticle;
    float _scrollMoveDuration = 0.2f;
    Easing _scrollMoveCurve;

    Subscriptions _subscriptions;
    Ref<LevelInfo> _levelInfo;
    std::shared_ptr<ObjectiveScrollLesson> _lesson;
    float _initialY = 0;
    float _arrowY = 0;
    int _goalCollectUiAnimationsPending = 0;
    bool _isCollapsed = false;
    bool _isBackgroundScanActive = false;
    /// Where it stays from the finish ribbon until the next level, whatever its parent does.
    std::optional<Vec2> _levelFinishPosition;
    TweenHandle _scrollTween;
    TweenHandle _collapseTween;
    TweenHandle _arrowSequence;
};

} // namespace lanternook
