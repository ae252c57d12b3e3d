#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/image.h"

namespace lanternook {

class Cat;
class GlimmerlyTopGoalAnimationObject;
class NiceTextAnimation;
class Text;
struct GoalSpriteData;

/// One cell of the goal strip. It shows a cat to find; when that has flown in, it pulses, is ticked, fires
/// `GoalTrailAnimationCompleteEvent` and shrinks away. Its own node is its place in the row, which the strip moves.
class GlimmerlyTopGoalObject final : public Component {
public:
    static constexpr float Width = 220;
    static constexpr float HintFocusScale = 1.05f;

    /// Where a found cat lands, and what bursts there.
    struct Landing {
        Ref<Node> target;
        Ref<Node> particle;
    };

    /// Flights and praise are shown under `overlay`.
    void Initialize(const GoalSpriteData& goal, Node& overlay);
    /// Ends whatever it was doing, without effect, and is switched off.
    void Clear();

    int GetId() const { return _id; }
    /// Its cat has not been found yet.
    bool IsWaiting() const { return _phase == Phase::Waiting; }

    /// The cat lands in the cell unless `elsewhere` is given.
    void GoalFound(const Cat& cat, bool isLastCat, Action onCellClosed, const std::optional<Landing>& elsewhere);
    void SetCanShowNiceText(bool canShow);
    void SetHintHighlight(bool isHighlighted, float duration, Ease ease = Ease::OutBack);

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    enum class Phase { Waiting, Flying, Landed, Closed };

    void GoalFoundUIAnimation(const Ref<Node>& particle);
    void FinishAnimation();
    void ShowNiceText();
    void StopNiceTextAnimation();
    void Close();

    Ref<Node> _goalObjectRectTransform;
    Ref<Image> _backgroundImage;
    Sprite _defaultBackgroundSprite;
    Sprite _hintBackgroundSprite;
    Sprite _foundBackgroundSprite;
    Ref<Image> _goalImage;
    Ref<Node> _tickObject;
    Ref<Text> _niceText;
    Ref<Node> _spreadParticle;
    Prefab _flightPrefab;

    int _id = 0;
    Phase _phase = Phase::Closed;
    bool _isLastCat = false;
    bool _canShowNiceText = true;
    Action _onCellClosed;
    Vec2 _defaultSize;
    Vec2 _niceTextPosition;
    Ref<Node> _overlay;
    Ref<GlimmerlyTopGoalAnimationObject> _flight;
    std::shared_ptr<NiceTextAnimation> _niceTextAnimation;
};

} // namespace lanternook
