/*
 * Draws one camera's view without a depth buffer: every surface becomes screen triangles, which
 * are sorted and painted over each other. Draw first resets the shared frame state (view_, light_,
 * tris_, sequence_), since the Add methods read the first two and fill the others. Meshes, lines
 * and particles all end in AddCameraTriangle, which cuts, projects and stores each triangle.
 * AssignPasses then needs the complete list, because the ground height is a minimum over all of
 * it. Last, the sorted triangles go to the software filler or to SDL in runs that share texture
 * and blending.
 */
#include "engine/platform/SceneDrawer.h"

#include "engine/platform/DrawTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Queues from this one up are drawn after every opaque surface, back to front.
constexpr int TransparentQueue = 2450;
// Light from above when the scene has no directional light: a little from the right and the front,
// so tops are bright and the sides facing the viewer a little darker than the others.
const Vector3 DefaultKeyDirection = Vector3(0.3f, 1.0f, -0.5f).Normalized();
constexpr float DefaultKeyStrength = 0.8f;
// A dot is a fan of DotSides - 2 triangles, so 6 sides cost 4 triangles for each particle.
constexpr int DotSides = 6;
// Ground and overlay layers (world units; see the header).
constexpr float GroundTolerance = 0.005f;
// How far above the ground height an upward-facing transparent triangle may reach and still be
// painted as an overlay.
constexpr float OverlayThickness = 0.25f;
// Compared with the y of a unit normal: 0.9 accepts faces tilted up to about 26 degrees from
// level.
constexpr float FacesUpCosine = 0.9f;
// Triangles are cut at this many half-views beside the centre (a margin so that edges at the
// frame's border never show the cut).
constexpr float SideMargin = 1.5f;

// Lighting can push a channel above 1 (Shade allows a factor of 1.5), so the channels are clamped
// before they become bytes.
SDL_Color ToSdl(Color c) {
    const Color32 b = Color(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                            std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f))
                          .ToBytes();
    return SDL_Color{b.r, b.g, b.b, b.a};
}

// Decides by shader name: "Unlit" may stand anywhere, while the other three must be prefixes
// (rfind at position 0). A mesh without a material is lit.
bool IsUnlit(const Material* m) {
    if (!m) return false;
    const std::string& s = m->Shader();
    return s.find("Unlit") != std::string::npos || s.rfind("UI/", 0) == 0 || s.rfind("Sprites/", 0) == 0 ||
           s.rfind("Particles/", 0) == 0;
}

} // namespace

// halfY is half the view's height in world units for an orthographic camera, but its half height
// at depth 1 for a perspective one. A 60 degree field of view gives tan(30) = 0.577, so at depth
// 10 the view reaches 5.77 units up and down.
ViewProjection ViewProjection::Of(const Camera& camera, int screenHeight) {
    ViewProjection v;
    v.WorldToCamera = camera.WorldToCameraMatrix();
    v.Orthographic = camera.Orthographic();
    const float aspect = camera.Aspect();
    v.halfY = v.Orthographic ? camera.OrthographicSize()
                             : std::tan(camera.FieldOfView() * 0.5f * 3.14159265358979f / 180.0f);
    v.HalfX = v.halfY * aspect;
    v.PixelRect = camera.PixelRect();
    v.ScreenHeight = static_cast<float>(screenHeight);
    v.NearPlane = camera.NearClipPlane();
    v.farPlane = camera.FarClipPlane();
    v.position = camera.GetTransform().Position();
    v.Forward = camera.GetTransform().Forward();
    return v;
}

// The depth is written even when the point is refused; the pixel is set only on success.
bool ViewProjection::Project(Vector3 world, SDL_FPoint& pixel, float& depth) const {
    const Vector3 c = WorldToCamera.MultiplyPoint3x4(world);
    depth = c.z;
    if (c.z < NearPlane || c.z > farPlane) return false;
    return ProjectCameraPoint(c, pixel);
}

