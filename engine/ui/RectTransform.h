// Placement of a user-interface element inside its parent's rectangle: anchors, pivot, anchored
// position and size. It drives the object's Transform (local x and y), so world positions, tweens of
// the transform and hit tests all see one placement; a direct write to the transform's local position
// is read back as a new anchored position.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a rect transform, under parent (a root object when parent is null).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector3 AnchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moving the pivot keeps the anchored position, so the rectangle moves.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    // Size along axis becomes size, the anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends to one parent edge, inset from it, with that size along the edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners clockwise from the lower left: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rect transform of the parent object, or nullptr.
    RectTransform* ParentRectTransform() const;
    // Re-places the transform after the parent's rectangle changed, then does the same for children.
    void Refresh();
    // The same for this object only.
    void Reapply() { Apply(false); }

    void Awake() override;

    // Bumped whenever the rectangle's size or the placement changes; graphics rebuild meshes on it.
    uint64_t Version() const { return version_; }

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Adopts a direct write to the transform's local position.
    void SyncFromTransform() const;
    // Writes the local position from the anchors; cascades to children when the rect changed.
    void Apply(bool cascade);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What Apply last wrote, and the reference it used, to tell our writes from others'.
    mutable Vector2 written_;
    mutable Vector2 writtenReference_;
    mutable const Component* writtenParent_ = nullptr;
    Vector2 lastSize_{-1.0f, -1.0f};
    Vector2 lastRectMin_;
    uint64_t version_ = 1;
};

} // namespace engine
