/*
 * Appends vertices and index triples to two growing lists; a triangle is accepted only if its
 * vertices already exist, so add the vertices first.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Log.h"

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = CurrentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        Log::Error("UI triangle ({}, {}, {}) refers past {} vertices", a, b, c, n);
        return;
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the corners go in: with 6 vertices present, the triangles become (6, 7, 8) and
    // (8, 9, 6).
    const int start = CurrentVertCount();
    for (const auto& v : quad)
        vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// An index out of range leaves `v` as the caller passed it.
void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    if (index >= 0 && index < CurrentVertCount()) v = vertices_[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    if (index >= 0 && index < CurrentVertCount()) vertices_[static_cast<size_t>(index)] = v;
}

} // namespace engine
