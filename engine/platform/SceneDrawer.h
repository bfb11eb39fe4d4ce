// Draws the world as one camera sees it: meshes as flat-shaded triangles, line renderers as
// camera-facing strips and particles as dots, sorted back to front (painter's order by view depth)
// and sent to SDL's software renderer. Painter's order cannot tell a large floor tile from a thin
// overlay lying on it, so a top-down scene is drawn in three layers: the opaque ground (everything
// not rising above the lowest see-through surface facing up), then those see-through surfaces on
// the ground (vision cones, decals), then everything else by depth.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Camera;
class DrawTarget;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class TextureCache;

// How one camera maps world points to the frame's pixels (SDL's y grows downwards).
struct ViewProjection {
    Matrix4x4 WorldToCamera;
    bool Orthographic = false;
    float HalfX = 1, halfY = 1; // at distance 1 (perspective) or of the box (orthographic)
    Rect PixelRect;
    float ScreenHeight = 0;
    float NearPlane = 0.3f, farPlane = 1000.0f;
    Vector3 position, Forward;

    static ViewProjection Of(const Camera& camera, int screenHeight);
    // False when the point lies in front of the near plane or beyond the far one.
    bool Project(Vector3 world, SDL_FPoint& pixel, float& depth) const;
    // A point already in camera space, at or past the near plane; false when it cannot be shown.
    bool ProjectCameraPoint(Vector3 camera, SDL_FPoint& pixel) const;
    // Pixels per world unit at that depth.
    float PixelsPerUnit(float depth) const;
};

// What a frame draws, gathered once per frame from the active objects.
struct SceneContents {
    std::vector<MeshRenderer*> Meshes;
    std::vector<LineRenderer*> Lines;
    std::vector<ParticleSystem*> Particles;
    std::vector<Light*> Lights;
    void Clear() {
        Meshes.clear();
        Lines.clear();
        Particles.clear();
        Lights.clear();
    }
};

class SceneDrawer {
public:
    // Draws the contents the camera shows (its culling mask and view) within its pixel rect into the
    // target; untextured triangles through its filler when it has one. The ground, then every
    // `SubmitVertices` vertices, are handed over to be filled while the rest is sent.
    void Draw(DrawTarget& target, const Camera& camera, const SceneContents& contents);
    // Triangles sent in the last Draw.
    size_t LastTriangleCount() const { return tris_.size(); }

private:
    struct Tri {
        float Depth;
        int Pass;  // see Draw: ground, overlays on the ground, the rest
        int Order; // render queue and sorting order of transparent surfaces
        bool Transparent;
        bool FacesUp;
        float MinY, MaxY;
        uint32_t Sequence;
        SDL_Texture* Texture;
        SDL_Vertex V[3];
    };
    struct SortKey {
        int Pass, Order;
        float Depth;
        uint32_t Sequence; // the triangle's index
    };
    struct LightTerm {
        Color Ambient;
        Vector3 KeyDirection; // towards the light
        Color KeyColor;
        struct Point {
            Vector3 Position;
            Color Tint;
            float Range;
        };
        std::vector<Point> Points;
    };

    static constexpr size_t SubmitVertices = 1000;

    void AddMesh(const MeshRenderer& r, TextureCache& textures);
    void AddLine(const LineRenderer& l);
    void AddParticles(const ParticleSystem& p);
    void AddTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const SDL_FPoint* uvs,
                     SDL_Texture* tex, bool transparent, int order, bool facesUp = false);
    // The same with the corners already in camera space; minY and maxY are the world heights.
    void AddCameraTriangle(const Vector3 (&camera)[3], float minY, float maxY, const Color (&colors)[3],
                           const SDL_FPoint* uvs, SDL_Texture* tex, bool transparent, int order,
                           bool facesUp);
    void AssignPasses();
    Color Shade(Color base, Vector3 normal, Vector3 centre) const;

    ViewProjection view_;
    LightTerm light_;
    std::vector<Tri> tris_;
    std::vector<SortKey> keys_;
    std::vector<SDL_Vertex> batch_;
    std::vector<Vector3> worldVerts_, cameraVerts_;
    uint32_t sequence_ = 0;
};

} // namespace engine
