#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"

namespace lanternook {

/// A vertical scroll view over any number of items, which keeps only the cells in sight and refills those that leave.
/// It places and sizes its `content` itself.
class RecyclingGrid : public ScrollView {
public:
    struct DataSource {
        Delegate<int()> count;
        /// The cell may have shown another item before.
        Delegate<void(Node& cell, int index)> fill;
    };

    void Initialize(DataSource source);
    bool HasDataSource() const { return static_cast<bool>(_source.count); }
    /// Asks for the count again, goes back to the top and refills every cell.
    void Reload();

    void Describe(Fields& fields) override;

    Prefab cell;
    int columns = 3;
    /// With 0, the size of the cell's template.
    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;

private:
    static constexpr int Unused = -1;

    struct Cell {
        Ref<Node> node;
        int index = Unused;
    };

    void OnLateUpdate() override;
    void ShowCellsInSight();
    void Show(int index);

    DataSource _source;
    int _count = 0;
    std::vector<Cell> _cells;
};

} // namespace lanternook
