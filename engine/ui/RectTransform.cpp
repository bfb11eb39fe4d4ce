/*
 * Places a rect relative to its parent's rect from anchors, pivot, size delta and anchored
 * position, and writes the result to the transform's local x and y. The transform can also be
 * moved directly, so the last written position is remembered and a difference is turned back into
 * an anchored position. Setters change the layout fields and then call Apply, which passes rect
 * changes down to the children. Sizes are not stored as a source of truth: GetRect derives them
 * from the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    return go->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    Apply(false);
}

RectTransform* RectTransform::ParentRectTransform() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = ParentRectTransform();
    return p ? p->GetRect() : Rect();
}

// The point in the parent's local space that anchored position is measured from: the pivot's
// fraction of the way between the anchors. For a parent spanning -200 to 200 with anchors 0.25 and
// 0.75, a pivot of 0.5 gives 0 and a pivot of 0 gives -100.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 size = parent.Size();
    return parent.Position() +
           Vector2::Scale(size, anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
}

// Detects a move made directly on the transform by comparing it with the last position Apply
// wrote. This runs from const getters too, so reading a position can update anchoredPosition_.
void RectTransform::SyncFromTransform() const {
    const Vector3 local = GetTransform().LocalPosition();
    const Vector2 now(local.x, local.y);
    if (now.x == written_.x && now.y == written_.y) return;
    const Component* parent = ParentRectTransform();
    // Under the same parent, the reference of the last write is used, so a parent resized since
    // then does not distort the move. If 110 was written against reference 100 and the transform
    // now reads 130, the anchored position becomes 30.
    const Vector2 reference = parent == writtenParent_ ? writtenReference_ : AnchorReference(ParentRect());
    anchoredPosition_ = now - reference;
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 a = AnchoredPosition();
    return {a.x, a.y, GetTransform().LocalPosition().z};
}

void RectTransform::Apply(bool cascade) {
    // Has to come before writtenReference_ and writtenParent_ are replaced below, because it
    // interprets the transform's position against the old ones.
    SyncFromTransform();
    const Rect parent = ParentRect();
    const Vector2 reference = AnchorReference(parent);
    const Vector2 position = reference + anchoredPosition_;
    const Vector3 local = GetTransform().LocalPosition();
    written_ = position;
    writtenReference_ = reference;
    writtenParent_ = ParentRectTransform();
    if (local.x != position.x || local.y != position.y) {
        // Local z is carried over, as the layout governs only x and y.
        GetTransform().SetLocalPosition({position.x, position.y, local.z});
        ++version_;
    }
    const Rect r = GetRect();
    const bool rectChanged = r.Size() != lastSize_ || r.Position() != lastRectMin_;
    if (rectChanged) {
        lastSize_ = r.Size();
        lastRectMin_ = r.Position();
        ++version_;
    }
    // Children depend on this rect's size and minimum corner, not on where the rect sits, so the
    // descent stops once a rect is unchanged. A pivot change does move the minimum corner and so
    // reaches them.
    if (!cascade || !rectChanged) return;
    for (const auto& child : GetGameObject().Children())
        if (auto* rt = child->GetComponent<RectTransform>()) rt->Apply(true);
}

// Unlike the cascade in Apply, this descends whether or not a rect changed. Parents go first
// because a child's placement reads the parent's rect.
void RectTransform::Refresh() {
    Apply(false);
    for (const auto& child : GetGameObject().Children())
        if (auto* rt = child->GetComponent<RectTransform>()) rt->Refresh();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SyncFromTransform();
    anchorMin_ = v;
    Apply(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Apply(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(true);
}

void RectTransform::SetPivot(Vector2 v) {
    SyncFromTransform();
    pivot_ = v;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncFromTransform();
    anchoredPosition_ = v;
    // No cascade is needed: the anchored position has no part in GetRect, and children follow
    // through the transform hierarchy.
    Apply(false);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Vector3 local = GetTransform().LocalPosition();
    // SyncFromTransform compares only x and y, so writing z here does not look like an outside
    // move.
    if (local.z != v.z) GetTransform().SetLocalPosition({local.x, local.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Apply(true);
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left offset while the upper-right one stays put. With pivot 0.5, position 0 and
// size delta 100, changing the minimum from -50 to -30 gives position 10 and size delta 80, so the
// maximum remains 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    sizeDelta_ -= offset;
    Apply(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    // The position shifts by the pivot's share of the growth, which keeps OffsetMin unchanged.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    sizeDelta_ += offset;
    Apply(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().Size();
    // Subtracts what the anchors already span: a size of 100 across anchors covering half of a 400
    // parent needs a delta of -100.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Apply(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncFromTransform();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The position refers to the pivot, so its distance to the near edge is added to the inset.
    // For the right edge with inset 10, size 100 and pivot 0.5 this gives -60, leaving the rect's
    // right side 10 inside the parent.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(true);
}

// Corners run lower-left, upper-left, upper-right, lower-right; GetWorldCorners keeps this order.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners)
        c = GetTransform().TransformPoint(c);
    return corners;
}

} // namespace engine