// Does no near or far test. In perspective a negative depth would give a mirrored position, so
// callers must have dealt with points behind the camera first.
bool ViewProjection::ProjectCameraPoint(Vector3 c, SDL_FPoint& pixel) const {
    const float sx = Orthographic ? HalfX : HalfX * c.z;
    const float sy = Orthographic ? halfY : halfY * c.z;
    if (sx == 0.0f || sy == 0.0f) return false;
    const float vx = 0.5f + 0.5f * c.x / sx;
    const float vy = 0.5f + 0.5f * c.y / sy;
    pixel.x = PixelRect.x + vx * PixelRect.Width;
    // PixelRect counts y from the bottom and SDL from the top. With a screen and rect 1280 high,
    // vy = 0.75 lands at 1280 - 960 = 320.
    pixel.y = ScreenHeight - (PixelRect.y + vy * PixelRect.Height);
    return true;
}

// An orthographic half height of 5 in a rect 1280 pixels high gives 1280 / 10 = 128 at any depth.
// In perspective the depth is held at 1e-4 or more, so a point at or behind the camera cannot
// divide by zero.
float ViewProjection::PixelsPerUnit(float depth) const {
    const float h = Orthographic ? 2.0f * halfY : 2.0f * halfY * std::max(depth, 1e-4f);
    return h > 0 ? PixelRect.Height / h : 0.0f;
}

