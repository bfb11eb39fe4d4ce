/*
 * Gives a box its world half extents from local size times object scale; absolute values keep them
 * non-negative, so size 2 under scale -3 gives half 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetSize(Vector3 s) {
    size_ = Vector3(Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z));
    ShapeChanged();
}

ShapeGeometry BoxCollider::ComputeGeometry() const {
    const Vector3 scale = GetTransform().LossyScale();
    ShapeGeometry g = PlacedGeometry();
    g.Half =
        Vector3(Mathf::Abs(size_.x * scale.x), Mathf::Abs(size_.y * scale.y), Mathf::Abs(size_.z * scale.z)) *
        0.5f;
    return g;
}

} // namespace engine
