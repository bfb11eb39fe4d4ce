// Box collider: a box of `size` around `center`, scaled and turned with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ShapeKind::Box) {}
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 s);

protected:
    ShapeGeometry ComputeGeometry() const override;

private:
    Vector3 size_ = Vector3::One();
};

} // namespace engine
