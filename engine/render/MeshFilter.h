// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    // The assigned mesh, never copied (templates share theirs).
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = false;
    }
    // This filter's own mesh: an empty one is made when there is none, and a shared one is copied on
    // first access, so editing it never changes other objects.
    const std::shared_ptr<Mesh>& GetMesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = mesh_ != nullptr;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

} // namespace engine
