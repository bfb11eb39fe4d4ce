/*
 * Moves boxes under gravity, forces and impulses, and compares their positions and velocities with
 * values worked out by hand. Each test creates its Engine first, because MakeBox is given no
 * engine and relies on the current one. Impulses are read back at once, plain forces only after a
 * step.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace physics_test;

TEST(Rigidbody, FallsLandsOnAStaticBoxAndGoesToSleep) {
    Engine engine;
    MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = MakeBox("crate", {0, 3, 0}, {1, 1, 1});
    auto* rb = crate->GetGameObject().AddComponent<Rigidbody>();
    engine.RunFrames(30); // half a second
    // Half a second of free fall covers 0.5 * 9.81 * 0.25 = 1.23, so the crate is near y = 1.77;
    // the 0.2 is slack for stepping.
    EXPECT_LT(crate->GetTransform().Position().y, 3.0f - 0.5f * 9.81f * 0.25f + 0.2f);
    EXPECT_LT(rb->Velocity().y, -3.0f);
    int frames = 0;
    // The cap turns a body that never sleeps into a failed check instead of an endless loop.
    while (!rb->IsSleeping() && frames < 600) {
        engine.Step();
        ++frames;
    }
    EXPECT_TRUE(rb->IsSleeping());
    // The floor's top is at -0.5 + 0.5 = 0, so the crate's centre rests at 0.5.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST(Rigidbody, ForceAtAnOffsetPointSpinsItAndAtTheCentreDoesNot) {
    struct Case {
        Vector3 offset;
        bool spins;
    } cases[] = {{{0, 0.5f, 0}, true}, {{0, 0, 0}, false}};
    for (const Case& c : cases) {
        Engine engine;
        Physics::SetGravity(Vector3::Zero());
        BoxCollider* part = MakeBox("part", {0, 0, 0}, {1, 1, 1});
        auto* rb = part->GetGameObject().AddComponent<Rigidbody>();
        // The part sits at the origin, so the offset is also the world point. At 0.5 up, the
        // torque is 0.5 * 200 = 100 about -z.
        rb->AddForceAtPosition({200, 0, 0}, c.offset);
        engine.Step(0.02f);
        // 200 N for one 0.02 s step on 1 kg.
        EXPECT_NEAR(rb->Velocity().x, 4.0f, 0.01f);
        if (c.spins) {
            // Force along +x above the centre turns it about -z.
            EXPECT_LT(rb->AngularVelocity().z, -1.0f);
            engine.RunFrames(10);
            EXPECT_NE(part->GetTransform().Rotation(), Quaternion::Identity());
        } else {
            EXPECT_NEAR(rb->AngularVelocity().Magnitude(), 0.0f, 1e-5f);
        }
    }
}

TEST(Rigidbody, KinematicBodyHoldsStillAndGravityFlagStopsFalling) {
    Engine engine;
    BoxCollider* part = MakeBox("part", {0, 5, 0}, {1, 1, 1});
    auto* rb = part->GetGameObject().AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    engine.RunFrames(30);
    EXPECT_NEAR(part->GetTransform().Position().y, 5.0f, 1e-5f);
    rb->SetIsKinematic(false);
    rb->SetUseGravity(false);
    // Speed gathered while kinematic would show here as drift, since gravity is now off.
    engine.RunFrames(30);
    EXPECT_NEAR(part->GetTransform().Position().y, 5.0f, 1e-5f);
    rb->SetUseGravity(true);
    engine.RunFrames(30);
    EXPECT_LT(part->GetTransform().Position().y, 4.0f);
    rb->SetIsKinematic(true);
    EXPECT_EQ(rb->Velocity(), Vector3::Zero());
}

TEST(Rigidbody, ImpulseAndVelocityChangeActAtOnce) {
    Engine engine;
    Physics::SetGravity(Vector3::Zero());
    BoxCollider* part = MakeBox("part", {0, 0, 0}, {1, 1, 1});
    auto* rb = part->GetGameObject().AddComponent<Rigidbody>();
    rb->SetMass(2);
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);
    // The impulse is divided by the mass, 4 / 2 = 2; the velocity change below ignores the mass.
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-5f);
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->Velocity().z, 3.0f, 1e-5f);
    rb->SetConstraints(FreezePositionX);
    engine.Step(0.02f);
    // Unfrozen, x would have moved 2 * 0.02 = 0.04.
    EXPECT_NEAR(part->GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(part->GetTransform().Position().z, 0.06f, 1e-4f);
}

} // namespace
