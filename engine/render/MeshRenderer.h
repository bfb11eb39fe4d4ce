// Draws the mesh of the MeshFilter on the same object with its materials.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh of the filter on the same object, or nullptr.
    std::shared_ptr<Mesh> DrawnMesh() const;
    // The mesh's bounds carried into world space (the box around its eight transformed corners).
    Bounds GetBounds() const override;
};

} // namespace engine
