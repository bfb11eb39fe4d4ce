/*
 * Covers what renderers, materials, mesh filters and line renderers hold, and above all who shares
 * what. Shared accessors hand out the common asset, while GetMaterial and GetMesh give the
 * component its own copy, so edits through one reach every user and edits through the other stay
 * local. Property blocks are a third route, laid over the material without copying it. The
 * remaining tests cover stored flags, world bounds and line points.
 */
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Renderer, SharedMaterialIsNeverCopied) {
    Engine engine;
    auto shared = Material::Create("Vision");
    MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->SharedMaterial(), shared);
    // The edit goes through one renderer and is read through the other, which works only if both
    // slots hold the same object.
    a->SharedMaterial()->SetColor(Color::Red());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::Red());
    EXPECT_FALSE(a->HasInstancedMaterial());
}

TEST(Renderer, MaterialMakesOneInstanceOnFirstAccess) {
    Engine engine;
    auto shared = Material::Create("Body");
    shared->SetColor(Color::Blue());
    shared->EnableKeyword("_EMISSION");
    MeshRenderer* r = GameObject::Create("a")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);

    // The first access copies the material and puts the copy in the slot. Later calls return that
    // same copy, and SharedMaterial returns it too, so code that wants the asset must keep its own
    // pointer.
    auto own = r->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, r->GetMaterial()) << "the instance is made once";
    EXPECT_EQ(r->SharedMaterial(), own) << "the slot now holds the instance";
    EXPECT_EQ(own->Name(), "Body (Instance)");
    EXPECT_EQ(own->GetColor(), Color::Blue());
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));
    // The copy took over colour and keywords, but from here on the two are separate: green stays
    // on the instance and the asset remains blue.
    own->SetColor(Color::Green());
    EXPECT_EQ(shared->GetColor(), Color::Blue());

    // Setting the shared material again drops the instance; the next access copies afresh.
    auto cloak = Material::Create("Cloak");
    r->SetSharedMaterial(cloak);
    EXPECT_FALSE(r->HasInstancedMaterial());
    EXPECT_NE(r->GetMaterial(), cloak);
    EXPECT_EQ(r->GetMaterial()->Name(), "Cloak (Instance)");

    // Assigning through SetMaterial does not make the asset the renderer's own.
    r->SetMaterial(cloak);
    // The slot holds cloak itself after SetMaterial, so this access has to copy it again before
    // the write; otherwise the asset would turn red.
    r->GetMaterial()->SetColor(Color::Red());
    EXPECT_EQ(cloak->GetColor(), Color::White());
}

TEST(Renderer, MaterialOfAnEmptySlotIsNothing) {
    Engine engine;
    MeshRenderer* r = GameObject::Create("a")->AddComponent<MeshRenderer>();
    // There is nothing to copy, so the call returns null and does not fill the slot, which is why
    // the list is still empty below.
    EXPECT_EQ(r->GetMaterial(), nullptr);
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    EXPECT_TRUE(r->Materials().empty());
}

TEST(Renderer, PropertyBlockOverridesWithoutTouchingTheMaterial) {
    Engine engine;
    auto shared = Material::Create("Ground");
    shared->SetColor("_Color", Color::White());
    MeshRenderer* r = GameObject::Create("a")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->HasPropertyBlock());

    MaterialPropertyBlock block;
    block.SetVector("_BaseMap_ST", {4, 6, 0, 0});
    block.SetColor("_Color", Color::Red());
    block.SetFloat("_Glow", 0.5f);
    r->SetPropertyBlock(block);
    block.SetColor("_Color", Color::Green()); // the renderer kept a copy

    EXPECT_EQ(r->ResolveColor("_Color"), Color::Red());
    EXPECT_EQ(r->ResolveVector("_BaseMap_ST"), Vector4(4, 6, 0, 0));
    EXPECT_FLOAT_EQ(r->ResolveFloat("_Glow"), 0.5f);
    // Neither the block nor the material sets this name, so the fallback passed as the last
    // argument comes back.
    EXPECT_EQ(r->ResolveFloat("_Missing", 0, 7.0f), 7.0f);
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_FALSE(r->HasInstancedMaterial());

    MaterialPropertyBlock read;
    // The block is copied into the caller's object, so changing it has no effect on the renderer
    // until it is set again.
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::Red());
    EXPECT_EQ(read.GetVector("_BaseMap_ST"), Vector4(4, 6, 0, 0));

    read.Clear();
    // Setting an empty block removes the override altogether, and lookups fall through to the
    // material's white.
    r->SetPropertyBlock(read);
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->ResolveColor("_Color"), Color::White());
}

