/*
 * Checks the fan mesh that a vision cone builds from its owner's angle and length, and how the
 * cone follows, shortens, hides and recolours itself. Each test calls Init on the cone with the
 * owner, then changes the scene or the owner and steps the engine, since the step is what recasts
 * the rays and reads the owner's state again. The mesh is the evidence: vertex 0 is the apex and
 * each later vertex is one ray end, so a vertex's length is how far that ray got. The cone is a
 * child of the owner, and both are built anew for each test.
 */
#include "game/enemies/BaseVisionCone.h"

#include "SightScene.h"

#include "engine/core/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/core/GameConst.h"
#include "game/enemies/BaseEnemyUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Gives the tests a direct way to put the owner in a state: SetState writes CurrState and does
// nothing else, so what changes on the next step comes from the cone reading that field.
struct Watcher : BaseEnemyUnit {
    void SetState(EnemyState s) { CurrState = s; }
};

class VisionConeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Layers are registered first because boxes are later put on layers looked up by name.
        GameLayers::Register();
        resources = sight_test::MakeResources(scene);
        owner = engine::GameObject::Create("Enemy")->AddComponent<Watcher>();
        // LookAround is one of the states in which the cone is shown. A hidden cone keeps its old
        // shape, so the ray tests need a state like this one to see fresh rays after a step.
        owner->SetState(EnemyState::LookAround);
        engine::GameObject* coneObject = engine::GameObject::Create("VisionCone");
        coneObject->GetTransform().SetParent(&owner->GetTransform(), false);
        cone = coneObject->AddComponent<BaseVisionCone>();
    }
    const engine::Mesh& ConeMesh() const { return *cone->GetComponent<engine::MeshFilter>()->GetMesh(); }
    engine::MeshRenderer& Renderer() const { return *cone->GetComponent<engine::MeshRenderer>(); }
    // Degrees from straight ahead of a ray end in the cone's space, negative on the right.
    static float AngleOf(Vector3 v) { return std::atan2(v.z, v.x) * engine::Mathf::Rad2Deg - 90.0f; }
    // Skips vertex 0, the apex, so index i here is ray i and belongs to vertex i + 1.
    std::vector<float> RayLengths() const {
        std::vector<float> lengths;
        const auto& vertices = ConeMesh().Vertices();
        for (size_t i = 1; i < vertices.size(); ++i)
            lengths.push_back(vertices[i].Magnitude());
        return lengths;
    }

    // Declared before the scene, so it is constructed first and destroyed last, after the scene
    // helper that works inside it.
    engine::Engine engine;
    game_test::TestScene scene;
    ResourceManager* resources = nullptr;
    Watcher* owner = nullptr;
    BaseVisionCone* cone = nullptr;
};

