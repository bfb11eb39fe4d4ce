// Meshes built in code for templates: box, cylinder, sphere, quad, disc and the fan used by vision
// cones. Centred on the origin; front faces wind clockwise seen from their normal's side.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

class GameObject;
class Transform;

enum class PrimitiveType { Cube, Cylinder, Sphere, Quad, Disc };

struct Primitives {
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
    // Upright along y, height from -height/2 to +height/2, with caps. Segments at least 3.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Segments around at least 3, rings from pole to pole at least 2.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
    // In the x-y plane facing -z (towards a camera behind it).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // Flat in the x-z plane facing up. Segments at least 3.
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 32);
    // Apex at the origin (vertex 0) and the rim points as vertices 1..n, Triangles (0, k+1, k) for
    // k = 1..n-1, normals up and texture coordinates zero. The rim is expected to sweep from +x
    // through +z, so the fan faces up.
    static std::shared_ptr<Mesh> Fan(std::span<const Vector3> rim);
    // Fills an existing mesh with the fan (reusing its storage).
    static void FillFan(Mesh& mesh, std::span<const Vector3> rim);

    // The shared mesh of each kind at unit size (made once per process; never edit it: copy first).
    static std::shared_ptr<Mesh> SharedMesh(PrimitiveType type);
    // An object with a MeshFilter holding the shared mesh and a MeshRenderer with a new material.
    static GameObject* CreatePrimitive(PrimitiveType type, std::string name = "",
                                       Transform* parent = nullptr);
};

} // namespace engine
