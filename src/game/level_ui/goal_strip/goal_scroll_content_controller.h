#pragma once

#include "engine/ui/scroll_view.h"
#include "game/level_ui/goal_strip/goal_cell.h"

namespace lanternook {

/// The row of cells inside the goal strip's scroll view. It gives each its slot, closes the gap that a finished one
/// leaves, and makes room for a hinted one.
class GoalScrollContentController final : public Component {
public:
    using Cells = std::vector<Ref<GlimmerlyTopGoalObject>>;

    struct Settings {
        float closeGapDuration = 0.12f;
        Ease closeGapEase = Ease::InOutQuad;
    };
    static Settings& Tuning();

    /// The anchored x of the content with the last cell on the viewport's right edge, and with the first on its left.
    struct Bounds {
        float Clamp(float x) const { return std::clamp(x, minX, maxX); }

        float minX = 0;
        float maxX = 0;
    };

    /// A cell for each goal, scrolled to the first. The cells of earlier levels are used again.
    void Initialize(const std::vector<GoalSpriteData>& goals, Node& overlay);

    /// Every cell, closed and spare ones included.
    const Cells& GetCells() const { return _cells; }
    /// Empty unless that goal's cell is on show.
    Ref<GlimmerlyTopGoalObject> FindCell(int goalId) const;
    /// None when all the cells fit.
    std::optional<Bounds> GetHorizontalContentBounds() const;
    bool IsInView(const GlimmerlyTopGoalObject& cell) const;
    /// The content's x that brings the cell nearest to the middle. None when there is no way to go.
    std::optional<float> FindCentringX(const GlimmerlyTopGoalObject& cell) const;

    void NormalizeContentPosition();
    void OnCellClosed();
    void ResetHintFocus(float duration) { Arrange(nullptr, duration, Ease::OutBack); }
    void ApplyHintFocus(int goalId, float duration);

    void Describe(Fields& fields) override;

private:
    Cells GetActiveCells() const;
    float ContentWidth() const;
    /// Highlights `focused`, which may be empty, and moves every cell to its slot.
    void Arrange(const Ref<GlimmerlyTopGoalObject>& focused, float duration, Ease sizeEase);

    Ref<ScrollView> _scrollRect;
    Prefab _goalObjectPrefab;
    /// In the order of the row, which is not the order they draw in.
    Cells _cells;
    TweenHandle _resize;
};

} // namespace lanternook
