#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetSize(Vector3 s) {
    size_ = Vector3(Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z));
    ShapeChanged();
}

ShapeGeometry BoxCollider::ComputeGeometry() const {
    const Transform& t = transform();
    const Quaternion r = t.rotation();
    const Vector3 scale = t.lossyScale();
    ShapeGeometry g;
    g.Kind = ShapeKind::Box;
    g.Center = t.TransformPoint(center());
    g.Axis[0] = r * Vector3::Right();
    g.Axis[1] = r * Vector3::Up();
    g.Axis[2] = r * Vector3::Forward();
    g.Half =
        Vector3(Mathf::Abs(size_.x * scale.x), Mathf::Abs(size_.y * scale.y), Mathf::Abs(size_.z * scale.z)) *
        0.5f;
    return g;
}

} // namespace engine
