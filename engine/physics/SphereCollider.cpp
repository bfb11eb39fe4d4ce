#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = Mathf::Abs(r);
    ShapeChanged();
}

ShapeGeometry SphereCollider::ComputeGeometry() const {
    const Transform& t = transform();
    const Quaternion r = t.rotation();
    const Vector3 s = t.lossyScale();
    ShapeGeometry g;
    g.Kind = ShapeKind::Sphere;
    g.Center = t.TransformPoint(center());
    g.Axis[0] = r * Vector3::Right();
    g.Axis[1] = r * Vector3::Up();
    g.Axis[2] = r * Vector3::Forward();
    g.Radius = radius_ * Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
    return g;
}

} // namespace engine