void SceneDrawer::Draw(DrawTarget& target, const Camera& camera, const SceneContents& contents) {
    SDL_Renderer* renderer = target.GetRenderer();
    TextureCache& textures = target.Textures();
    SoftwareTriangleFiller* filler = target.Filler();
    view_ = ViewProjection::Of(camera, target.Height());
    tris_.clear();
    sequence_ = 0;

    const RenderSettings& settings = RenderSettings::Instance();
    light_.Ambient = settings.AmbientLight() * settings.AmbientIntensity();
    light_.KeyDirection = DefaultKeyDirection;
    light_.KeyColor = Color::White() * DefaultKeyStrength;
    light_.Points.clear();
    bool haveKey = false;
    for (const Light* l : contents.Lights) {
        if (!l->IsActiveAndEnabled() || !camera.ShowsLayer(l->GetGameObject().Layer())) continue;
        if (l->GetType() == LightType::Directional) {
            // The first usable directional light replaces the default key light; later ones are
            // ignored rather than added up.
            if (haveKey) continue;
            haveKey = true;
            // Shade expects the direction from the surface towards the light, the reverse of the
            // way the light points.
            light_.KeyDirection = (l->GetTransform().Forward() * -1.0f).Normalized();
            light_.KeyColor = l->GetColor() * l->Intensity();
        } else if (l->Range() > 0) {
            light_.Points.push_back({l->GetTransform().Position(), l->GetColor() * l->Intensity(), l->Range()});
        }
    }

    // Only meshes are tested against the view by their bounds; lines and particles rely on the
    // cutting and rect tests in AddCameraTriangle.
    for (const MeshRenderer* r : contents.Meshes)
        if (r->IsVisibleToDraw() && camera.ShowsLayer(r->GetGameObject().Layer()) &&
            camera.IsInView(r->GetBounds()))
            AddMesh(*r, textures);
    for (const LineRenderer* l : contents.Lines)
        if (l->IsVisibleToDraw() && camera.ShowsLayer(l->GetGameObject().Layer())) AddLine(*l);
    for (const ParticleSystem* p : contents.Particles)
        if (p->IsActiveAndEnabled() && camera.ShowsLayer(p->GetGameObject().Layer())) AddParticles(*p);

    AssignPasses();
    // Small keys sort faster than whole triangles; the sequence makes the order total, so it is the same.
    keys_.resize(tris_.size());
    for (size_t i = 0; i < tris_.size(); ++i)
        keys_[i] = {tris_[i].Pass, tris_[i].Order, tris_[i].Depth, tris_[i].Sequence};
    // Far triangles come first within a pass and order, so nearer ones cover them. Equal depths
    // keep the order in which they were added, which keeps coplanar surfaces from flickering
    // between frames.
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.Pass != b.Pass) return a.Pass < b.Pass;
        if (a.Order != b.Order) return a.Order < b.Order;
        if (a.Depth != b.Depth) return a.Depth > b.Depth;
        return a.Sequence < b.Sequence;
    });

    const Rect r = view_.PixelRect;
    const SDL_Rect clip{static_cast<int>(std::lround(r.x)),
                        static_cast<int>(std::lround(view_.ScreenHeight - r.y - r.Height)),
                        static_cast<int>(std::lround(r.Width)), static_cast<int>(std::lround(r.Height))};
    SDL_RenderSetClipRect(renderer, &clip);
    // Opaque runs are filled without blending: the software filler is much faster so.
    const auto tri = [&](size_t i) -> const Tri& { return tris_[keys_[i].Sequence]; };
    size_t unsubmitted = 0;
    for (size_t i = 0; i < keys_.size();) {
        SDL_Texture* tex = tri(i).Texture;
        // Textured triangles blend even when their vertex colours are opaque, so that the
        // texture's own alpha counts.
        const bool blend = tri(i).Transparent || tex;
        // Taken from the run's first triangle. The loop below does not compare passes, so a run
        // may start in the ground and continue into later passes.
        const bool ground = tri(i).Pass < 2;
        batch_.clear();
        // Only neighbours in sorted order are joined, which keeps the painting order intact. The
        // first triangle matches itself, so each run takes at least one and the outer loop ends.
        for (; i < keys_.size() && tri(i).Texture == tex && (tri(i).Transparent || tex) == blend; ++i)
            batch_.insert(batch_.end(), std::begin(tri(i).V), std::end(tri(i).V));
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (filler && !tex)
            filler->Fill(batch_.data(), static_cast<int>(batch_.size()));
        else
            SDL_RenderGeometry(renderer, tex, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        // The ground covers most pixels: filling it, and each part after, overlaps sending the rest.
        unsubmitted += batch_.size();
        if (ground || unsubmitted >= SubmitVertices) {
            target.Submit();
            unsubmitted = 0;
        }
    }
    // Leaves the renderer blending and unclipped whatever the last run used, so later drawing is
    // not confined to this camera's rect.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Splits the list into solid ground (0), flat overlays on it (1) and the rest (2). If the lowest
// upward-facing transparent triangle starts at y = 0.02, the ground top is 0.025: a floor at 0
// gets pass 0, an overlay reaching no higher than 0.275 gets pass 1, and a triangle of a box
// reaching y = 1 gets pass 2. With no such triangle the top stays infinite, so all opaque
// triangles get pass 0 and are painted before the transparent ones.
void SceneDrawer::AssignPasses() {
    float groundTop = std::numeric_limits<float>::infinity();
    for (const Tri& t : tris_)
        if (t.Transparent && t.FacesUp) groundTop = std::min(groundTop, t.MinY);
    groundTop += GroundTolerance;
    for (Tri& t : tris_) {
        if (!t.Transparent && t.MaxY <= groundTop)
            t.Pass = 0;
        else if (t.Transparent && t.FacesUp && t.MaxY <= groundTop + OverlayThickness)
            t.Pass = 1;
        else
            t.Pass = 2;
        // Queue and sorting order count only among overlays, which lie too close together for
        // depth to decide. Elsewhere depth alone sets the order.
        if (t.Pass != 1) t.Order = 0;
    }
}

// Expects a unit normal. The base alpha passes through unchanged, as light affects only the
// colour.
Color SceneDrawer::Shade(Color base, Vector3 n, Vector3 centre) const {
    const float key = std::max(0.0f, Vector3::Dot(n, light_.KeyDirection));
    Color light = light_.Ambient + light_.KeyColor * key;
    for (const auto& p : light_.Points) {
        const Vector3 d = p.Position - centre;
        const float dist = d.Magnitude();
        if (dist >= p.Range) continue;
        // Squared falloff: at half the range a point light gives 0.5 * 0.5 = 0.25 of its tint, and
        // it reaches zero smoothly at the range.
        const float fall = 1.0f - dist / p.Range;
        // The floor of 0.25 lets a light beside or behind a face still tint it a little. A light
        // sitting on the centre has no direction, so it counts as fully facing instead of dividing
        // by zero.
        const float facing = dist > 1e-4f ? std::max(0.25f, Vector3::Dot(n, d / dist)) : 1.0f;
        light = light + p.Tint * (fall * fall * facing);
    }
    // The cap keeps stacked lights from washing out a colour: a base channel of 0.5 ends at 0.75
    // at most.
    return Color(base.r * std::min(light.r, 1.5f), base.g * std::min(light.g, 1.5f),
                 base.b * std::min(light.b, 1.5f), base.a);
}

// Entry for corners given in world space, used by lines and particles. The world heights are taken
// here because AssignPasses compares them and camera space no longer holds them.
void SceneDrawer::AddTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const SDL_FPoint* uvs,
                              SDL_Texture* tex, bool transparent, int order, bool facesUp) {
    const Vector3 camera[3] = {view_.WorldToCamera.MultiplyPoint3x4(world[0]),
                               view_.WorldToCamera.MultiplyPoint3x4(world[1]),
                               view_.WorldToCamera.MultiplyPoint3x4(world[2])};
    AddCameraTriangle(camera, std::min({world[0].y, world[1].y, world[2].y}),
                      std::max({world[0].y, world[1].y, world[2].y}), colors, uvs, tex, transparent, order,
                      facesUp);
}

