/*
 * OnEnable schedules RotateStep at once and then every 0.0167 seconds; OnDisable cancels it, so
 * enabling again does not stack a second repeat.
 */
#include "game/ui/widgets/Rotator.h"

#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float StepInterval = 0.0167f;
}

void Rotator::RotateStep() {
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + engine::Vector3(x, y, z));
}

void Rotator::OnEnable() {
    InvokeRepeating("RotateStep", 0.0f, StepInterval, [this] { RotateStep(); });
}

void Rotator::OnDisable() {
    CancelInvoke();
}
