/*
 * Generates vertices and indices for simple solids and flat shapes and turns them into meshes. The
 * box, cylinder, sphere, quad and disc go through a local Builder: points are added first,
 * triangles then refer to the returned indices, and Make hands the lists to a new mesh. The fan
 * skips the Builder and writes into a mesh given by the caller. One mesh per kind is kept for the
 * whole process and put on the objects created here.
 */
#include "engine/render/Primitives.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <vector>

namespace engine {

namespace {

// Collects one mesh. The lists v, n and uv run in parallel, so an index returned by Add is valid
// in all three; t holds such indices in groups of three.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 coord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(coord);
        return static_cast<int>(v.size()) - 1;
    }
    // Orders the triangle so that it faces along `facing`.
    void Tri(int a, int b, int c, Vector3 facing) {
        // Only the sign of the dot product counts, so callers may pass corners in either order
        // with a rough outward direction. Zero keeps the given order, so facing must not lie in
        // the triangle's plane.
        const Vector3 cross = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vector3::Dot(cross, facing) < 0.0f) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    std::shared_ptr<Mesh> Make(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
        mesh->SetNormals(n);
        mesh->SetUVs(uv);
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Point i of count on the unit circle, used by callers as x and z. With count 24, i = 6 is a
// quarter turn and gives about (0, 1); i = count lands on the start again, up to rounding.
Vector2 Around(int i, int count) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
    return {Mathf::Cos(a), Mathf::Sin(a)};
}

} // namespace

std::shared_ptr<Mesh> Primitives::Box(Vector3 size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const std::array<Vector3, 6> normals = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                                            Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
    // Each face gets four vertices of its own, 24 in all, because the faces meeting at a corner
    // need different normals.
    for (const Vector3& nrm : normals) {
        // Two axes spanning the face.
        const Vector3 u = Mathf::Abs(nrm.y) > 0.5f ? Vector3::Right() : Vector3::Up();
        const Vector3 w = Vector3::Cross(nrm, u);
        const Vector3 c = Vector3::Scale(nrm, h);
        int idx[4];
        for (int k = 0; k < 4; ++k) {
            const float su = (k & 1) ? 1.0f : -1.0f, sw = (k & 2) ? 1.0f : -1.0f;
            // Bit 0 of k picks the side along u, bit 1 the side along w. For size (2, 4, 6) the
            // right face is centred at (1, 0, 0) and k = 0 gives (1, -2, -3).
            const Vector3 p = c + Vector3::Scale(u * su + w * sw, h);
            idx[k] = b.Add(p, nrm, {(su + 1) * 0.5f, (sw + 1) * 0.5f});
        }
        b.Tri(idx[0], idx[1], idx[3], nrm);
        b.Tri(idx[0], idx[3], idx[2], nrm);
    }
    return b.Make("Cube");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    segments = Mathf::Max(segments, 3);
    Builder b;
    const float hy = height * 0.5f;
    // Side: a seam column repeated so texture coordinates wrap cleanly.
    for (int i = 0; i <= segments; ++i) {
        const Vector2 d = Around(i, segments);
        const Vector3 nrm(d.x, 0.0f, d.y);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add({d.x * radius, -hy, d.y * radius}, nrm, {u, 0.0f});
        b.Add({d.x * radius, hy, d.y * radius}, nrm, {u, 1.0f});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i owns vertices 2i (bottom) and 2i + 1 (top), so a and c are the bottoms of
        // neighbouring columns.
        const int a = 2 * i, c = 2 * i + 2;
        // Doubling the count gives the angle halfway between two columns: for i = 0 of 24
        // segments, 1/48 of a turn.
        const Vector2 mid = Around(2 * i + 1, 2 * segments);
        const Vector3 out(mid.x, 0.0f, mid.y);
        b.Tri(a, a + 1, c + 1, out);
        b.Tri(a, c + 1, c, out);
    }
    // The caps repeat the rim points because the wall's vertices carry sideways normals. The
    // modulo joins the last rim point to the first, so no seam column is needed.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 nrm(0.0f, side, 0.0f);
        const int centre = b.Add({0.0f, hy * side, 0.0f}, nrm, {0.5f, 0.5f});
        const int first = static_cast<int>(b.v.size());
        for (int i = 0; i < segments; ++i) {
            const Vector2 d = Around(i, segments);
            b.Add({d.x * radius, hy * side, d.y * radius}, nrm, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f});
        }
        for (int i = 0; i < segments; ++i)
            b.Tri(centre, first + i, first + (i + 1) % segments, nrm);
    }
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    segments = Mathf::Max(segments, 3);
    // With a single ring both rows would be poles and the tests below would drop every triangle.
    rings = Mathf::Max(rings, 2);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -Mathf::Cos(polar), ring = Mathf::Sin(polar);
        for (int s = 0; s <= segments; ++s) {
            const Vector2 d = Around(s, segments);
            const Vector3 nrm(d.x * ring, y, d.y * ring);
            b.Add(nrm * radius, nrm,
                  {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / rings});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = r * row + s, c = a + row;
            // The sphere is centred on the origin, so the mean of the four corners points
            // outwards.
            const Vector3 out = (b.v[a] + b.v[a + 1] + b.v[c] + b.v[c + 1]) * 0.25f;
            // At a pole a whole row meets in one point, so the triangle with two corners there has
            // no area and is left out. 24 segments and 12 rings give 528 triangles.
            if (r > 0) b.Tri(a, a + 1, c + 1, out);
            if (r < rings - 1) b.Tri(a, c + 1, c, out);
        }
    }
    return b.Make("Sphere");
}

