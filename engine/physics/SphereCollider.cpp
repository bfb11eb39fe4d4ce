/*
 * Keeps the radius non-negative and sizes the world sphere by the largest absolute scale, so 0.5
 * under (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = Mathf::Abs(r);
    ShapeChanged();
}

ShapeGeometry SphereCollider::ComputeGeometry() const {
    const Vector3 s = GetTransform().LossyScale();
    ShapeGeometry g = PlacedGeometry();
    g.Radius = radius_ * Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
    return g;
}

} // namespace engine
