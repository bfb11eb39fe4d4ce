#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().Children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    if (anchorMin != child.anchorMin() || anchorMax != child.anchorMax())
        child.SetAnchors(anchorMin, anchorMax);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(position);
}

namespace {

int CellsThatFit(float available, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int n, int d) {
    return d <= 0 ? n : (n + d - 1) / d;
}

} // namespace

void GridLayoutGroup::SetLayoutNow() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Rect area = self->rect();

    int countX, countY;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        countX = fixed;
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = fixed;
        countX = CeilDiv(n, countY);
    } else {
        countX = CellsThatFit(area.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        countY = CellsThatFit(area.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = std::max(1, countX);
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = std::max(1, countY);
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }

    const Vector2 required(
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const int alignment = static_cast<int>(childAlignment);
    const float surplusX = area.width - (required.x + static_cast<float>(padding.horizontal()));
    const float surplusY = area.height - (required.y + static_cast<float>(padding.vertical()));
    const Vector2 start(
        static_cast<float>(padding.left) + surplusX * static_cast<float>(alignment % 3) * 0.5f,
        static_cast<float>(padding.top) + surplusY * static_cast<float>(alignment / 3) * 0.5f);

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace engine
