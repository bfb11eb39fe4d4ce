// Capsule collider along a local axis (`direction` 0 = x, 1 = y, 2 = z); `height` includes the caps.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(ShapeKind::Capsule) {}
    float Radius() const { return radius_; }
    void SetRadius(float r);
    float Height() const { return height_; }
    void SetHeight(float h);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    // World capsule for a local one on the given transform (shared with the character mover).
    static ShapeGeometry MakeGeometry(const Transform& t, Vector3 center, float radius, float height,
                                      int direction, bool upright);

protected:
    ShapeGeometry ComputeGeometry() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
