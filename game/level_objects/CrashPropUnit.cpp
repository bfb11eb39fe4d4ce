#include "game/level_objects/CrashPropUnit.h"

#include "game/stage/CrashPropData.h"

bool CrashPropUnit::IsCrashed() const {
    const engine::Collider* collider = PropCollider.Get();
    return collider && !collider->Enabled();
}

void CrashPropUnit::Init(const CrashPropData* data) {
    if (data) {
        GetTransform().SetPosition(data->CrashPropPos);
        GetTransform().SetEulerAngles(data->CrashPropEuler);
        GetTransform().SetLocalScale(data->CrashPropScale);
    }
    if (engine::Collider* collider = PropCollider.Get()) collider->SetEnabled(true);
    GetGameObject().SetActive(true);
}

void CrashPropUnit::OnRelease() {
    BrokenParts.Reset();
    GetGameObject().SetActive(false);
}

void CrashPropUnit::BrokeProp(engine::Vector3) {
    if (engine::Collider* collider = PropCollider.Get()) collider->SetEnabled(false);
}
