/*
 * Lays out the active children of an object in equal cells. SetLayoutNow first decides how many
 * columns and rows there are, then how large the used block is and where alignment puts it, and
 * last gives each child its cell. Positions are measured from the left and top edges, and
 * SetChildAlongAxis converts them to anchors, size and pivot-based position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    // The list is a member reused between calls, so the returned reference holds its contents only
    // until the next call.
    std::vector<RectTransform*>& out = children_;
    out.clear();
    for (const auto& child : GetGameObject().Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    // Both anchors go to the left edge or the top edge (y is 1 at the top), so the size delta is
    // the whole size and pos counts from that edge.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax())
        child.SetAnchors(anchorMin, anchorMax);
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    // For pos 10, size 100 and pivot 0.5, x becomes 60 and y becomes -60, since y grows upwards.
    position[axis] = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

namespace {

int CellsThatFit(float available, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // One spacing is added because n cells have only n - 1 gaps: 430 wide with cell 100 and
    // spacing 10 gives 440 / 110 = 4. The small extra keeps rounding from losing a cell that fits
    // exactly, and at least one is returned.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int n, int d) {
    return d <= 0 ? n : (n + d - 1) / d;
}

} // namespace

void GridLayoutGroup::SetLayoutNow() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*>& children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Rect area = self->GetRect();

    int countX, countY;
    const int fixed = std::max(1, ConstraintCount);
    if (ConstraintMode == Constraint::FixedColumnCount) {
        countX = fixed;
        countY = CeilDiv(n, countX);
    } else if (ConstraintMode == Constraint::FixedRowCount) {
        countY = fixed;
        countX = CeilDiv(n, countY);
    } else {
        countX = CellsThatFit(area.Width - static_cast<float>(Padding.Horizontal()), CellSize.x, Spacing.x);
        countY = CellsThatFit(area.Height - static_cast<float>(Padding.Vertical()), CellSize.y, Spacing.y);
    }

    // Relies on the order of Corner: the remainder tells left from right, the quotient upper from
    // lower.
    const int cornerX = static_cast<int>(StartCorner) % 2;
    const int cornerY = static_cast<int>(StartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (StartAxis == Axis::Horizontal) {
        perMainAxis = std::max(1, countX);
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = std::max(1, countY);
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }

    const Vector2 required(
        static_cast<float>(actualX) * CellSize.x + static_cast<float>(actualX - 1) * Spacing.x,
        static_cast<float>(actualY) * CellSize.y + static_cast<float>(actualY - 1) * Spacing.y);
    // Read as an index into three columns by three rows, so 4 puts half of the surplus before the
    // block on both axes.
    const int alignment = static_cast<int>(ChildAlignment);
    const float surplusX = area.Width - (required.x + static_cast<float>(Padding.Horizontal()));
    const float surplusY = area.Height - (required.y + static_cast<float>(Padding.Vertical()));
    const Vector2 start(
        static_cast<float>(Padding.Left) + surplusX * static_cast<float>(alignment % 3) * 0.5f,
        static_cast<float>(Padding.top) + surplusY * static_cast<float>(alignment / 3) * 0.5f);

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (StartAxis == Axis::Horizontal) {
            // With three per row, child 5 lands in column 2 of row 1.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (CellSize.x + Spacing.x) * static_cast<float>(x), CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (CellSize.y + Spacing.y) * static_cast<float>(y), CellSize.y);
    }
}

} // namespace engine
