/*
 * Places children in rows, columns and grids, and fits nodes to their content. Enabled controllers
 * keep themselves in a shared list, which `RebuildLayouts` sorts and runs, deepest first, until a
 * pass changes nothing or the passes run out. In each, `Apply` measures the children into
 * `_slots`, has the subclass arrange these from a top left corner at the origin, and moves the
 * children to match. `RebuildLayout` does the same for one branch at once, without the list.
 */
#include "engine/ui/layout.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"

namespace lanternook {
namespace {

const ComponentTypes<RowLayout, ColumnLayout, GridLayout, IgnoreLayout, SizeFitter> Types;

/// Sizes flow outwards in one pass; each further pass lets them flow a level back in, to whatever stretches.
constexpr int MostPasses = 4;

// Holds plain pointers, which stay valid because `OnDisable` takes a controller out.
struct Running {
    struct Entry {
        LayoutController* controller = nullptr;
        int depth = 0;
    };

    std::vector<Entry> entries;
};

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// The share of spare room that goes to the left, and above.
Vec2 LeadOf(Alignment alignment) {
    // Reads the alignment as a cell of a three by three grid: 5 is row 1, column 2, which gives
    // (1, 0.5), right and middle.
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2{float(column), float(row)} / 2;
}

/// A rectangle from its top left corner's distance right of and below the origin.
Rect Hanging(Vec2 offset, Vec2 size) {
    // Offsets run down while y runs up: an offset of (10, 20) and a size of (30, 40) span x from
    // 10 to 40 and y from -60 to -20.
    return {{offset.x, -offset.y - size.y}, {offset.x + size.x, -offset.y}};
}

template <class Slots>
Vec2 LargestOf(const Slots& slots) {
    Vec2 largest;
    for (const auto& slot : slots)
        largest = Max(largest, slot.rect.Size());
    return largest;
}

template <class Slots>
Vec2 LineUp(Slots& slots, float Vec2::*along, Vec2 spacing, Alignment alignment) {
    // Across the line the block keeps the largest size, and along it the length is built up:
    // widths of 30 and 50 with a spacing of 10 start at 0 and 40 and end at 90. No spacing follows
    // the last.
    Vec2 block = LargestOf(slots);
    float next = 0;
    for (auto& slot : slots) {
        const Vec2 size = slot.rect.Size();
        Vec2 offset = (block - size) * LeadOf(alignment);
        offset.*along = next;
        slot.rect = Hanging(offset, size);
        block.*along = next + size.*along;
        next = block.*along + spacing.*along;
    }
    return block;
}

/// Whether two results differ by more than rounding.
bool Differ(Vec2 a, Vec2 b) {
    return Distance(a, b) > 0.01f;
}

bool ApplyBelow(Node& node, bool force) {
    bool hasChanged = false;
    // Children go first, since a parent's size may depend on theirs. `|=` does not stop early, so
    // every branch is visited even after a change.
    for (int i = 0; i < node.ChildCount(); ++i)
        hasChanged |= ApplyBelow(node.Child(i), force);
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (auto* const controller = dynamic_cast<LayoutController*>(&node.ComponentAt(i)))
            hasChanged |= controller->IsEnabled() && controller->Apply(force);
    return hasChanged;
}

} // namespace

void LayoutController::OnEnable() {
    // The depth stays 0 until `RebuildLayouts` works it out.
    Global<Running>().entries.push_back({this});
}

void LayoutController::OnDisable() {
    std::erase_if(Global<Running>().entries, [this](const Running::Entry& entry) { return entry.controller == this; });
}

Vec2 Layout::PreferredSize() {
    return Measure() + Vec2{padding.left + padding.right, padding.bottom + padding.top};
}

Vec2 Layout::Measure() {
    const Node& node = GetNode();
    // Refills the slots that `Apply` goes on to read, so measuring is more than a question: it
    // replaces the last arrangement.
    _slots.clear();
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node& child = node.Child(i); child.IsActive() && !child.FindComponent<IgnoreLayout>())
            _slots.push_back({&child, child.LocalRect()});
    // `Arrange` is never given an empty list; the grid relies on that, as its clamp needs a count
    // of at least 1.
    return _slots.empty() ? Vec2{} : Arrange(_slots);
}