// The fan starts at minus the rounded half angle. For 45 degrees the half of 22.5 becomes 22, so
// the first ray is at -22 and 58 steps of about 0.75 degrees lead to 21.48. A negative angle
// leaves the apex alone, with no rays.
TEST_F(VisionConeTest, FanLayoutByVisionAngle) {
    struct Case {
        float Angle;
        int Rays;
        float First;
        float Last;
    };
    const Case cases[] = {
        {60.0f, 61, -30.0f, 29.976f},
        {45.0f, 59, -22.0f, 21.4826f},
        {0.5f, 1, 0.0f, 0.0f},
        // Below one degree the half angle rounds to 0: still one ray, and no endless step of 0.
        {0.6f, 1, 0.0f, 0.0f},
        {1.0f, 1, 0.0f, 0.0f},
        {-10.0f, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        // The same cone is set up again for each case, so a fan with fewer rays must fully replace
        // a larger one before it.
        cone->Init(owner, c.Angle, 5.0f);
        const auto& vertices = ConeMesh().Vertices();
        ASSERT_EQ(static_cast<int>(vertices.size()), c.Rays + 1);
        EXPECT_EQ(vertices[0], Vector3::Zero());
        // One triangle joins each pair of neighbouring rays: 61 rays give 60 triangles, or 180
        // indices. The choice keeps zero rays from turning 3 * -1 into a huge unsigned number.
        EXPECT_EQ(ConeMesh().Triangles().size(), static_cast<size_t>(c.Rays > 1 ? 3 * (c.Rays - 1) : 0));
        EXPECT_EQ(ConeMesh().Normals().size(), vertices.size());
        EXPECT_EQ(ConeMesh().Uv().size(), vertices.size());
        // With no rays vertices[1] does not exist, so the checks below must not run.
        if (c.Rays == 0) continue;
        EXPECT_NEAR(AngleOf(vertices[1]), c.First, 1e-3f);
        EXPECT_NEAR(AngleOf(vertices.back()), c.Last, 1e-3f);
        for (float length : RayLengths())
            EXPECT_NEAR(length, 5.0f, 1e-4f);
    }
}

TEST_F(VisionConeTest, SixtyDegreesStartsOnTheRightWithEvenSteps) {
    cone->Init(owner, 60.0f, 5.0f);
    const auto& vertices = ConeMesh().Vertices();
    EXPECT_GT(vertices[1].x, 0.0f);
    for (size_t i = 2; i < vertices.size(); ++i)
        EXPECT_NEAR(AngleOf(vertices[i]) - AngleOf(vertices[i - 1]), 0.9996f, 1e-3f);
    // Each triangle runs from the apex to the further ray and back to the nearer one. This order
    // decides which side of the flat fan faces the viewer; swapped indices would turn it over.
    const std::vector<int>& t = ConeMesh().Triangles();
    EXPECT_EQ((std::vector<int>{t[0], t[1], t[2]}), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ((std::vector<int>(t.end() - 3, t.end())), (std::vector<int>{0, 61, 60}));
}

TEST_F(VisionConeTest, ObstacleLayersShortenTheMiddleRaysAndGlassDoesNot) {
    struct Case {
        const char* Layer;
        bool Blocks;
    };
    const Case cases[] = {{"Wall", true},       {"ButtonDoor", true}, {"FinishDoor", true},
                          {"BombBarrel", true}, {"CrashProp", true},  {"Glass", false},
                          {"EnemyUnit", false}};
    cone->Init(owner, 60.0f, 5.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Layer);
        // Its near face 2 units ahead, 2 units wide: the rays within about 26.6 degrees meet it.
        engine::BoxCollider* box = sight_test::MakeBox(c.Layer, {0, 1, 2.1f}, {2, 2, 0.2f});
        engine.Step();
        const std::vector<float> lengths = RayLengths();
        ASSERT_EQ(lengths.size(), 61u);
        for (size_t i = 0; i < lengths.size(); ++i) {
            const float angle = AngleOf(ConeMesh().Vertices()[i + 1]) * engine::Mathf::Deg2Rad;
            // At 2 units ahead a ray is 2 * tan(angle) to the side, and the box reaches 1 to
            // either side. A ray at 20 degrees is 0.73 off centre and stops after 2 / cos(20) =
            // 2.13; one at 30 degrees is 1.15 off and keeps its full 5.
            const bool meets = std::fabs(2.0f * std::tan(angle)) < 1.0f;
            const float expected = c.Blocks && meets ? 2.0f / std::cos(angle) : 5.0f;
            EXPECT_NEAR(lengths[i], expected, 1e-3f) << "ray " << i;
        }
        EXPECT_NEAR(lengths.front(), 5.0f, 1e-4f);
        // Removed before the next case, or a blocking box would still shorten the rays when glass
        // is tested.
        engine.DestroyImmediate(&box->GetGameObject());
    }
}

TEST_F(VisionConeTest, EveryRayEndsWhereASinglePhysicsRayStops) {
    // Turned boxes, a sphere and a capsule on the obstacle layers, glass, and a unit's body, all round
    // the owner; the owner also stands inside a prop's footprint.
    const char* layers[] = {"Wall", "CrashProp", "Glass", "BombBarrel", "EnemyUnit", "ButtonDoor"};
    for (int i = 0; i < 24; ++i) {
        // Spreads the boxes round the owner at 1.5 to 5.5 units: box 7 stands at 4.9 radians and
        // 3.5 units out. The angles do not line up with the yaws tried below.
        const float a = static_cast<float>(i) * 0.7f, r = 1.5f + static_cast<float>(i % 5);
        engine::BoxCollider* box = sight_test::MakeBox(
            layers[i % 6], {std::cos(a) * r, 0.5f, std::sin(a) * r}, {0.4f + 0.1f * (i % 4), 1, 1.5f});
        box->GetTransform().SetEulerAngles({0, 23.0f * static_cast<float>(i), 0});
    }
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->SetLayer(engine::LayerMask::NameToLayer("BombBarrel"));
    barrel->GetTransform().SetPosition({0.5f, 0.5f, 2.5f});
    barrel->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->SetLayer(engine::LayerMask::NameToLayer("Wall"));
    post->GetTransform().SetPosition({-1.0f, 1.0f, 3.0f});
    post->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    sight_test::MakeBox("CrashProp", {0.3f, 0.5f, 0}, {1, 1, 1});

    // The reference rays use the obstacle mask, so glass and unit bodies in the ring must not stop
    // them or the cone's rays.
    const std::uint32_t mask = GameConst::GetObstacleLayerMask(false);
    for (float angle : {60.0f, 270.0f}) {
        cone->Init(owner, angle, 8.0f);
        int shortened = 0;
        for (float yaw = 0; yaw < 360; yaw += 15) {
            SCOPED_TRACE(testing::Message() << angle << " degrees, yaw " << yaw);
            owner->GetTransform().SetEulerAngles({0, yaw, 0});
            engine.Step();
            const engine::Transform& t = cone->GetTransform();
            const auto& vertices = ConeMesh().Vertices();
            for (size_t i = 1; i < vertices.size(); ++i) {
                engine::RaycastHit hit;
                // Takes the direction from the mesh vertex itself, so this compares lengths alone;
                // the ray angles are checked in the layout tests.
                const bool blocked = engine::Physics::Raycast(
                    t.Position(), t.TransformDirection(vertices[i].Normalized()), hit, 8.0f, mask);
                EXPECT_NEAR(vertices[i].Magnitude(), blocked ? hit.Distance : 8.0f, 1e-4f) << "ray " << i;
                shortened += blocked;
            }
        }
        // Without a good number of blocked rays the comparison would prove little, as both sides
        // would just be the full 8.
        EXPECT_GT(shortened, 100);
    }
}

// The owner stands at height 1 with scale 2, yet the cone must lie at height 0.02 and reach 5
// world units. Its local scale of 0.5 on x and z undoes the owner's 2; y stays 1, which does not
// matter to a flat fan.
TEST_F(VisionConeTest, FollowsTheOwnerOnTheFloorAndCancelsItsScale) {
    owner->GetTransform().SetPosition({3, 1, -2});
    owner->GetTransform().SetEulerAngles({0, 90, 0});
    owner->GetTransform().SetLocalScale({2, 2, 2});
    cone->Init(owner, 60.0f, 5.0f);
    engine.Step();
    const engine::Transform& t = cone->GetTransform();
    EXPECT_NEAR(Vector3::Distance(t.Position(), {3, 0.02f, -2}), 0.0f, 1e-5f);
    EXPECT_NEAR(t.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(t.LocalScale(), {0.5f, 1, 0.5f}), 0.0f, 1e-6f);
    const auto& vertices = ConeMesh().Vertices();
    for (size_t i = 1; i < vertices.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(t.TransformPoint(vertices[i]), t.Position()), 5.0f, 1e-3f);
    // The middle ray points along the owner's facing.
    const Vector3 middle = t.TransformPoint(vertices[31]) - t.Position();
    // Ray 30 lies at -30 + 30 * 0.9996, about -0.01 degrees, so it is not exactly ahead. The
    // tolerance allows for that.
    EXPECT_NEAR(Vector3::Distance(middle, {5, 0, 0}), 0.0f, 1e-2f);
}

// Chase, Attack and Spread show the red material and the other visible states the white one; None,
// Die, Hit and RunAway hide the cone.
TEST_F(VisionConeTest, ShownAndColouredByTheOwnersState) {
    struct Case {
        EnemyState State;
        bool Shown;
        bool White;
    };
    const Case cases[] = {
        {EnemyState::None, false, true},      {EnemyState::LookAround, true, true},
        {EnemyState::HangAround, true, true}, {EnemyState::Patrol, true, true},
        {EnemyState::ComeBack, true, true},   {EnemyState::Chase, true, false},
        {EnemyState::GoBack, true, true},     {EnemyState::Attack, true, false},
        {EnemyState::Die, false, true},       {EnemyState::Hit, false, true},
        {EnemyState::RunAway, false, true},   {EnemyState::Spread, true, false},
    };
    cone->Init(owner, 60.0f, 5.0f);
    EXPECT_EQ(Renderer().SharedMaterial(), resources->ResPrefabBundle.MatVisionWhite);
    EXPECT_EQ(Renderer().GetShadowCastingMode(), engine::ShadowCastingMode::Off);
    EXPECT_FALSE(Renderer().ReceiveShadows());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        // Start from the other colour, so a hidden cone is seen to leave its material alone.
        owner->SetState(c.White ? EnemyState::Chase : EnemyState::Patrol);
        engine.Step();
        owner->SetState(c.State);
        engine.Step();
        EXPECT_EQ(Renderer().Enabled(), c.Shown);
        // A hidden cone must still have the colour set before it. Die is listed as white, so the
        // case starts from Chase, and red is expected to remain.
        const bool white = c.Shown ? c.White : !c.White;
        EXPECT_EQ(Renderer().SharedMaterial(), white ? resources->ResPrefabBundle.MatVisionWhite
                                                     : resources->ResPrefabBundle.MatVisionRed);
    }
}

