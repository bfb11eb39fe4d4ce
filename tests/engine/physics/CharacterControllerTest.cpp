/*
 * Drives a character controller through small scenes with Move and compares where it ends up with
 * distances worked out by hand. Most scenes repeat a small motion many times, so the controller
 * reaches the obstacle early and the rest of the calls test how it behaves in contact. Collision
 * flags and the grounded state are read after a Move. Each test builds its Engine before creating
 * objects, and loops over cases build a new one per case.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;
using namespace physics_test;

// The centre is half the height above the object's position, so the position marks the feet: the
// capsule spans y 0 to 2 and reaches 0.5 sideways. The expected stopping points below rest on
// these numbers.
CharacterController* MakeMover(Vector3 position) {
    GameObject* go = GameObject::Create("agent");
    go->GetTransform().SetPosition(position);
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetRadius(0.5f);
    cc->SetHeight(2.0f);
    cc->SetCenter({0, 1, 0});
    return cc;
}

TEST(CharacterController, StopsAtAWallHeadOn) {
    Engine engine;
    MakeBox("wall", {0, 1, 3}, {6, 2, 1}); // near face at z 2.5
    CharacterController* cc = MakeMover({0, 0, 0});
    // The calls ask for 6 units in all, but the axis must stop one radius before the face, at 2.5
    // - 0.5 = 2.0.
    for (int i = 0; i < 60; ++i)
        cc->Move({0, 0, 0.1f});
    const Vector3 p = cc->GetTransform().Position();
    EXPECT_NEAR(p.z, 2.0f, 0.03f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_TRUE(cc->GetCollisionFlags() & CollidedSides);
}

TEST(CharacterController, SlidesAlongAWallAtFortyFiveDegrees) {
    Engine engine;
    // A wall through the origin's diagonal: its face normal is (-1, 0, -1)/sqrt 2.
    BoxCollider* wall = MakeBox("wall", {3, 1, 3}, {20, 2, 1});
    wall->GetTransform().SetEulerAngles({0, 45, 0});
    CharacterController* cc = MakeMover({0, 0, 0});
    Vector3 before = cc->GetTransform().Position();
    // Walk along +z into the wall until touching, then keep pushing.
    for (int i = 0; i < 100; ++i)
        cc->Move({0, 0, 0.1f});
    // The axis starts about 4.24 from the wall's mid plane and touches at 1.0, which takes about
    // 46 moves. The others already slide, and the length of 20 keeps the controller on the face
    // throughout.
    const Vector3 touching = cc->GetTransform().Position();
    for (int i = 0; i < 10; ++i)
        cc->Move({0, 0, 0.1f});
    const Vector3 after = cc->GetTransform().Position();
    const Vector3 slid = after - touching;
    // Sliding keeps the part of the push along the wall: 1 unit pushed, about 0.707 along the wall
    // direction (-1, 0, 1)/sqrt 2, i.e. -0.5 in x and +0.5 in z.
    EXPECT_NEAR(slid.x, -0.5f, 0.05f);
    EXPECT_NEAR(slid.z, 0.5f, 0.05f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    // It stays outside the wall: distance of the axis from the wall's mid plane is radius + half depth.
    const float planeDistance = Vector3::Dot(after - Vector3(3, 0, 3), Vector3(-1, 0, -1).Normalized());
    EXPECT_NEAR(planeDistance, 1.0f, 0.03f);
}

TEST(CharacterController, ClimbsAStepLowerThanStepOffsetAndNotAHigherOne) {
    struct Case {
        float stepHeight;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.6f, false}};
    for (const Case& c : cases) {
        Engine engine;
        MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        MakeBox("step", {0, c.stepHeight * 0.5f, 5}, {4, c.stepHeight, 4});
        CharacterController* cc = MakeMover({0, 0, 0});
        // The offset lies between the two step heights, so the first step is climbed and the
        // second acts as a wall.
        cc->SetStepOffset(0.3f);
        // The small downward part holds the controller on the floor or the step, which the
        // grounded check after the loop needs. The step starts at z 3: a blocked controller stops
        // at 3 - 0.5 = 2.5, a climbing one gets past 4.
        for (int i = 0; i < 60; ++i)
            cc->Move({0, -0.05f, 0.1f});
        const Vector3 p = cc->GetTransform().Position();
        if (c.climbs) {
            EXPECT_GT(p.z, 4.0f) << c.stepHeight;
            EXPECT_NEAR(p.y, c.stepHeight, 0.03f);
        } else {
            EXPECT_NEAR(p.z, 2.5f, 0.06f) << c.stepHeight;
            EXPECT_NEAR(p.y, 0.0f, 0.03f);
        }
        EXPECT_TRUE(cc->IsGrounded()) << c.stepHeight;
    }
}

TEST(CharacterController, WithoutGroundAFlatMoveKeepsItsHeightAndIsNotGrounded) {
    Engine engine;
    CharacterController* cc = MakeMover({0, 0, 0});
    cc->Move({1, 0, 1});
    EXPECT_TRUE(Vector3::Approximately(cc->GetTransform().Position(), {1, 0, 1}, 1e-5f));
    EXPECT_FALSE(cc->IsGrounded());
}

TEST(CharacterController, PassesThroughTriggersAndSetPositionTeleports) {
    Engine engine;
    MakeBox("zone", {0, 1, 3}, {6, 2, 1}, 0, true);
    CharacterController* cc = MakeMover({0, 0, 0});
    cc->Move({0, 0, 5});
    EXPECT_NEAR(cc->GetTransform().Position().z, 5.0f, 1e-4f);
    MakeBox("wall", {0, 1, 8}, {6, 2, 1});
    cc->SetPosition({0, 0, 20}); // beyond the wall, no sweep
    EXPECT_NEAR(cc->GetTransform().Position().z, 20.0f, 1e-5f);
    // This move does sweep: coming from z 20 it meets the wall's far face at 8.5 and stops a
    // radius away, at 9.0.
    cc->Move({0, 0, -20});
    EXPECT_NEAR(cc->GetTransform().Position().z, 9.0f, 0.03f);
}

TEST(CharacterController, ANonFiniteMotionIsIgnored) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The last motion has a finite z of 1, so the test also shows that one bad component discards
    // the whole motion.
    const Vector3 motions[] = {{inf, 0, 0}, {0, -inf, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 1}};
    for (Vector3 motion : motions) {
        Engine engine;
        MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        GameObject* go = GameObject::Create("agent");
        go->GetTransform().SetPosition({1, 0, 2});
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        // Grounds the controller first, so that the check after the ignored motion shows the
        // grounded state was kept too.
        cc->Move({0, -0.1f, 0});
        const Vector3 before = go->GetTransform().Position();
        cc->Move(motion);
        EXPECT_EQ(go->GetTransform().Position(), before);
        EXPECT_TRUE(cc->IsGrounded());
        // An ordinary move must still work afterwards, from z 2 to 2.5, which shows that no bad
        // value was left behind in the controller.
        cc->Move({0, 0, 0.5f});
        EXPECT_NEAR(go->GetTransform().Position().z, 2.5f, 1e-4f);
    }
}

} // namespace