// Stores between zero and seven triangles for the one given. minY and maxY stay those of the whole
// triangle, so every piece of a cut floor lands in the same pass.
void SceneDrawer::AddCameraTriangle(const Vector3 (&camera)[3], float minY, float maxY,
                                    const Color (&colors)[3], const SDL_FPoint* uvs, SDL_Texture* tex,
                                    bool transparent, int order, bool facesUp) {
    Tri t;
    t.MinY = minY;
    t.MaxY = maxY;
    t.Transparent = transparent;
    t.FacesUp = facesUp;
    t.Pass = 2;
    t.Order = order;
    t.Texture = tex;

    // Cut the triangle to the view volume (its sides with a margin): a floor reaching behind the
    // camera still shows in front of it, and no corner lands so far off screen that the software
    // filler's arithmetic overflows. Each plane adds at most one corner.
    struct Corner {
        Vector3 C; // camera space
        Color Col;
        SDL_FPoint Uv;
    };
    // Three corners plus one for each of the six planes. Another plane needs a larger value here.
    constexpr int MaxCorners = 9;
    Corner poly[MaxCorners], cut[MaxCorners];
    int n = 3;
    for (int k = 0; k < 3; ++k)
        poly[k] = {camera[k], colors[k], uvs ? uvs[k] : SDL_FPoint{0, 0}};
    // The pieces of a cut triangle sort as the whole one did.
    t.Depth = (poly[0].C.z + poly[1].C.z + poly[2].C.z) / 3.0f;
    // Keeps the part where inside(corner) >= 0; inside must be linear in the corner's position.
    const auto clip = [&](auto inside) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Corner& a = poly[i];
            const Corner& b = poly[(i + 1) % n];
            const float da = inside(a.C), db = inside(b.C);
            if (da >= 0) cut[m++] = a;
            // The edge crosses the plane, so da and db differ and the division is sound. With da =
            // 1 and db = -3, f is 0.25: the new corner lies a quarter of the way from a to b, with
            // colour and texture position blended alike.
            if ((da >= 0) != (db >= 0)) {
                const float f = da / (da - db);
                cut[m++] = {a.C + (b.C - a.C) * f,
                            Color::LerpUnclamped(a.Col, b.Col, f),
                            {a.Uv.x + (b.Uv.x - a.Uv.x) * f, a.Uv.y + (b.Uv.y - a.Uv.y) * f}};
            }
        }
        std::copy(cut, cut + m, poly);
        n = m;
    };
    const float nearZ = view_.NearPlane, farZ = view_.farPlane;
    const float gx = view_.HalfX * SideMargin, gy = view_.halfY * SideMargin;
    const auto within = [&](Vector3 c) {
        const float sx = view_.Orthographic ? gx : gx * c.z, sy = view_.Orthographic ? gy : gy * c.z;
        return c.z >= nearZ && c.z <= farZ && std::fabs(c.x) <= sx && std::fabs(c.y) <= sy;
    };
    // The volume is convex, so a triangle with all three corners inside lies wholly inside and
    // skips the six cuts.
    if (!within(poly[0].C) || !within(poly[1].C) || !within(poly[2].C)) {
        // The near cut removes what lies behind the camera, which would otherwise be projected
        // mirrored.
        clip([nearZ](Vector3 c) { return c.z - nearZ; });
        clip([farZ](Vector3 c) { return farZ - c.z; });
        // The side planes are fixed for an orthographic view but widen with depth in perspective.
        // With HalfX = 0.5, gx is 0.75, so at depth 10 the cut is at x = 7.5 while the visible
        // edge is at 5.
        if (view_.Orthographic) {
            clip([gx](Vector3 c) { return gx - c.x; });
            clip([gx](Vector3 c) { return gx + c.x; });
            clip([gy](Vector3 c) { return gy - c.y; });
            clip([gy](Vector3 c) { return gy + c.y; });
        } else {
            clip([gx](Vector3 c) { return gx * c.z - c.x; });
            clip([gx](Vector3 c) { return gx * c.z + c.x; });
            clip([gy](Vector3 c) { return gy * c.z - c.y; });
            clip([gy](Vector3 c) { return gy * c.z + c.y; });
        }
    }

    SDL_Vertex projected[MaxCorners];
    // Opaque triangles always count as seen. Transparent ones need a corner whose alpha is above
    // zero after conversion to a byte.
    bool seen = !transparent;
    for (int k = 0; k < n; ++k) {
        if (!view_.ProjectCameraPoint(poly[k].C, projected[k].position)) return;
        // Most corners share their neighbour's colour: convert it once.
        const Color& c = poly[k].Col;
        const Color* prev = k > 0 ? &poly[k - 1].Col : nullptr;
        projected[k].color = prev && c.r == prev->r && c.g == prev->g && c.b == prev->b && c.a == prev->a
                                 ? projected[k - 1].color
                                 : ToSdl(c);
        projected[k].tex_coord = poly[k].Uv;
        seen = seen || projected[k].color.a > 0;
    }
    // Blending a wholly transparent triangle changes no pixel.
    if (!seen) return;
    const Rect& r = view_.PixelRect;
    const float top = view_.ScreenHeight - r.y - r.Height, bottom = view_.ScreenHeight - r.y;
    // The cut polygon is convex, so a fan from corner 0 covers it: five corners give (0,1,2),
    // (0,2,3) and (0,3,4). Fewer than three corners, as when everything was cut away, give
    // nothing.
    for (int k = 1; k + 1 < n; ++k) {
        t.V[0] = projected[0];
        t.V[1] = projected[k];
        t.V[2] = projected[k + 1];
        // Wholly outside the camera's rect: nothing to draw.
        auto allBeyond = [&](auto pred) { return pred(t.V[0]) && pred(t.V[1]) && pred(t.V[2]); };
        if (allBeyond([&](const SDL_Vertex& v) { return v.position.x < r.x; }) ||
            allBeyond([&](const SDL_Vertex& v) { return v.position.x > r.x + r.Width; }) ||
            allBeyond([&](const SDL_Vertex& v) { return v.position.y < top; }) ||
            allBeyond([&](const SDL_Vertex& v) { return v.position.y > bottom; }))
            continue;
        // The number equals the triangle's index in tris_, and Draw uses it to find the triangle
        // from its sort key. It must therefore advance only together with the push below.
        t.Sequence = sequence_++;
        tris_.push_back(t);
    }
}

