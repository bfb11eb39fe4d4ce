/*
 * Lays single ground and wall pieces from hand-made records and checks their transform, their
 * visibility and, for the ground, the texture tiling. Init() with a record places and shows a
 * piece, and OnRelease() hides it. The two differ on a missing record: the ground ignores the
 * call, the wall hides.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/stage/GroundData.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/WallData.h"
#include "game/stage/WallUnit.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::Vector4;

struct GroundCase {
    int Kind;
    float Height;   // where a record at height 5 is laid
    Vector4 Tiling; // "_BaseMap_ST" of a 4 x 6 piece
};

class GroundPiece : public ::testing::TestWithParam<GroundCase> {
protected:
    engine::Engine engine;
};

TEST_P(GroundPiece, LiesOnItsKindsHeightAndTilesByItsScale) {
    const GroundCase& c = GetParam();
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->AddComponent<engine::MeshRenderer>();
    auto* ground = go->AddComponent<GroundUnit>();
    ground->GroundIndex = c.Kind;
    // Hidden first, so that Init() is seen to show it.
    go->SetActive(false);
    const GroundData record(c.Kind, Vector3(3, 5, -2), Vector3(90, 0, 0), Vector3(4, 6, 1));
    ground->Init(&record);
    EXPECT_TRUE(go->ActiveSelf());
    // The height comes from the kind, not from the record: y 5 becomes -0.02 or -0.01, while x and
    // z are kept.
    EXPECT_EQ(go->GetTransform().Position(), Vector3(3, c.Height, -2));
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(4, 6, 1));
    const auto* renderer = go->GetComponent<engine::MeshRenderer>();
    // Kind 1 tiles at half the scale, so 4 x 6 gives 2 x 3; the tiling is set on the renderer and
    // kept in the unit's own block.
    EXPECT_EQ(renderer->PropertyBlock().GetVector("_BaseMap_ST"), c.Tiling);
    EXPECT_EQ(ground->PropertyBlock().GetVector("_BaseMap_ST"), c.Tiling);
    ground->OnRelease();
    EXPECT_FALSE(go->ActiveSelf());
}

// The outer values show what an odd index gets: -1 behaves like 0, and 5 like 2.
INSTANTIATE_TEST_SUITE_P(Kinds, GroundPiece,
                         ::testing::Values(GroundCase{-1, -0.02f, {4, 6, 0, 0}},
                                           GroundCase{0, -0.02f, {4, 6, 0, 0}},
                                           GroundCase{1, -0.02f, {2, 3, 0, 0}},
                                           GroundCase{2, -0.01f, {4, 6, 0, 0}},
                                           GroundCase{5, -0.01f, {4, 6, 0, 0}}));

TEST(GroundPiece, WithoutRecordKeepsItsState) {
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("Ground");
    auto* ground = go->AddComponent<GroundUnit>();
    go->GetTransform().SetPosition(Vector3(1, 2, 3));
    go->SetActive(false);
    ground->Init(nullptr);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(go->GetTransform().Position(), Vector3(1, 2, 3));
    // The tiling comes from the untouched scale of 1 by 1.
    ground->SetCurrPropertyBlock(); // no renderer: the block is kept, nothing applied
    EXPECT_EQ(ground->PropertyBlock().GetVector("_BaseMap_ST"), Vector4(1, 1, 0, 0));
}

TEST(WallPiece, IsPlacedByItsRecordAndHiddenWithoutOne) {
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("Wall");
    auto* wall = go->AddComponent<WallUnit>();
    const WallData record(1, Vector3(2, 0, 4), Vector3(0, 90, 0), Vector3(6, 2, 0.4f));
    wall->Init(&record);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->GetTransform().Position(), Vector3(2, 0, 4));
    EXPECT_NEAR(go->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(6, 2, 0.4f));
    wall->Init(nullptr);
    EXPECT_FALSE(go->ActiveSelf());
    // Shown again, since releasing an already hidden wall would prove nothing.
    wall->Init(&record);
    wall->OnRelease();
    EXPECT_FALSE(go->ActiveSelf());
}

} // namespace
