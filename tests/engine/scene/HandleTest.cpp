/*
 * Checks how a handle tells an empty state, a live object and a destroyed one apart. An unset
 * handle is empty, not destroyed; a handle whose target has died is destroyed, not empty, and both
 * give null from Get. The later tests look for mix-ups with newer objects: in the same engine
 * after frames have passed, and across two engines built one after the other.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Handle, EmptyIsNotDestroyed) {
    Handle<GameObject> h;
    EXPECT_TRUE(h.IsEmpty());
    EXPECT_FALSE(h.IsDestroyed());
    EXPECT_EQ(h.Get(), nullptr);
}

TEST(Handle, DestroyedObjectReadsAsAbsent) {
    Engine engine;
    auto* go = GameObject::Create("a");
    auto* c = go->AddComponent<Component>();
    Handle<GameObject> hg(go);
    Handle<Component> hc(c);
    EXPECT_TRUE(hg.IsAlive());
    DestroyImmediate(go);
    EXPECT_TRUE(hg.IsDestroyed());
    // Only the object was destroyed, yet the component's handle must report it too.
    EXPECT_TRUE(hc.IsDestroyed());
    EXPECT_FALSE(hg.IsEmpty());
    EXPECT_EQ(hg.Get(), nullptr);
}

TEST(Handle, ReusedSlotIsNotConfusedWithTheOldObject) {
    Engine engine;
    auto* first = GameObject::Create("first");
    Handle<GameObject> old(first);
    DestroyImmediate(first);
    engine.Step();
    // New objects may take the freed slot; the old handle must not see them.
    for (int i = 0; i < 16; ++i)
        GameObject::Create("n");
    EXPECT_TRUE(old.IsDestroyed());
    EXPECT_EQ(old.Get(), nullptr);
}

TEST(Handle, InstanceIdsAreUniqueAndNeverReused) {
    Engine engine;
    auto* a = GameObject::Create("a");
    const int idA = a->GetInstanceID();
    DestroyImmediate(a);
    engine.Step();
    auto* b = GameObject::Create("b");
    EXPECT_NE(b->GetInstanceID(), idA);
    EXPECT_NE(b->GetTransform().GetInstanceID(), b->GetInstanceID());
}

TEST(Handle, HandlesFromAnEarlierEngineReadDestroyed) {
    Handle<GameObject> h;
    {
        Engine engine;
        h = GameObject::Create("a");
    }
    Engine next;
    EXPECT_TRUE(h.IsDestroyed());
}
