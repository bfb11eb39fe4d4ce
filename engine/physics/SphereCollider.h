// Sphere collider; the radius scales with the largest axis of the object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ShapeKind::Sphere) {}
    float Radius() const { return radius_; }
    void SetRadius(float r);

protected:
    ShapeGeometry ComputeGeometry() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
