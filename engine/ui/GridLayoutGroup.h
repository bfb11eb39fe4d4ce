// Places children in a grid of equal cells, filling rows or columns from a chosen corner.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing;
    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Constraint ConstraintMode = Constraint::Flexible;
    int ConstraintCount = 2;

    void SetLayoutNow() override;
};

} // namespace engine
