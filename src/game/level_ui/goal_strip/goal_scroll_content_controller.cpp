/*
 * Lays out the strip's cells in a row and works out how far the row can scroll. Slots, content
 * width and scroll bounds all derive from the cells whose nodes are active, so switching a cell on
 * or off must come before the layout is asked for again. `Arrange` is the one place that assigns
 * slots, for a plain row as well as for one with a hinted cell. The owner of the strip does the
 * scrolling, using the x positions computed here.
 */
#include "game/level_ui/goal_strip/goal_scroll_content_controller.h"

#include "engine/core/global.h"
#include "engine/scene/fields.h"
#include "game/levels/model/level_info.h"

namespace lanternook {
namespace {

using Cell = GlimmerlyTopGoalObject;
const ComponentTypes<GoalScrollContentController> Types;

constexpr float HorizontalPadding = 38.5f;
constexpr float HintFocusDuration = 0.2f;
/// The normalised position from which the row counts as scrolled to its end.
constexpr float AtEnd = 0.99f;
constexpr float ShortestScroll = 0.5f;
constexpr float ShortestRange = 1;

} // namespace

GoalScrollContentController::Settings& GoalScrollContentController::Tuning() {
    return Global<Settings>();
}

void GoalScrollContentController::Initialize(const std::vector<GoalSpriteData>& goals, Node& overlay) {
    Node& content = *_scrollRect->content;
    // The pool grows but does not shrink. Cells beyond this level's goals are cleared below, and
    // `GetActiveCells` then passes over them.
    while (_cells.size() < goals.size())
        _cells.emplace_back(_goalObjectPrefab.Instantiate<Cell>(content));
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (i < goals.size())
            _cells[i]->Initialize(goals[i], overlay);
        else
            _cells[i]->Clear();
    }

    _resize.Kill();
    // This has to follow the loop above, since the slots are dealt out to active cells only. A
    // duration of 0 places them without a tween.
    ResetHintFocus(0);
    content.SetWidth(ContentWidth());
    // Half the full width lies beyond the largest allowed x, so the clamp in the next call settles
    // on the first cell. Eight cells in a viewport of 1000 give a width of 1837 and an x of 918.5,
    // which is clamped to 380.
    content.SetAnchoredX(ContentWidth() / 2);
    NormalizeContentPosition();
}

GoalScrollContentController::Cells GoalScrollContentController::GetActiveCells() const {
    Cells active = _cells;
    std::erase_if(active, [](const Ref<Cell>& cell) { return !cell->GetNode().IsActive(); });
    return active;
}

Ref<Cell> GoalScrollContentController::FindCell(int goalId) const {
    for (const Ref<Cell>& cell : GetActiveCells())
        if (cell->GetId() == goalId)
            return cell;
    return nullptr;
}

float GoalScrollContentController::ContentWidth() const {
    return Cell::Width * static_cast<float>(GetActiveCells().size()) + 2 * HorizontalPadding;
}

std::optional<GoalScrollContentController::Bounds> GoalScrollContentController::GetHorizontalContentBounds() const {
    // The side padding is left out of the scroll range. Five cells in a viewport of 1000 overhang
    // by 1100 - 1000 = 100, so x runs from -50 to 50. An overhang of 1 or less counts as fitting.
    const float overhang = ContentWidth() - 2 * HorizontalPadding - _scrollRect->viewport->Size().x;
    if (overhang <= ShortestRange)
        return std::nullopt;
    return Bounds{-overhang / 2, overhang / 2};
}

bool GoalScrollContentController::IsInView(const Cell& cell) const {
    const Rect view = _scrollRect->viewport->WorldRect();
    const Rect slot = cell.GetNode().WorldRect();
    return slot.min.x >= view.min.x && slot.max.x <= view.max.x;
}

