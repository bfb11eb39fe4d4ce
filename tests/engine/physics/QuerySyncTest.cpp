/*
 * Checks that physics queries see colliders placed by code earlier in the same frame, with no
 * engine step in between. Each case runs one query that finds nothing, moves or creates a
 * collider, and queries again. The first query matters: it makes the engine look at the scene
 * once, so the second one fails if that earlier state is simply reused.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using namespace physics_test;

struct PlacementCase {
    const char* name;
    // Runs after the frame's first query; leaves a solid collider whose near face is at z 4.5.
    std::function<void()> place;
};

} // namespace

TEST(PhysicsQuerySync, CollidersPlacedByCodeWithinTheFrameAreSeenByTheNextQuery) {
    const PlacementCase cases[] = {
        {"static collider placed after the first query",
         [] {
             GameObject::Find("parked")->GetTransform().SetPosition({0, 0, 5});
         }},
        {"collider added and placed in the same frame",
         [] {
             MakeBox("pooled", {50, 0, 0}, {1, 1, 1})->GetTransform().SetPosition({0, 0, 5});
         }},
        {"static child of a parent moved by code",
         [] {
             // The shelf was parented while both stood at the same place, so moving the rack to z
             // 5 carries the shelf there too.
             GameObject::Find("rack")->GetTransform().SetPosition({0, 0, 5});
         }},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        MakeBox("parked", {50, 0, 0}, {1, 1, 1});
        GameObject* rack = GameObject::Create("rack");
        rack->GetTransform().SetPosition({-50, 0, 0});
        MakeBox("shelf", {-50, 0, 0}, {1, 1, 1})->GetTransform().SetParent(&rack->GetTransform());
        engine.Step();
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        c.place();
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.Distance, 4.5f, 1e-4f);
        // Exactly one collider may be found, so the other boxes must still be at their far-off
        // places.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f).size(), 1u);
    }
}