TEST(Material, TilingKeywordsAndQueue) {
    auto m = Material::Create("Floor");
    EXPECT_EQ(m->MainTextureScale(), Vector2(1, 1));
    m->SetMainTextureScale({2, 3});
    m->SetMainTextureOffset({0.5f, 0});
    // Tiling and offset share one vector, scale in x and y and offset in z and w, so setting one
    // must leave the other half alone.
    EXPECT_EQ(m->GetVector("_MainTex_ST"), Vector4(2, 3, 0.5f, 0));
    m->SetMainTexture(Texture2D::Create(4, 4));
    EXPECT_NE(m->MainTexture(), nullptr);
    m->EnableKeyword("A");
    // Keywords behave as a set, not a counter: after enabling twice, a single disable removes the
    // keyword. Disabling one that was never enabled does nothing.
    m->EnableKeyword("A");
    m->DisableKeyword("B");
    EXPECT_TRUE(m->IsKeywordEnabled("A"));
    m->DisableKeyword("A");
    EXPECT_FALSE(m->IsKeywordEnabled("A"));
    EXPECT_EQ(m->RenderQueue(), 2000);
    m->SetRenderQueue(3100);
    // A copy has to take over the changed queue and not fall back to the default of 2000.
    EXPECT_EQ(Material::CreateCopy(*m)->RenderQueue(), 3100);
}

TEST(Renderer, FlagsAreKeptAsData) {
    Engine engine;
    MeshRenderer* r = GameObject::Create("cone")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->GetShadowCastingMode(), ShadowCastingMode::On);
    r->SetShadowCastingMode(ShadowCastingMode::Off);
    r->SetReceiveShadows(false);
    r->SetLightProbeUsage(LightProbeUsage::Off);
    r->SetReflectionProbeUsage(ReflectionProbeUsage::Off);
    r->SetAllowOcclusionWhenDynamic(false);
    EXPECT_EQ(r->GetShadowCastingMode(), ShadowCastingMode::Off);
    EXPECT_FALSE(r->ReceiveShadows());
    EXPECT_EQ(r->GetLightProbeUsage(), LightProbeUsage::Off);
    EXPECT_EQ(r->GetReflectionProbeUsage(), ReflectionProbeUsage::Off);
    EXPECT_FALSE(r->AllowOcclusionWhenDynamic());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisibleToDraw());
}

TEST(MeshFilter, OwnMeshIsACopyOfTheSharedOne) {
    Engine engine;
    GameObject* go = Primitives::CreatePrimitive(PrimitiveType::Cube, "box");
    auto* filter = go->GetComponent<MeshFilter>();
    auto shared = filter->SharedMesh();
    ASSERT_NE(shared, nullptr);
    auto own = filter->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->GetMesh(), own);
    // Collapses the filter's own mesh to a point; the shared mesh, which other objects may use,
    // must keep its corners.
    own->SetVertices(std::vector<Vector3>(24, Vector3::Zero()));
    EXPECT_NE(shared->Vertices()[0], Vector3::Zero());

    auto* empty = GameObject::Create("cone")->AddComponent<MeshFilter>();
    EXPECT_EQ(empty->SharedMesh(), nullptr);
    // Unlike GetMaterial on an empty slot, GetMesh gives an empty mesh here and not null, so
    // callers can start filling it at once.
    EXPECT_EQ(empty->GetMesh()->VertexCount(), 0);
}

TEST(MeshRenderer, WorldBoundsFollowTheTransform) {
    Engine engine;
    GameObject* go = Primitives::CreatePrimitive(PrimitiveType::Cube);
    go->GetTransform().SetPosition({10, 0, 0});
    go->GetTransform().SetLocalScale({2, 4, 2});
    go->GetTransform().SetEulerAngles({0, 45, 0});
    const Bounds b = go->GetComponent<MeshRenderer>()->GetBounds();
    EXPECT_NEAR(b.Center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 4.0f, 1e-5f);
    // The box encloses the turned shape and stays aligned to the world axes. A 2 by 2 footprint at
    // 45 degrees spans 2 * cos 45 + 2 * sin 45, about 2.83, while the height of 4 is not affected
    // by a turn about y.
    EXPECT_NEAR(b.Size().x, 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST(LineRenderer, PointsWidthsAndColours) {
    Engine engine;
    GameObject* go = GameObject::Create("trail");
    go->GetTransform().SetPosition({0, 0, 5});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 0, 0});
    line->SetPosition(1, {3, 0, 0});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.0f);
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Red().WithAlpha(0));
    // Width runs linearly from 0.2 to 0 along the line, which gives 0.1 halfway.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
    EXPECT_EQ(line->ColorAt(1.0f), Color(1, 0, 0, 0));
    // Points are in world space by default, so the object's z of 5 is ignored until that is
    // switched off; the stored point itself does not change.
    EXPECT_EQ(line->WorldPosition(1), Vector3(3, 0, 0));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->WorldPosition(1), Vector3(3, 0, 5));

    // Capturing starts here so that the count covers just the two bad accesses below.
    LogCapture log;
    // Index 2 is one past the end: the write is dropped and the line does not grow. The read at -1
    // gives zero, and each of the two logs an error.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
