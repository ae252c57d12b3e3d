/*
 * Scrolls a long list with a small pool of cell nodes. A reload sizes the content for all rows and
 * marks the whole pool unused; each late update then lets the base class move the content, works
 * out which indices are in sight and hands freed cells to the new ones. The pool grows when no
 * cell is free and never shrinks. A reload calls the data source at once, so that must be set
 * first.
 */
#include "engine/ui/recycling_grid.h"

#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<RecyclingGrid> Types;

constexpr Vec2 TopMiddle{0.5f, 1};
/// Rows kept beyond each edge, for whatever sticks out of a cell.
constexpr float SpareRows = 0.25f;

} // namespace

void RecyclingGrid::Initialize(DataSource source) {
    _source = std::move(source);
    Reload();
}

void RecyclingGrid::Reload() {
    _count = std::max(_source.count(), 0);
    if (cellSize == Vec2{})
        cellSize = cell.Build()->Size();

    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (_count + columns - 1) / columns;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot(TopMiddle);
    content->SetAnchoredPosition({});
    content->SetSizeDelta({0, padding.top + float(rows) * (cellSize.y + spacing.y) - spacing.y + padding.bottom});
    StopMovement();

    // Without an index, cells that stay in sight are filled again too.
    for (Cell& old : _cells)
        old.index = Unused;
    ShowCellsInSight();
}

void RecyclingGrid::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("cell", cell);
    fields("columns", columns);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("padding", padding);
}

void RecyclingGrid::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (HasDataSource())
        ShowCellsInSight();
}

void RecyclingGrid::ShowCellsInSight() {
    const float rowHeight = std::max(cellSize.y + spacing.y, 1.f);
    // Counted in rows: at y 250, with a top padding of 50 and rows of 100, `top` is 2, and the
    // spare quarter makes row 1 the first one kept.
    const float top = (content->AnchoredPosition().y - padding.top) / rowHeight;
    const float bottom = top + viewport->Size().y / rowHeight;
    const int first = std::max(static_cast<int>(std::floor(top - SpareRows)) * columns, 0);
    const int end = std::min(static_cast<int>(std::ceil(bottom + SpareRows)) * columns, _count);

    // Cells are freed before others are shown, so that the same pass can reuse them; those still
    // spare are hidden last.
    for (Cell& shown : _cells)
        if (shown.index < first || shown.index >= end)
            shown.index = Unused;
    for (int index = first; index < end; ++index)
        if (std::ranges::count(_cells, index, &Cell::index) == 0)
            Show(index);
    for (const Cell& shown : _cells)
        if (shown.index == Unused)
            shown.node->Hide();
}

void RecyclingGrid::Show(int index) {
    auto unused = std::ranges::find(_cells, Unused, &Cell::index);
    if (unused == _cells.end())
        unused = _cells.insert(unused, {cell.Instantiate(content)});
    unused->index = index;

    // Steps from the middle column: 3 columns give -1, 0 and 1, and 2 give -0.5 and 0.5. Rows are
    // negative because y points up.
    const auto [row, column] = std::div(index, columns);
    const Vec2 place{float(column) - float(columns - 1) / 2, -float(row)};
    const Vec2 firstCenter{(padding.left - padding.right) / 2, -padding.top - cellSize.y / 2};
    Node& node = *unused->node;
    node.SetAnchors(TopMiddle, TopMiddle);
    // Taking off the rectangle's centre puts the middle of the cell in place, whatever its pivot.
    node.SetAnchoredPosition(firstCenter + place * (cellSize + spacing) - node.LocalRect().Center());
    node.Show();
    _source.fill(node, index);
}

} // namespace lanternook
