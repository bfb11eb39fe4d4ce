/*
 * Asks rays, sphere overlaps, closest points and capsule casts about small scenes and compares the
 * answers with distances worked out from the shapes. Most scenes are queried without running a
 * step, so colliders must be found as soon as they are created. Masks, triggers, degenerate input
 * and objects moved or hidden between queries are covered as well. Ray and capsule casts pass
 * through triggers, while the sphere overlap reports them unless told not to.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace physics_test;

TEST(PhysicsRaycast, MaskSkippingALayerPassesThroughToTheNextCollider) {
    Engine engine;
    MakeBox("glass", {0, 0, 2}, {4, 2, 0.2f}, 5);
    MakeBox("wall", {0, 0, 5}, {4, 2, 0.2f}, 6);
    RaycastHit hit;
    // The mask holds layer 6 alone, so the nearer glass on layer 5 is skipped and the ray meets
    // the wall's face at 5 - 0.1 = 4.9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 6));
    EXPECT_EQ(hit.GetGameObject()->Name(), "wall");
    EXPECT_NEAR(hit.Distance, 4.9f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(hit.Normal, {0, 0, -1}));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, (1u << 5) | (1u << 6)));
    EXPECT_EQ(hit.GetGameObject()->Name(), "glass");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 7));
}

TEST(PhysicsRaycast, IgnoresTriggers) {
    Engine engine;
    MakeBox("zone", {0, 0, 2}, {4, 2, 1}, 0, true);
    MakeBox("wall", {0, 0, 5}, {4, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "wall");
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
}

TEST(PhysicsRaycast, EdgeCasesGiveNoHit) {
    Engine engine;
    MakeBox("wall", {0, 0, 5}, {4, 2, 1});
    RaycastHit hit;
    // The wall's near face is at z 4.5, so a length of 4.4 just falls short. A ray starting inside
    // the wall must not report the far face either.
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float length;
    } cases[] = {
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100}, {"too short", {0, 0, 0}, {0, 0, 1}, 4.4f},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, 100}, {"origin inside", {0, 0, 5}, {0, 0, 1}, 100},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.length)) << c.what;
        // The form without hit data has to agree with the full one on each of these inputs.
        EXPECT_FALSE(Physics::RaycastAny(c.origin, c.direction, c.length)) << c.what;
    }
}

TEST(PhysicsRaycast, HitsTurnedBoxesSpheresAndCapsulesOnTheirSurface) {
    Engine engine;
    BoxCollider* box = MakeBox("box", {0, 0, 5}, {2, 2, 2});
    box->GetTransform().SetEulerAngles({0, 45, 0});
    MakeSphere("sphere", {10, 0, 5}, 1.5f);
    GameObject* cap = GameObject::Create("capsule");
    cap->GetTransform().SetPosition({20, 0, 5});
    auto* capsule = cap->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    capsule->SetDirection(0); // along x
    // The turned box points an edge at the ray, which is met at 5 - sqrt 2, about 3.59. The
    // capsule's cap centres lie 1 from its middle, at x 19 and 21, so a ray at x 21.45 meets the
    // cap 0.45 off its centre, at about 4.78. Along the axis the tip is at 21.5, which is 3.5 from
    // x 25.
    struct Case {
        Vector3 origin, direction;
        const char* name;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "box", 5 - std::sqrt(2.0f)},
        {{10, 0, 0}, {0, 0, 1}, "sphere", 3.5f},
        {{20, 0, 0}, {0, 0, 1}, "capsule", 4.5f},
        {{21, 0, 0}, {0, 0, 1}, "capsule", 4.5f}, // on the cylinder part
        {{21.45f, 0, 0}, {0, 0, 1}, "capsule", 5 - std::sqrt(0.25f - 0.45f * 0.45f + 0.0f)}, // end cap
        {{25, 0, 5}, {-1, 0, 0}, "capsule", 3.5f}, // along the axis onto the cap
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(hit.GetGameObject()->Name(), c.name);
        EXPECT_NEAR(hit.Distance, c.distance, 1e-3f) << c.name << " from x " << c.origin.x;
        // Only the length of the normal is checked, because on the box's edge two faces meet and
        // either direction would be reasonable.
        EXPECT_NEAR(hit.Normal.Magnitude(), 1.0f, 1e-4f);
    }
}

TEST(PhysicsRaycast, ResultReachesComponentsInTheParentChain) {
    // An empty marker that sits on the root alone, while the collider sits on the child, so
    // finding it from the hit requires walking up the parents.
    struct Unit : Component {};
    Engine engine;
    GameObject* root = GameObject::Create("unit");
    root->SetTag("EnemyUnit");
    root->AddComponent<Unit>();
    GameObject* body = GameObject::Create("body", &root->GetTransform());
    body->GetTransform().SetLocalPosition({0, 0, 3});
    body->SetLayer(9);
    body->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.Collider->GetGameObject().Layer(), 9);
    EXPECT_NE(hit.Collider->GetComponentInParent<Unit>(), nullptr);
    EXPECT_EQ(hit.Collider->GetTransform().Root()->GetGameObject().Tag(), "EnemyUnit");
}

TEST(PhysicsRaycast, SeesObjectsMovedSinceTheLastStep) {
    Engine engine;
    BoxCollider* door = MakeBox("door", {0, 0, 5}, {2, 2, 1});
    engine.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // A collider that has never moved is static and is looked at once per frame; from its first move on
    // it is kinematic, and queries see each later move at once (a door on a tween).
    door->GetTransform().SetPosition({0, 0, 6});
    // The first move and this step make the door kinematic; the move to z 8 after it has no step
    // of its own and must still be seen, at 8 - 0.5 = 7.5.
    engine.Step();
    door->GetTransform().SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.Distance, 7.5f, 1e-4f);
    // Hiding takes effect for the next query as well, without a step.
    door->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST(PhysicsLayers, IgnoredLayerPairIsSymmetricAndResettable) {
    Engine engine;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    Physics::IgnoreLayerCollision(3, 4);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    // Clears the pair with the layers swapped, so the setting has to be shared by both orders and
    // not stored for one.
    Physics::IgnoreLayerCollision(4, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

TEST(PhysicsOverlap, SphereFindsTouchingCollidersByMaskAndTriggerOption) {
    Engine engine;
    MakeBox("near", {1.4f, 0, 0}, {1, 1, 1}, 1);
    MakeBox("far", {3, 0, 0}, {1, 1, 1}, 1);
    MakeBox("zone", {0, 0, 0}, {1, 1, 1}, 2, true);
    // Joins the names in the order returned, so the comparisons below fix the order of the results
    // as well as their content.
    auto names = [](const std::vector<Collider*>& cs) {
        std::string s;
        for (Collider* c : cs)
            s += c->GetGameObject().Name() + " ";
        return s;
    };
    // The near box begins at x 0.9, inside the radius of 1, although its centre at 1.4 is not; the
    // far one begins at 2.5.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), "near zone ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, false)), "near ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 2)), "zone ");
}

TEST(PhysicsClosestPoint, OnSurfaceOutsideAndThePointItselfInside) {
    Engine engine;
    BoxCollider* box = MakeBox("box", {0, 0, 0}, {2, 2, 2});
    // The point is clamped to the box on each axis: x 5 becomes 1, while y 0.5 is already in range
    // and stays.
    EXPECT_TRUE(Vector3::Approximately(Physics::ClosestPoint({5, 0.5f, 0}, *box), {1, 0.5f, 0}));
    EXPECT_TRUE(Vector3::Approximately(box->ClosestPoint({0.2f, 0.3f, 0}), {0.2f, 0.3f, 0}));
    EXPECT_TRUE(Vector3::Approximately(box->GetBounds().Extents, {1, 1, 1}));
}

TEST(PhysicsCapsuleCast, StopsAtTheFirstSolidColliderAndPassesTriggers) {
    Engine engine;
    MakeBox("zone", {0, 1, 3}, {4, 2, 0.5f}, 0, true);
    MakeBox("wall", {0, 1, 6}, {4, 2, 1});
    RaycastHit hit;
    // The two points are the centres of the end spheres, so with radius 0.5 the capsule is 2 high.
    // The wall's face is at z 5.5, and the front of the capsule meets it after 5.0.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.GetGameObject()->Name(), "wall");
    EXPECT_NEAR(hit.Distance, 5.0f, 0.02f);
    // The same cast cut to a length of 4 ends one unit before the wall, and passing through the
    // trigger must not count as a hit.
    EXPECT_FALSE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 4));
}

} // namespace
