// Builds a graphic's mesh: Vertices (position in the graphic's local space, colour, texture
// coordinate) and triangles.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <vector>

namespace engine {

struct UIVertex {
    Vector3 Position;
    Color32 Color{255, 255, 255, 255};
    Vector2 Uv0;
};

struct UIMesh {
    std::vector<UIVertex> Vertices;
    std::vector<int> Indices; // three per triangle
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices_.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    // Indices out of range are dropped (and logged), so a faulty generator cannot crash the drawer.
    void AddTriangle(int a, int b, int c);
    // Four corners in order; two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);
    void FillMesh(UIMesh& mesh) const {
        mesh.Vertices = vertices_;
        mesh.Indices = indices_;
    }

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
