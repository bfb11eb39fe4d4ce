/*
 * Gives a filter a mesh of its own on demand, and computes a renderer's world bounds from
 * whichever mesh the filter holds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
    if (!mesh_) {
        mesh_ = Mesh::Create(GetGameObject().Name() + " Mesh");
        owned_ = true;
    } else if (!owned_) {
        // The copy replaces the filter's pointer, so SharedMesh and DrawnMesh return it from now
        // on, while other holders keep the old mesh.
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->SetName(mesh_->Name() + " Instance");
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
    const auto mesh = DrawnMesh();
    if (!mesh) return Renderer::GetBounds();
    const Bounds local = mesh->GetBounds();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(local.Center), Vector3::Zero());
    // The three low bits of i pick max or min per axis: i = 5 (binary 101) takes max x, min y, max
    // z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(i & 1 ? local.Max().x : local.Min().x, i & 2 ? local.Max().y : local.Min().y,
                             i & 4 ? local.Max().z : local.Min().z);
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

} // namespace engine