bool Layout::Apply(bool force) {
    const Rect& outer = GetNode().LocalRect();
    // `PreferredSize` has to run before `_slots` is used below. Centred content of 120 in a width
    // of 200 gets a lead of 40; content that is too large gets a negative one and spills out by
    // the same shares.
    const Vec2 lead = (outer.Size() - PreferredSize()) * LeadOf(childAlign);
    const Vec2 origin{outer.min.x + padding.left + lead.x, outer.max.y - padding.top - lead.y};

    bool hasChanged = false;
    _placed.resize(_slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Node& child = *_slots[i].child;
        const Vec2 place = origin + _slots[i].rect.At(child.Pivot());
        // The bracket is where the anchor lies: with the anchor at 50, a place of 80 becomes an
        // anchored position of 30.
        const Vec2 anchored = place - (child.LocalPosition() - child.AnchoredPosition());
        // Compares with where the child was last put, not with where it is now. A child that
        // something else moves is thus left alone until its slot moves, another child takes the
        // slot, or the call is forced.
        if (force || _placed[i].child.Get() != &child || Differ(_placed[i].position, anchored)) {
            child.SetAnchoredPosition(anchored);
            _placed[i] = {child, anchored};
            hasChanged = true;
        }
    }
    return hasChanged;
}

void Layout::OnEnable() {
    LayoutController::OnEnable();
    // Forgets the old places, so that the next `Apply` sets every child again.
    _placed.clear();
}

void Layout::Describe(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("childAlign", childAlign);
}

Vec2 RowLayout::Arrange(std::vector<Slot>& slots) const {
    return LineUp(slots, &Vec2::x, spacing, childAlign);
}

Vec2 ColumnLayout::Arrange(std::vector<Slot>& slots) const {
    return LineUp(slots, &Vec2::y, spacing, childAlign);
}

Vec2 GridLayout::Arrange(std::vector<Slot>& slots) const {
    const Vec2 cell = cellSize == Vec2{} ? LargestOf(slots) : cellSize;
    const Vec2 step = cell + spacing;
    // One spacing is added because the last column needs none: a width of 320 with cells of 100
    // and a spacing of 10 gives 330 / 110, exactly 3 columns.
    const float room = GetNode().Size().x - padding.left - padding.right + spacing.x;
    const int count = static_cast<int>(slots.size());
    // The lower bound of 1 avoids dividing by zero, and the small addition keeps 2.9999 from being
    // cut to 2.
    const int fitting = static_cast<int>(room / std::max(step.x, 1.f) + 0.001f);
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);

    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, across);
        // Only the last row can fall short: 5 children in 3 columns leave 1 missing in row 1, and
        // centring shifts that row by half a column.
        const int missing = std::max((row + 1) * across - count, 0);
        const Vec2 place{float(column) + float(missing) * LeadOf(childAlign).x, float(row)};
        const Vec2 size = slots[i].rect.Size();
        slots[i].rect = Hanging(step * place + (cell - size) / 2, size);
    }
    // Rounds up: 5 children in 3 columns make 2 rows.
    const int rows = (count + across - 1) / across;
    return step * Vec2{float(across), float(rows)} - spacing;
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("columns", columns);
    fields("cellSize", cellSize);
}

// Needs no force, since it compares with the node's actual size. A layout wins over a graphic, and
// with neither the present size is the one limited.
bool SizeFitter::Apply(bool) {
    Node& node = GetNode();
    const Vec2 before = node.Size();
    Vec2 size = before;
    if (auto* const layout = node.FindComponent<Layout>())
        size = layout->PreferredSize();
    else if (const auto* graphic = node.FindComponent<Graphic>())
        size = graphic->PreferredSize();

    size = Limit(size);
    // An axis that is not being fitted keeps its size, whatever the content or the limit says.
    size = {fit == Fit::Height ? before.x : size.x, fit == Fit::Width ? before.y : size.y};
    if (!Differ(size, before))
        return false;
    node.SetSizeDelta(node.SizeDelta() + (size - before));
    return true;
}

void SizeFitter::Describe(Fields& fields) {
    fields("fit", fit);
}

void RebuildLayout(Node& node) {
    bool isUnsettled = true;
    // Only the first pass is forced; forcing the others would report a change each time and use up
    // every pass.
    for (int pass = 0; isUnsettled && pass < MostPasses; ++pass)
        isUnsettled = ApplyBelow(node, pass == 0);
}

void RebuildLayouts() {
    auto& entries = Global<Running>().entries;
    // Worked out on every call, as nodes may have moved in the tree since.
    for (Running::Entry& entry : entries)
        entry.depth = DepthOf(entry.controller->GetNode());
    std::ranges::sort(entries, std::greater{}, &Running::Entry::depth);

    bool isUnsettled = true;
    // Reads the last pass's result and clears it in one step, so a pass without changes is the
    // last. `Apply` must not enable or disable a controller, since that would alter the list while
    // it is being walked.
    for (int pass = 0; pass < MostPasses && std::exchange(isUnsettled, false); ++pass)
        for (const Running::Entry& entry : entries)
            Guard([&] { isUnsettled |= entry.controller->Apply(false); });
}

} // namespace lanternook
