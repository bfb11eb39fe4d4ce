// Triangle mesh kept as data: vertices, Triangles (three indices each), and optional normals, texture
// coordinates and colours of the same count. Vertices can be replaced every frame without reallocating.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") {
        return std::make_shared<Mesh>(std::move(name));
    }

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // Copies into the existing storage; bounds are not recomputed (call RecalculateBounds).
    void SetVertices(std::span<const Vector3> v);
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<int>& Triangles() const { return triangles_; }
    // Rejected (logged, nothing changes) unless the count is a multiple of 3 and every index names a
    // vertex. Returns whether it was taken.
    bool SetTriangles(std::span<const int> t);

    // Each of these is empty or has one entry per vertex; another count is rejected and logged.
    const std::vector<Vector3>& Normals() const { return normals_; }
    bool SetNormals(std::span<const Vector3> n);
    const std::vector<Vector2>& Uv() const { return uv_; }
    bool SetUVs(std::span<const Vector2> uv);
    const std::vector<Color>& Colors() const { return colors_; }
    bool SetColors(std::span<const Color> c);

    Bounds GetBounds() const { return bounds_; }
    void SetBounds(Bounds b) { bounds_ = b; }
    void RecalculateBounds();
    // Area-weighted face normals summed per vertex.
    void RecalculateNormals();
    void Clear();

    // True when every triangle index names a vertex and the optional arrays match the vertex count
    // (the drawer skips an invalid mesh, since vertices may have been replaced by fewer).
    bool IsValid() const;
    // Bumped on every change, for the drawer's caches.
    uint64_t Version() const { return version_; }

private:
    std::string name_ = "Mesh";
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

} // namespace engine
