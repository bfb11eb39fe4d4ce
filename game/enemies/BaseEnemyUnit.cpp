#include "game/enemies/BaseEnemyUnit.h"

#include "engine/physics/CapsuleCollider.h"

float BaseEnemyUnit::GetColliderRadious() const {
    const engine::CapsuleCollider* capsule = GetComponent<engine::CapsuleCollider>();
    return capsule ? capsule->Radius() * GetTransform().LocalScale().x : 0.0f;
}

void BaseEnemyUnit::OnDamage(engine::Vector3) {}

void BaseEnemyUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
