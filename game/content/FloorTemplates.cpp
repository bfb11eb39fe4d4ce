/*
 * Builds the ground tiles and walls that a floor layout is laid out from. Each public function
 * checks its 1-based kind and returns an ObjectTemplate that creates the object, its look, its
 * collider and the unit component that remembers the kind. Ground tiles of one kind share a
 * material that is made on first use and kept for the life of the program, while walls are put
 * together from coloured cubes. AddTo hands both functions to the bundle with the same counts that
 * the range checks use.
 */
#include "game/content/FloorTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/content/LookKit.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/WallUnit.h"

#include <fmt/format.h>

#include <array>

using engine::Color;
using engine::Vector3;

namespace {

// A tile texture: a flat colour with a darker seam along two edges, so repeats read as floor tiles.
std::shared_ptr<engine::Texture2D> TileTexture(Color base) {
    constexpr int Size = 16;
    auto texture = engine::Texture2D::Create(Size, Size, base.ToBytes());
    const Color seam(base.r * 0.8f, base.g * 0.8f, base.b * 0.8f, 1.0f);
    // Only row 0 and column 0 are darkened. When the texture repeats, the next tile's seam closes
    // the two open edges, so each line stays one pixel wide.
    for (int i = 0; i < Size; ++i) {
        texture->SetPixel(i, 0, seam);
        texture->SetPixel(0, i, seam);
    }
    texture->Apply();
    return texture;
}

// The index is not checked here and must be 1 to GroundKinds; Ground rejects other values before
// it makes a template that gets here.
std::shared_ptr<engine::Material> GroundMaterial(int groundIndex) {
    static std::array<std::shared_ptr<engine::Material>, FloorTemplates::GroundKinds> materials;
    auto& m = materials[static_cast<size_t>(groundIndex - 1)];
    if (!m) {
        // One colour for each kind, in kind order: raising GroundKinds needs another entry here.
        const Color colors[] = {LookKit::Palette::Floor, LookKit::Palette::FloorRunner,
                                LookKit::Palette::FloorAccent};
        const Color c = colors[groundIndex - 1];
        m = engine::Material::Create(fmt::format("Ground {}", groundIndex));
        m->SetColor(c);
        // The texture is white with a grey seam, so the kind's colour comes from SetColor alone.
        m->SetTexture("_BaseMap", TileTexture(Color::White()));
        m->SetVector("_BaseMap_ST", engine::Vector4(1, 1, 0, 0));
    }
    return m;
}

} // namespace

ObjectTemplate FloorTemplates::Ground(int groundIndex) {
    if (groundIndex < 1 || groundIndex > GroundKinds) return {};
    return ObjectTemplate(fmt::format("Ground{}", groundIndex), [groundIndex](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(fmt::format("Ground{}", groundIndex), parent);
        go->SetLayer(GameLayers::Ground);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::Primitives::SharedMesh(engine::PrimitiveType::Quad));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GroundMaterial(groundIndex));
        // Thin slab under the quad's face (the quad faces -z, which the record's rotation turns up).
        auto* collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3(1, 1, 0.1f));
        // With a thickness of 0.1 this centre makes the slab span z 0 to 0.1, so its front lies
        // flush with the quad.
        collider->SetCenter(Vector3(0, 0, 0.05f));
        go->AddComponent<GroundUnit>()->GroundIndex = groundIndex;
        return go;
    });
}

ObjectTemplate FloorTemplates::Wall(int wallIndex) {
    if (wallIndex < 1 || wallIndex > WallKinds) return {};
    return ObjectTemplate(fmt::format("Wall{}", wallIndex), [wallIndex](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(fmt::format("Wall{}", wallIndex), parent);
        go->SetLayer(GameLayers::Wall);
        go->SetTag("Wall");
        const Color body = wallIndex == 1 ? LookKit::Palette::Wall : LookKit::Palette::WallLow;
        LookKit::Shape(engine::PrimitiveType::Cube, "Body", &go->GetTransform(), Vector3(0, 0.5f, 0),
                       Vector3::One(), body);
        // A lighter cap so the wall's line reads from above.
        LookKit::Shape(engine::PrimitiveType::Cube, "Cap", &go->GetTransform(), Vector3(0, 1.0f, 0),
                       Vector3(1.0f, 0.02f, 1.0f), Color(body.r * 1.2f, body.g * 1.2f, body.b * 1.2f));
        auto* collider = go->AddComponent<engine::BoxCollider>();
        // Raised by half a unit like the body, so the object's origin stays at the wall's foot.
        collider->SetCenter(Vector3(0, 0.5f, 0));
        go->AddComponent<WallUnit>()->WallIndex = wallIndex;
        return go;
    });
}

void FloorTemplates::AddTo(ResourcePrefabBundle& bundle) {
    bundle.GoResWallList = ContentBundles::Numbered(WallKinds, Wall);
    bundle.GoResGroundList = ContentBundles::Numbered(GroundKinds, Ground);
}
