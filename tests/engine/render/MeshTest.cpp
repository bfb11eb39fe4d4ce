/*
 * Checks the geometry of the built-in shapes and the rules Mesh applies to its arrays. A shared
 * helper compares each triangle's winding with its vertex normals, and the fan is also rebuilt in
 * place to show that its triangles survive new vertices.
 */
#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Every triangle faces the way its vertices' normals point.
void ExpectConsistentWinding(const Mesh& m, const char* name) {
    // A failed assertion leaves only this helper, so the lookups below never run on an invalid
    // mesh while the caller goes on to its other checks.
    ASSERT_TRUE(m.IsValid()) << name;
    const auto& v = m.Vertices();
    const auto& n = m.Normals();
    const auto& t = m.Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // Slivers with almost no area have no dependable facing and are skipped.
        if (face.SqrMagnitude() < 1e-12f) continue;
        // Summing the three normals judges the triangle against its average direction, which suits
        // curved surfaces where each corner points a little differently.
        EXPECT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f)
            << name << " triangle " << i / 3;
    }
}

} // namespace

TEST(Primitives, MeshesAreValidWithOutwardFacesAndUnitBounds) {
    struct Case {
        const char* Name;
        std::shared_ptr<Mesh> M;
        Vector3 Size;
    };
    for (const Case& c :
         {Case{"box", Primitives::Box(), {1, 1, 1}}, Case{"cylinder", Primitives::Cylinder(), {1, 2, 1}},
          Case{"sphere", Primitives::Sphere(), {1, 1, 1}}, Case{"quad", Primitives::Quad(), {1, 1, 0}},
          Case{"disc", Primitives::Disc(), {1, 0, 1}}}) {
        ExpectConsistentWinding(*c.M, c.Name);
        EXPECT_TRUE(Vector3::Approximately(c.M->GetBounds().Size(), c.Size, 1e-4f)) << c.Name;
        EXPECT_EQ(c.M->Uv().size(), c.M->Vertices().size()) << c.Name;
    }
    // Six faces with four corners each: corners are not shared, so every face can have flat
    // normals.
    EXPECT_EQ(Primitives::Box()->VertexCount(), 24);
    EXPECT_EQ(Primitives::Quad()->Normals()[0], Vector3::Back());
}

TEST(Primitives, FanLaysOutTheRimAroundTheApex) {
    // A 60 degree cone of length 5, rays from the right through straight ahead.
    std::vector<Vector3> rim;
    // Whole degrees add up exactly in a float, so the loop reaches 30 and yields 61 points.
    for (float b = -30.0f; b <= 30.0f; b += 1.0f) {
        // Adding 90 turns straight ahead into +z. The first ray, -30, becomes 60 degrees and lands
        // at x = 2.5, on the right.
        const float a = (b + 90.0f) * Mathf::Deg2Rad;
        rim.emplace_back(std::cos(a) * 5.0f, 0.0f, std::sin(a) * 5.0f);
    }
    auto fan = Primitives::Fan(rim);
    // 61 rim points plus the apex make 62 vertices, and each pair of neighbouring rim points makes
    // one triangle, 60 in all.
    ASSERT_EQ(fan->VertexCount(), 62);
    EXPECT_EQ(fan->Vertices()[0], Vector3::Zero());
    const auto& t = fan->Triangles();
    ASSERT_EQ(t.size(), 60u * 3);
    // Each triangle runs apex, next, current, which makes the fan face up. The last one starts at
    // index 59 * 3 = 177.
    EXPECT_EQ((std::vector<int>{t[0], t[1], t[2]}), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ((std::vector<int>{t[177], t[178], t[179]}), (std::vector<int>{0, 61, 60}));
    ExpectConsistentWinding(*fan, "fan");
    EXPECT_EQ(fan->Uv()[5], Vector2::Zero());

    // Per-frame rebuild: only vertices change, same count; the triangles stay valid.
    std::vector<Vector3> shorter(fan->Vertices());
    for (auto& v : shorter)
        v *= 0.4f;
    fan->SetVertices(shorter);
    fan->RecalculateBounds();
    EXPECT_TRUE(fan->IsValid());
    // The ray straight ahead reached z = 5, and 5 * 0.4 = 2.
    EXPECT_NEAR(fan->GetBounds().Max().z, 2.0f, 1e-4f);
}

TEST(Mesh, RejectsIndicesAndArraysThatDoNotFit) {
    LogCapture log;
    Mesh m("m");
    m.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // Three vertices allow indices 0 to 2, so 3 is refused. The next call fails because two
    // indices make no whole triangle, and two normals do not match three vertices; that makes the
    // three errors.
    EXPECT_FALSE(m.SetTriangles(std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles(std::vector<int>{0, 1}));
    EXPECT_TRUE(m.SetTriangles(std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(m.SetNormals(std::vector<Vector3>(2)));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    m.RecalculateNormals();
    EXPECT_EQ(m.Normals()[0], Vector3::Up());
    // Vertices replaced by fewer than the triangles use: the mesh reads invalid for the drawer.
    m.SetVertices(std::vector<Vector3>{{0, 0, 0}});
    EXPECT_FALSE(m.IsValid());
}
