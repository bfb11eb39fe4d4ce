/*
 * Breaks a prop once and readies it for reuse. The enabled flag of the collider is the whole
 * crashed state: Init turns it on, BrokeProp turns it off and IsCrashed reads it. A collision
 * passes the crashed test and the tag test before it reaches BrokeProp.
 */
#include "game/level_objects/CrashPropUnit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level_objects/BrokenParts.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/CrashPropData.h"

void CrashPropUnit::CleanupFields() {
    CleanFields(PartsList, PropCollider);
    BaseBehaviour::CleanupFields();
}

bool CrashPropUnit::IsCrashed() const {
    const engine::Collider* collider = PropCollider.Get();
    return collider && !collider->Enabled();
}

void CrashPropUnit::Init(const CrashPropData* data) {
    // The collider is looked up only while the handle is empty, so one set on the template is
    // kept.
    if (!PropCollider) PropCollider = GetComponent<engine::Collider>();
    if (engine::Collider* collider = PropCollider.Get()) collider->SetEnabled(true);
    if (!data) return;
    GetTransform().SetPosition(data->CrashPropPos);
    GetTransform().SetEulerAngles(data->CrashPropEuler);
    GetTransform().SetLocalScale(data->CrashPropScale);
    GetGameObject().SetActive(true);
}

void CrashPropUnit::BrokeProp(engine::Vector3 point) {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(CrashSoundType, 0);
    for (const engine::Handle<BrokenParts>& part : PartsList)
        if (BrokenParts* p = part.Get()) p->OnAddForce(point);
    // From here on IsCrashed is true, and OnCollisionEnter ignores further contacts. Left on, the
    // next touch would throw the fragments and play the sound again.
    if (engine::Collider* collider = PropCollider.Get()) collider->SetEnabled(false);
}

void CrashPropUnit::OnRelease() {
    GetGameObject().SetActive(false);
    for (const engine::Handle<BrokenParts>& part : PartsList)
        if (BrokenParts* p = part.Get()) p->OnRelease();
}

void CrashPropUnit::OnCollisionEnter(const engine::Collision& collision) {
    if (IsCrashed()) return;
    const engine::GameObject& other = collision.GetGameObject();
    if (!other.CompareTag("PlayerUnit") && !other.CompareTag("EnemyUnit") && !other.CompareTag("BossUnit"))
        return;
    // The fragments fly from the position of the other object, not from the contact point.
    BrokeProp(other.GetTransform().Position());
}
