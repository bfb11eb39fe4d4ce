#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = Mesh::Create(gameObject().name() + " Mesh");
        owned_ = true;
    } else if (!owned_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->SetName(mesh_->name() + " Instance");
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

std::shared_ptr<Mesh> MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const auto mesh = drawnMesh();
    if (!mesh) return Renderer::bounds();
    const Bounds local = mesh->bounds();
    const Matrix4x4& m = transform().localToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(local.center), Vector3::Zero());
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(i & 1 ? local.Max().x : local.Min().x, i & 2 ? local.Max().y : local.Min().y,
                             i & 4 ? local.Max().z : local.Min().z);
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

} // namespace engine
