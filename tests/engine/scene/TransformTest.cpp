#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, ChildFollowsRotatedScaledParent) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({0, 0, 1});
    // Yaw +90 turns forward into +x; scale 2 doubles the offset.
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    p->transform().SetPosition({0, 0, 0});
    ExpectNear(c->transform().position(), {2, 0, 0});
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocal) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->transform().SetPosition({5, 0, 0});
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({1, 2, 3});
    a->transform().SetParent(&p->transform(), true);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition(), {-4, 2, 3});
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 2, 3});
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().position(), {6, 2, 3});
    EXPECT_EQ(p->transform().childCount(), 2);
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    b->transform().SetParent(nullptr);
    ExpectNear(b->transform().position(), {6, 2, 3});
    EXPECT_EQ(p->transform().childCount(), 1);
}

TEST(Transform, ParentingUnderInactiveParentDeactivates) {
    Engine engine;
    auto* p = GameObject::Create("p");
    p->SetActive(false);
    auto* c = GameObject::Create("c");
    c->transform().SetParent(&p->transform());
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST(Transform, EulerAnglesReadBackInRange) {
    Engine engine;
    auto* go = GameObject::Create("a");
    go->transform().SetEulerAngles({0, -90, 0});
    ExpectNear(go->transform().eulerAngles(), {0, 270, 0});
}

TEST(Transform, LookAtZeroDirectionKeepsRotation) {
    Engine engine;
    auto* go = GameObject::Create("a");
    go->transform().SetEulerAngles({0, 45, 0});
    go->transform().LookAt(go->transform().position());
    ExpectNear(go->transform().eulerAngles(), {0, 45, 0});
    go->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(go->transform().forward(), {0, 0, -1});
}

TEST(Transform, VersionBumpsForDescendants) {
    Engine engine;
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", &p->transform());
    const auto v = c->transform().Version();
    p->transform().SetPosition({1, 0, 0});
    EXPECT_NE(c->transform().Version(), v);
}