// Shades each face with one colour taken at its centre, then hands over corners already in camera
// space. Scratch arrays hold the moved corners and are overwritten by the next mesh.
void SceneDrawer::AddMesh(const MeshRenderer& r, TextureCache& textures) {
    const std::shared_ptr<Mesh> mesh = r.DrawnMesh();
    if (!mesh || !mesh->IsValid() || mesh->Triangles().empty()) return;
    const Material* material = r.SharedMaterial().get();
    const Color base = r.ResolveColor("_Color", 0, Color::White());
    // A texture in the renderer's property block takes precedence over the material's.
    std::shared_ptr<Texture2D> image = r.PropertyBlock().FindTexture("_MainTex");
    if (!image && material) image = material->MainTexture();
    SDL_Texture* tex = textures.Get(image);
    const Vector4 st = r.ResolveVector("_MainTex_ST", 0, Vector4(1, 1, 0, 0));
    const int queue = material ? material->RenderQueue() : Material::DefaultRenderQueue;
    const bool unlit = IsUnlit(material);
    const bool hasColors = !mesh->Colors().empty();
    // Without texture coordinates the texture is dropped and the mesh is drawn in its colours
    // alone.
    const bool hasUv = tex && !mesh->Uv().empty();
    const bool transparentByColor = base.a < 0.999f;

    const Matrix4x4& m = r.GetTransform().LocalToWorldMatrix();
    // Each corner is moved into the world and the camera once, however many triangles share it.
    const auto& verts = mesh->Vertices();
    worldVerts_.resize(verts.size());
    cameraVerts_.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        worldVerts_[i] = m.MultiplyPoint3x4(verts[i]);
        cameraVerts_[i] = view_.WorldToCamera.MultiplyPoint3x4(worldVerts_[i]);
    }
    const Vector3 backwards = view_.Forward * -1.0f;

    const auto& tri = mesh->Triangles();
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        const int ia = tri[i], ib = tri[i + 1], ic = tri[i + 2];
        const Vector3& a = worldVerts_[ia];
        const Vector3& b = worldVerts_[ib];
        const Vector3& d = worldVerts_[ic];
        // Front faces wind clockwise seen from the front: the cross product points at the viewer.
        Vector3 n = Vector3::Cross(b - a, d - a);
        const float len = n.Magnitude();
        // A face without area has no normal; skipping it avoids dividing by zero.
        if (len <= 1e-12f) continue;
        n = n / len;
        // Orthographic rays are parallel, so one direction serves all faces. In perspective any
        // point of the face gives the same sign, so corner a is enough. Edge-on faces are dropped
        // along with those turned away.
        const Vector3 toViewer = view_.Orthographic ? backwards : view_.position - a;
        if (Vector3::Dot(n, toViewer) <= 0) continue;
        const Vector3 centre = (a + b + d) / 3.0f;
        const Color shaded = unlit ? base : Shade(base, n, centre);
        Color c[3] = {shaded, shaded, shaded};
        // Base alpha, render queue or a single see-through corner is enough to make the whole
        // triangle transparent.
        bool transparent = transparentByColor || queue >= TransparentQueue;
        if (hasColors) {
            const int idx[3] = {ia, ib, ic};
            for (int k = 0; k < 3; ++k) {
                c[k] = c[k] * mesh->Colors()[static_cast<size_t>(idx[k])];
                if (c[k].a < 0.999f) transparent = true;
            }
        }
        SDL_FPoint uv[3];
        if (hasUv) {
            const int idx[3] = {ia, ib, ic};
            for (int k = 0; k < 3; ++k) {
                const Vector2 t = mesh->Uv()[static_cast<size_t>(idx[k])];
                // Scale is in x and y, offset in z and w. The v axis is flipped because SDL counts
                // it from the top: t.y = 0.25 with scale 2 and offset 0.1 gives 1 - 0.6 = 0.4.
                uv[k] = {t.x * st.x + st.z, 1.0f - (t.y * st.y + st.w)};
            }
        }
        const Vector3 inCamera[3] = {cameraVerts_[ia], cameraVerts_[ib], cameraVerts_[ic]};
        // In the order value the queue outweighs the sorting order as long as sorting orders stay
        // well below 1000: queue 3000 with order 5 gives 3000005.
        AddCameraTriangle(inCamera, std::min({a.y, b.y, d.y}), std::max({a.y, b.y, d.y}), c,
                          hasUv ? uv : nullptr, hasUv ? tex : nullptr, transparent,
                          queue * 1000 + r.SortingOrder(), n.y > FacesUpCosine);
    }
}

