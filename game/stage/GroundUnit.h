// A pooled floor tile of any size; its base texture repeats once per unit of scale (kind 1: once per
// two units), set through the renderer's property block.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class MeshRenderer;
}
struct GroundData;

class GroundUnit : public BaseBehaviour {
public:
    // The kind of ground, set on the template; 0 and 1 are the base ground, 1 twice as coarse.
    int GroundIndex = 0;

    // Places the piece on the ground plane (kinds above 1 lie 0.01 higher, so overlaps do not flicker)
    // and shows it. No record: nothing at all.
    void Init(const GroundData* data);
    // Tiling of the base texture from the piece's scale.
    void SetCurrPropertyBlock();
    void OnRelease();

    const engine::MaterialPropertyBlock& PropertyBlock() const { return block_; }

private:
    engine::Handle<engine::MeshRenderer> renderer_;
    engine::MaterialPropertyBlock block_;
    bool blockMade_ = false;
};
