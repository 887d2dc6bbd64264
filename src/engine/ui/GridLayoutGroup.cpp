/*
 * Works out a column count and derives both the preferred size and the cell positions from it, so
 * measuring and arranging agree.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

int GridLayoutGroup::ColumnCount(int cells) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return fixed;
    case Constraint::FixedRowCount:
        // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (cells + fixed - 1) / fixed);
    case Constraint::Flexible:
        break;
    }
    float inner = OwnRect().width - padding.horizontal();
    // The last column has no gap after it, so one spacing is added before dividing: 320 inside
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps later divisions
    // by the column count valid.
    return std::max(1,
                    static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int cells = static_cast<int>(ActiveChildren().size());
    const int columns = ColumnCount(cells);
    const int rows = (cells + columns - 1) / columns;
    auto extent = [](int n, float cell, float gap) {
        return n > 0 ? n * cell + (n - 1) * gap : 0.0f;
    };
    return {extent(std::min(columns, cells), cellSize.x, spacing.x) + padding.horizontal(),
            extent(rows, cellSize.y, spacing.y) + padding.vertical()};
}

void GridLayoutGroup::ArrangeChildren() {
    std::vector<RectTransform*> children = ActiveChildren();
    if (children.empty()) return;
    const int cells = static_cast<int>(children.size());
    const int columns = ColumnCount(cells);
    Rect own = OwnRect();
    Vector2 needed = PreferredSize();
    Vector2 align = AnchorFractions(childAlignment);
    // Alignment shares out the space left over: 400 wide with 320 needed, centred, starts 40 past
    // the padding.
    float startX = padding.left + (own.width - needed.x) * align.x;
    float startY = padding.top + (own.height - needed.y) * align.y;
    for (int i = 0; i < cells; ++i) {
        int column = i % columns, row = i / columns;
        PlaceChild(children[i], startX + column * (cellSize.x + spacing.x),
                   startY + row * (cellSize.y + spacing.y), cellSize);
    }
}