std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
    Builder b;
    const float hx = width * 0.5f, hy = height * 0.5f;
    const Vector3 nrm = Vector3::Back();
    const int v0 = b.Add({-hx, -hy, 0}, nrm, {0, 0});
    const int v1 = b.Add({hx, -hy, 0}, nrm, {1, 0});
    const int v2 = b.Add({-hx, hy, 0}, nrm, {0, 1});
    const int v3 = b.Add({hx, hy, 0}, nrm, {1, 1});
    b.Tri(v0, v3, v1, nrm);
    b.Tri(v3, v0, v2, nrm);
    return b.Make("Quad");
}

std::shared_ptr<Mesh> Primitives::Disc(float radius, int segments) {
    segments = Mathf::Max(segments, 3);
    Builder b;
    const Vector3 nrm = Vector3::Up();
    const int centre = b.Add(Vector3::Zero(), nrm, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const Vector2 d = Around(i, segments);
        b.Add({d.x * radius, 0.0f, d.y * radius}, nrm, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f});
    }
    for (int i = 0; i < segments; ++i)
        b.Tri(centre, 1 + i, 1 + (i + 1) % segments, nrm);
    return b.Make("Disc");
}

void Primitives::FillFan(Mesh& mesh, std::span<const Vector3> rim) {
    std::vector<Vector3> verts;
    verts.reserve(rim.size() + 1);
    verts.push_back(Vector3::Zero());
    verts.insert(verts.end(), rim.begin(), rim.end());
    std::vector<int> tris;
    // A rim of 4 points gives (0, 2, 1), (0, 3, 2) and (0, 4, 3); fewer than two points give none.
    // The winding follows the rim's order, with no check against the normals.
    for (int k = 1; k + 1 < static_cast<int>(verts.size()); ++k)
        tris.insert(tris.end(), {0, k + 1, k});
    // The rim has been copied by now. Clearing first keeps indices of an earlier, longer rim from
    // meeting a shorter vertex list.
    mesh.Clear();
    mesh.SetVertices(verts);
    mesh.SetTriangles(tris);
    mesh.SetNormals(std::vector<Vector3>(verts.size(), Vector3::Up()));
    mesh.SetUVs(std::vector<Vector2>(verts.size(), Vector2::Zero()));
    mesh.RecalculateBounds();
}

std::shared_ptr<Mesh> Primitives::Fan(std::span<const Vector3> rim) {
    auto mesh = Mesh::Create("Fan");
    FillFan(*mesh, rim);
    return mesh;
}

std::shared_ptr<Mesh> Primitives::SharedMesh(PrimitiveType type) {
    // Built on the first call, in the order of PrimitiveType, whose value is the index; a new kind
    // must be added at the same place here and in Names below.
    static const std::array<std::shared_ptr<Mesh>, 5> meshes = {Box(), Cylinder(0.5f, 2.0f), Sphere(), Quad(),
                                                                Disc()};
    return meshes[static_cast<size_t>(type)];
}

GameObject* Primitives::CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    static constexpr const char* Names[] = {"Cube", "Cylinder", "Sphere", "Quad", "Disc"};
    if (name.empty()) name = Names[static_cast<size_t>(type)];
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<MeshFilter>()->SetSharedMesh(SharedMesh(type));
    // Unlike the mesh, the material is created for each object, so editing it leaves other
    // primitives alone.
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Default-Material"));
    return go;
}

} // namespace engine
