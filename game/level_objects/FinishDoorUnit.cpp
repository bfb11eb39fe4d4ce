/*
 * Fits the texture tiling of the portal ground to its scale through a property block, which leaves
 * the shared material untouched.
 */
#include "game/level_objects/FinishDoorUnit.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

void FinishDoorUnit::CleanupFields() {
    CleanFields(PortalGroundRender);
    BaseDoorUnit::CleanupFields();
}

void FinishDoorUnit::Start() {
    ApplyPortalTiling();
}

void FinishDoorUnit::ApplyPortalTiling() {
    if (!PortalPropertyBlock) PortalPropertyBlock.emplace();
    engine::MeshRenderer* ground = PortalGroundRender.Get();
    const engine::Vector3 scale = ground ? ground->GetTransform().LocalScale() : engine::Vector3::One();
    // The first two values are the tiling, the last two the offset: a scale of 6 by 4 gives 3 by
    // 2.
    PortalPropertyBlock->SetVector("_BaseMap_ST", engine::Vector4(scale.x / 2, scale.y / 2, 0, 0));
    if (ground) ground->SetPropertyBlock(*PortalPropertyBlock);
}