// Builds a flat quad turned to the viewer for each segment, with width and colour sampled by the
// fraction of the line's length covered so far.
void SceneDrawer::AddLine(const LineRenderer& l) {
    const int n = l.PositionCount();
    if (n < 2) return;
    const Material* material = l.SharedMaterial().get();
    const Color tint = material ? l.ResolveColor("_Color", 0, Color::White()) : Color::White();
    const int queue = material ? std::max(material->RenderQueue(), 3000) : 3000;
    std::vector<Vector3> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pts[static_cast<size_t>(i)] = l.WorldPosition(i);
    // Repeating the first point makes the closing segment an ordinary one that also counts towards
    // the length.
    if (l.Loop()) pts.push_back(pts.front());
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        total += Vector3::Distance(pts[i - 1], pts[i]);
    float along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        const Vector3 a = pts[i - 1], b = pts[i];
        const float seg = Vector3::Distance(a, b);
        // Segments of length 3 and 1 cover the fractions 0 to 0.75 and 0.75 to 1.
        const float t0 = total > 0 ? along / total : 0, t1 = total > 0 ? (along + seg) / total : 1;
        along += seg;
        if (seg <= 1e-6f) continue;
        const Vector3 toViewer = view_.Orthographic ? view_.Forward * -1.0f : view_.position - (a + b) * 0.5f;
        Vector3 side = Vector3::Cross(b - a, toViewer);
        // A segment pointing straight at the viewer has no sideways direction, and normalising a
        // zero vector would be meaningless.
        if (side.Magnitude() <= 1e-9f) continue;
        side = side.Normalized();
        // WidthAt gives the full width, so half goes to each side.
        const Vector3 sa = side * (0.5f * l.WidthAt(t0)), sb = side * (0.5f * l.WidthAt(t1));
        const Color ca = l.ColorAt(t0) * tint, cb = l.ColorAt(t1) * tint;
        // The two triangles share the diagonal from a - sa to b + sb. Their winding does not
        // matter, as only AddMesh drops faces turned away.
        const Vector3 q1[3] = {a - sa, a + sa, b + sb};
        const Color c1[3] = {ca, ca, cb};
        AddTriangle(q1, c1, nullptr, nullptr, true, queue * 1000 + l.SortingOrder());
        const Vector3 q2[3] = {b + sb, b - sb, a - sa};
        const Color c2[3] = {cb, cb, ca};
        AddTriangle(q2, c2, nullptr, nullptr, true, queue * 1000 + l.SortingOrder());
    }
}

