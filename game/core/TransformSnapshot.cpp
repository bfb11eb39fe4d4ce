#include "game/core/TransformSnapshot.h"

#include "engine/scene/Transform.h"

TransformSnapshot::TransformSnapshot(const engine::Transform& transform)
    : Position(transform.Position()), EulerAngles(transform.EulerAngles()) {}
