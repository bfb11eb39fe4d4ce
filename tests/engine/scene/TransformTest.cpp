/*
 * Tests position, rotation, scale and parenting of transforms through small hierarchies whose
 * results can be worked out by hand. A child's world values are derived from its local values and
 * its parent's, so several tests change the parent and then read the child. Others cover the two
 * ways of reparenting, the range of angles read back and the case where there is no direction to
 * look in.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Compares each component within 1e-4, since rotations go through floating-point trigonometry.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, ChildFollowsRotatedScaledParent) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->GetTransform().SetPosition({10, 0, 0});
    p->GetTransform().SetEulerAngles({0, 90, 0});
    p->GetTransform().SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", &p->GetTransform());
    c->GetTransform().SetLocalPosition({0, 0, 1});
    // Yaw +90 turns forward into +x; scale 2 doubles the offset.
    ExpectNear(c->GetTransform().Position(), {12, 0, 0});
    ExpectNear(c->GetTransform().Forward(), {1, 0, 0});
    ExpectNear(c->GetTransform().LossyScale(), {2, 2, 2});
    p->GetTransform().SetPosition({0, 0, 0});
    // Only the parent moved; the child's world position has to follow without being set again: 0 +
    // 2 = 2.
    ExpectNear(c->GetTransform().Position(), {2, 0, 0});
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocal) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->GetTransform().SetPosition({5, 0, 0});
    auto* a = GameObject::Create("a");
    a->GetTransform().SetPosition({1, 2, 3});
    // True keeps the world position, so the local one is recomputed: 1 - 5 = -4.
    a->GetTransform().SetParent(&p->GetTransform(), true);
    ExpectNear(a->GetTransform().Position(), {1, 2, 3});
    ExpectNear(a->GetTransform().LocalPosition(), {-4, 2, 3});
    auto* b = GameObject::Create("b");
    b->GetTransform().SetPosition({1, 2, 3});
    // False keeps the local numbers as they are, so the object moves in the world: 1 + 5 = 6.
    b->GetTransform().SetParent(&p->GetTransform(), false);
    ExpectNear(b->GetTransform().Position(), {6, 2, 3});
    EXPECT_EQ(p->GetTransform().ChildCount(), 2);
    // Moves b ahead of a, which was parented first.
    b->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(p->GetTransform().GetChild(0), &b->GetTransform());
    // With the second argument left out, the world position is kept.
    b->GetTransform().SetParent(nullptr);
    ExpectNear(b->GetTransform().Position(), {6, 2, 3});
    EXPECT_EQ(p->GetTransform().ChildCount(), 1);
}

TEST(Transform, ParentingUnderInactiveParentDeactivates) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->SetActive(false);
    auto* c = GameObject::Create("c");
    // The child was active on its own and becomes inactive in the hierarchy through the move
    // alone.
    c->GetTransform().SetParent(&p->GetTransform());
    EXPECT_FALSE(c->ActiveInHierarchy());
}

TEST(Transform, EulerAnglesReadBackInRange) {
    Engine engine;
    auto* go = GameObject::Create("a");
    go->GetTransform().SetEulerAngles({0, -90, 0});
    // Negative angles come back wrapped: -90 + 360 = 270.
    ExpectNear(go->GetTransform().EulerAngles(), {0, 270, 0});
}

TEST(Transform, LookAtZeroDirectionKeepsRotation) {
    Engine engine;
    auto* go = GameObject::Create("a");
    go->GetTransform().SetEulerAngles({0, 45, 0});
    // The target is the object's own position, so the direction has zero length and cannot be
    // normalised; the 45 degree yaw must survive.
    go->GetTransform().LookAt(go->GetTransform().Position());
    ExpectNear(go->GetTransform().EulerAngles(), {0, 45, 0});
    // The object is still at the origin, so this target lies straight behind it along z.
    go->GetTransform().LookAt(Vector3{0, 0, -5});
    ExpectNear(go->GetTransform().Forward(), {0, 0, -1});
}

TEST(Transform, VersionBumpsForDescendants) {
    Engine engine;
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", &p->GetTransform());
    // The version is compared only for being different, so the amount by which it grows is left
    // open.
    const auto v = c->GetTransform().Version();
    p->GetTransform().SetPosition({1, 0, 0});
    EXPECT_NE(c->GetTransform().Version(), v);
}