// Draws each particle as an untextured hexagon in one colour; the camera axes are worked out once
// for the whole system.
void SceneDrawer::AddParticles(const ParticleSystem& p) {
    const int count = p.ParticleCount();
    if (count == 0) return;
    // Dots face the camera: build them from its right and up axes.
    const Matrix4x4 toWorld = view_.WorldToCamera.Inverse();
    const Vector3 right = toWorld.MultiplyVector(Vector3::Right()).Normalized();
    const Vector3 up = toWorld.MultiplyVector(Vector3::Up()).Normalized();
    for (int i = 0; i < count; ++i) {
        const Color c = p.ParticleColor(i);
        if (c.a <= 0.0f) continue;
        const Vector3 centre = p.ParticleWorldPosition(i);
        // Size is the dot's full width from corner to opposite corner.
        const float radius = 0.5f * p.Particles()[static_cast<size_t>(i)].Size;
        Vector3 rim[DotSides];
        for (int k = 0; k < DotSides; ++k) {
            const float a = static_cast<float>(k) * 6.2831853f / DotSides;
            rim[k] = centre + right * (std::cos(a) * radius) + up * (std::sin(a) * radius);
        }
        const Color cs[3] = {c, c, c};
        for (int k = 1; k + 1 < DotSides; ++k) {
            const Vector3 w[3] = {rim[0], rim[k], rim[k + 1]};
            // The same order value as a line in queue 3000 with sorting order 0.
            AddTriangle(w, cs, nullptr, nullptr, true, 3000 * 1000);
        }
    }
}

} // namespace engine
