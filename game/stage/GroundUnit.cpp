/*
 * Turns a ground record into a placed, tiled and visible floor piece: Init sets the transform,
 * SetCurrPropertyBlock derives the tiling from the scale just set, and OnRelease hides the piece
 * again.
 */
#include "game/stage/GroundUnit.h"

#include "engine/core/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "game/stage/GroundData.h"

void GroundUnit::Init(const GroundData* data) {
    if (!data) return;
    // The record's own y is ignored.
    const float height = GroundIndex <= 1 ? -0.02f : -0.01f;
    GetTransform().SetPosition(engine::Vector3(data->GroundPos.x, height, data->GroundPos.z));
    GetTransform().SetEulerAngles(data->GroundEuler);
    GetTransform().SetLocalScale(data->GroundScale);
    SetCurrPropertyBlock();
    GetGameObject().SetActive(true);
}

void GroundUnit::SetCurrPropertyBlock() {
    if (!renderer_.Get()) renderer_ = GetComponent<engine::MeshRenderer>();
    if (!blockMade_) {
        block_ = engine::MaterialPropertyBlock();
        blockMade_ = true;
    }
    // Read back from the transform, so the scale must be set first. A scale of (4, 6) tiles 4 by
    // 6, or 2 by 3 for kind 1.
    const engine::Vector3 scale = GetTransform().LocalScale();
    float tx = scale.x, ty = scale.y;
    if (GroundIndex == 1) {
        tx *= 0.5f;
        ty *= 0.5f;
    }
    block_.SetVector("_BaseMap_ST", engine::Vector4(tx, ty, 0, 0));
    if (engine::MeshRenderer* r = renderer_.Get()) r->SetPropertyBlock(block_);
}

void GroundUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