std::optional<float> GoalScrollContentController::FindCentringX(const Cell& cell) const {
    const std::optional<Bounds> bounds = GetHorizontalContentBounds();
    if (!bounds)
        return std::nullopt;
    // Moving the content by minus the cell's own x would centre the cell, and the clamp stops the
    // row at its ends. With bounds of ±380, a cell at 300 gives -300, but one at 700 gives -380.
    const float x = bounds->Clamp(-cell.GetNode().LocalPosition().x);
    if (std::abs(x - _scrollRect->content->AnchoredPosition().x) < ShortestScroll)
        return std::nullopt;
    return x;
}

void GoalScrollContentController::NormalizeContentPosition() {
    _scrollRect->StopMovement();
    Node& content = *_scrollRect->content;
    // When all the cells fit there are no bounds, and the empty `Bounds` clamps x to 0.
    content.SetAnchoredX(GetHorizontalContentBounds().value_or(Bounds{}).Clamp(content.AnchoredPosition().x));
}

void GoalScrollContentController::OnCellClosed() {
    const auto [duration, ease] = Tuning();
    const Ref<Node> content = _scrollRect->content;
    _scrollRect->StopMovement();
    // Closes the gap by dealing out the slots again. A cell that is still active at this point
    // keeps its slot and its share of the width.
    ResetHintFocus(duration);

    _resize.Kill();
    // The row now fits, so it has no edge to hold on to: it shrinks and moves to x = 0 together.
    if (ContentWidth() <= _scrollRect->viewport->Size().x) {
        _resize = Sequence(content)
                      .Append(content->SizeTo({ContentWidth(), content->SizeDelta().y}, duration).Ease(ease))
                      .Join(content->AnchoredMoveXTo(0, duration).Ease(ease));
        return;
    }
    // One edge stays still. The content is nudged, not placed, so that a scroll to the next find can run meanwhile.
    const float towardsStillEdge = _scrollRect->NormalizedPosition().x >= AtEnd ? 1 : -1;
    // Shrinking by 220 pulls both edges in by 110, so shifting x by 110 towards one edge leaves
    // that edge where it was. The shift is taken from the old size and must therefore come before
    // `SetWidth`.
    const auto setWidth = Unbound([content, towardsStillEdge](float width) {
        content->SetAnchoredX(content->AnchoredPosition().x + towardsStillEdge * (content->Size().x - width) / 2);
        content->SetWidth(width);
    });
    _resize = Tween::Value(content->Size().x, ContentWidth(), duration, setWidth).Ease(ease).Target(content);
}

void GoalScrollContentController::ApplyHintFocus(int goalId, float duration) {
    // The goal is looked up by id, so if its cell has closed in the meantime nothing is
    // rearranged.
    if (const Ref<Cell> cell = FindCell(goalId))
        Arrange(cell, std::min(duration, HintFocusDuration), Tuning().closeGapEase);
}

void GoalScrollContentController::Arrange(const Ref<Cell>& focused, float duration, Ease sizeEase) {
    // The focused cell takes 220 * 0.05 = 11 more room, and the row starts 5.5 further left to
    // make up for it. The focused cell's centre thus stays put, while the cells before it move 5.5
    // left and those after it 5.5 right.
    const float growth = focused ? Cell::Width * (Cell::HintFocusScale - 1) : 0;
    float left = HorizontalPadding - growth / 2;
    for (const Ref<Cell>& cell : GetActiveCells()) {
        const bool isFocused = cell.Get() == focused.Get();
        const float width = Cell::Width + (isFocused ? growth : 0);
        cell->SetHintHighlight(isFocused, duration, sizeEase);

        Node& slot = cell->GetNode();
        // An earlier move still running on this slot would go on pulling it towards its old place.
        KillTweens(slot);
        if (duration > 0)
            slot.AnchoredMoveXTo(left + width / 2, duration).Ease(Tuning().closeGapEase);
        else
            slot.SetAnchoredX(left + width / 2);
        left += width;
    }
}

void GoalScrollContentController::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect);
    fields("goalObjectPrefab", _goalObjectPrefab);
}

} // namespace lanternook
