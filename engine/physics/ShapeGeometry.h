// World-space shape of a collider and the exact queries on it (ray, closest point, sphere overlap).
// Kept apart from Bullet so that queries run on plain arithmetic after the broadphase.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct ShapeGeometry {
    ShapeKind Kind = ShapeKind::Box;
    Vector3 Center;
    // World axes of the shape (the object's rotation) and, for a box, half sizes along them.
    Vector3 Axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 Half;
    // Sphere and capsule radius; capsule segment end points (equal for a capsule no taller than wide).
    float Radius = 0.0f;
    Vector3 P0, P1;
    int Direction = 1; // capsule axis among Axis

    Bounds WorldBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;
    bool OverlapsSphere(Vector3 center, float radius) const;
    // Entry of the ray into the shape within maxDistance; a ray starting inside does not hit.
    // `direction` must be of unit length.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;
};

// Closest point to p on the segment a-b.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

} // namespace engine