TEST_F(VisionConeTest, HiddenConeKeepsItsLastShapeUntilShownAgain) {
    cone->Init(owner, 60.0f, 5.0f);
    engine.Step();
    owner->SetState(EnemyState::Hit);
    sight_test::MakeBox("Wall", {0, 1, 2.1f}, {2, 2, 0.2f});
    engine.Step();
    // The wall already stands in front, but the cone is hidden in Hit, so the middle ray still has
    // its old length.
    EXPECT_NEAR(RayLengths()[30], 5.0f, 1e-4f);
    owner->SetState(EnemyState::Patrol);
    engine.Step();
    EXPECT_NEAR(RayLengths()[30], 2.0f, 1e-3f);
    EXPECT_EQ(ConeMesh().VertexCount(), 62);
}

// The new angle of 45 gives 59 rays, hence 60 vertices and 58 triangles.
TEST_F(VisionConeTest, ASecondSetUpRebuildsTheFanWithTheNewAngleAndLength) {
    cone->Init(owner, 60.0f, 5.0f);
    engine.Step();
    cone->Init(owner, 45.0f, 8.0f);
    engine.Step();
    EXPECT_EQ(ConeMesh().VertexCount(), 60);
    EXPECT_EQ(ConeMesh().Triangles().size(), 3u * 58u);
    EXPECT_NEAR(RayLengths().back(), 8.0f, 1e-4f);
    // A second Init has to reuse the renderer that the first one set up, not add another.
    EXPECT_EQ(cone->GetGameObject().GetComponents<engine::MeshRenderer>().size(), 1u);
}

} // namespace
