#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// Where things gather in a rectangle that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A component that places or sizes nodes. It does so at the end of every frame in which it runs, inner ones first.
class LayoutController : public Component {
public:
    /// Returns whether anything changed. Unless forced, it may leave alone what it has placed before.
    virtual bool Apply(bool force) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places its node's active children by their sizes (their scale does not count), closing up over hidden ones. A child
/// is moved only when its place changes, so it can be animated in between.
class Layout : public LayoutController {
public:
    /// What the children and the padding take up.
    Vec2 PreferredSize();

    bool Apply(bool force) override;
    void Describe(Fields& fields) override;

    Insets padding;
    /// Between columns and between rows.
    Vec2 spacing;
    Alignment childAlign = Alignment::Center;

protected:
    /// A child's rectangle. The children's block has its top left corner at the origin.
    struct Slot {
        Node* child = nullptr;
        Rect rect;
    };

    /// Moves slots, which arrive with their children's sizes, to their places; returns the size of the block.
    virtual Vec2 Arrange(std::vector<Slot>& slots) const = 0;

private:
    struct Placed {
        Ref<Node> child;
        Vec2 position;
    };

    void OnEnable() override;
    Vec2 Measure();

    std::vector<Slot> _slots;
    std::vector<Placed> _placed;
};

/// From left to right.
class RowLayout : public Layout {
    Vec2 Arrange(std::vector<Slot>& slots) const override;
};

/// From the top down.
class ColumnLayout : public Layout {
    Vec2 Arrange(std::vector<Slot>& slots) const override;
};

/// In rows from the top. A last row that is not full follows `childAlign`.
class GridLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    /// With 0, as many as fit.
    int columns = 0;
    /// Children are centred in their cells and keep their sizes. With 0, that of the largest child.
    Vec2 cellSize;

private:
    Vec2 Arrange(std::vector<Slot>& slots) const override;
};

/// Keeps its node out of the parent's layout.
class IgnoreLayout : public Component {};

enum class Fit { Width, Height, Both };

/// Sizes its node to what the layout beside it prefers, or else the text or image beside it.
class SizeFitter : public LayoutController {
public:
    bool Apply(bool force) override;
    void Describe(Fields& fields) override;

    Fit fit = Fit::Both;

protected:
    /// The size to take, given the preferred one.
    virtual Vec2 Limit(Vec2 preferred) const { return preferred; }
};

/// Lays out a node and everything below it now, even while it is hidden.
void RebuildLayout(Node& node);
/// Brings every running layout up to date. The engine does so after each frame's destruction and scene load.
void RebuildLayouts();

} // namespace lanternook
