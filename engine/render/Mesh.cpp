/*
 * Guards the data of a triangle mesh as it comes in and derives bounds and normals from it.
 * Vertices go in first, because triangles and the per-vertex arrays are checked against the
 * current vertex count. Replacing the vertices later does not recheck the rest, which is why
 * IsValid exists.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Empty input is accepted and clears the array. A wrong count leaves the old contents in place.
template <typename T>
bool SetPerVertex(std::vector<T>& dst, std::span<const T> src, size_t vertexCount, const std::string& mesh,
                  const char* what) {
    if (!src.empty() && src.size() != vertexCount) {
        Log::Error("Mesh '{}': {} {} given for {} vertices", mesh, src.size(), what, vertexCount);
        return false;
    }
    dst.assign(src.begin(), src.end());
    return true;
}
} // namespace

void Mesh::SetVertices(std::span<const Vector3> v) {
    vertices_.assign(v.begin(), v.end());
    ++version_;
}

bool Mesh::SetTriangles(std::span<const int> t) {
    if (t.size() % 3 != 0) {
        Log::Error("Mesh '{}': {} triangle indices is not a multiple of 3", name_, t.size());
        return false;
    }
    // Every index is checked before anything is assigned, so a bad one halfway through leaves the
    // old triangles whole.
    for (int i : t) {
        if (i < 0 || i >= VertexCount()) {
            Log::Error("Mesh '{}': triangle index {} outside {} vertices", name_, i, VertexCount());
            return false;
        }
    }
    triangles_.assign(t.begin(), t.end());
    ++version_;
    return true;
}

bool Mesh::SetNormals(std::span<const Vector3> n) {
    const bool ok = SetPerVertex(normals_, n, vertices_.size(), name_, "normals");
    // Adds 1 when the data was taken and 0 when it was rejected, so a refused call does not
    // invalidate caches.
    version_ += ok;
    return ok;
}

bool Mesh::SetUVs(std::span<const Vector2> uv) {
    const bool ok = SetPerVertex(uv_, uv, vertices_.size(), name_, "texture coordinates");
    version_ += ok;
    return ok;
}

bool Mesh::SetColors(std::span<const Color> c) {
    const bool ok = SetPerVertex(colors_, c, vertices_.size(), name_, "colours");
    version_ += ok;
    return ok;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into the box of a mesh
    // that lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::Zero());
    if (IsValid()) {
        for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            // Clockwise front faces in a left-handed frame: Cross(b - a, c - a) points out of the front.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is left unnormalised because its length is twice the triangle's
            // area, which provides the weighting: a right triangle with legs 2 and 3 adds a vector
            // of length 6. Scaling to unit length has to wait until all faces are summed.
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    }
    for (auto& v : n)
        v.Normalize();
    normals_ = std::move(n);
    ++version_;
}

// The name stays, and the version goes on counting up instead of restarting, so a cache cannot
// mistake the emptied mesh for an earlier state.
void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = Bounds();
    ++version_;
}

bool Mesh::IsValid() const {
    const size_t n = vertices_.size();
    for (int i : triangles_)
        if (i < 0 || static_cast<size_t>(i) >= n) return false;
    return (normals_.empty() || normals_.size() == n) && (uv_.empty() || uv_.size() == n) &&
           (colors_.empty() || colors_.size() == n);
}

} // namespace engine
