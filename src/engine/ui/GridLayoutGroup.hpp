#pragma once
#include "engine/ui/LayoutGroup.hpp"

// Cells of one size in rows, filled left to right and top to bottom.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    void ArrangeChildren() override;

  private:
    int ColumnCount(int cells) const;
};
