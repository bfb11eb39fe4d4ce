// Base of components that place their children's rect transforms (run by the UI refresh before the
// children are placed).
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int Left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return Left + right; }
    int Vertical() const { return top + bottom; }
};

// Where a block sits within a larger area.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayoutNow() = 0;

protected:
    // LayoutChildren's list, kept between calls.
    mutable std::vector<RectTransform*> children_;

    // Active children with a rect transform, in sibling order; valid until the next call.
    const std::vector<RectTransform*>& LayoutChildren() const;
    // Anchors child to the upper-left corner and sets its size and position along one axis, pos being
    // the distance from the left or top edge to the child's near edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

} // namespace engine
