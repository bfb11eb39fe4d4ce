/*
 * Pins down the order in which component hooks run through creation, frames, disabling,
 * destruction, scene loads and engine shutdown. Recorder components append their hook names to one
 * shared list, which the tests clear just before the step they care about and then compare in
 * full. The remaining components misbehave on purpose from inside a hook: they destroy objects,
 * throw, change the hierarchy, load a scene or create something new. Those tests check that the
 * engine finishes the frame or the destruction with nothing left over.
 */
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all tests here. The fixture's engine is torn down after a test body ends, and
// recorders still alive then add their shutdown hooks, so each test has to start by clearing it.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
    void Awake() override { calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { calls.push_back(id_ + ".OnEnable"); }
    void Start() override { calls.push_back(id_ + ".Start"); }
    void Update() override { calls.push_back(id_ + ".Update"); }
    void LateUpdate() override { calls.push_back(id_ + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(id_ + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id_ + ".OnDestroy"); }
    void OnApplicationQuit() override { calls.push_back(id_ + ".Quit"); }

private:
    std::string id_;
};

// Overrides no hook, so it has nothing to do in a frame.
class Silent : public Component {};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { calls.clear(); }
    Engine engine;
};

} // namespace

TEST_F(LifecycleTest, CreationHandlerRunsInsideAddComponent) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, FrameCallbackOrderAndStartBeforeFirstUpdate) {
    GameObject::Create("a")->AddComponent<Recorder>();
    calls.clear();
    engine.Step(0.02f); // exactly one fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    engine.Step(0.02f);
    // Start is missing now because it runs once, before the first update.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivation) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding a component to an inactive object runs no hook at all; Awake waits for the first
    // activation and comes before OnEnable.
    go->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentIsInactiveInHierarchy) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    parent->SetActive(false);
    // The child's own flag stays set. Only its state in the hierarchy follows the parent, which is
    // why activating the parent brings the child back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(calls.back(), "c.OnDisable");
    calls.clear();
    parent->SetActive(true);
    // Awake is not repeated: the child had already been awake before it was disabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Handle<GameObject> h(go);
    Destroy(go);
    // Destroy only marks the object. The handle stays alive until the coming step ends.
    EXPECT_TRUE(h.IsAlive());
    calls.clear();
    engine.Step(0.02f);
    EXPECT_TRUE(h.IsDestroyed());
    // Start and the frame hooks still run in the frame of the destroy call.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate",
                                               "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentRemovedBeforeStartNeverStarts) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    DestroyImmediate(r);
    calls.clear();
    engine.RunFrames(3);
    EXPECT_TRUE(calls.empty());
    // The object itself survives; only the component was removed.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

namespace {
// Destroys every object in a list from inside its update, including ones later in the list.
class Destroyer : public Component {
public:
    std::vector<Handle<GameObject>>* Victims = nullptr;
    int* Updates = nullptr;
    // The loop reaches this component's own object too. Victims is read once, before anything is
    // destroyed, and the list belongs to the test, so the loop can go on after that. Handles to
    // objects already gone test false and are skipped.
    void Update() override {
        ++*Updates;
        for (auto& v : *Victims)
            if (v) DestroyImmediate(v.Get());
    }
};
} // namespace

TEST_F(LifecycleTest, DestroyDuringIterationIsSafe) {
    std::vector<Handle<GameObject>> objects;
    int updates = 0;
    for (int i = 0; i < 5; ++i) {
        auto* go = GameObject::Create("o" + std::to_string(i));
        auto* d = go->AddComponent<Destroyer>();
        d->Victims = &objects;
        d->Updates = &updates;
        objects.emplace_back(go);
    }
    engine.Step();
    for (auto& o : objects)
        EXPECT_TRUE(o.IsDestroyed());
    // The first update raises the count to 1 and destroys all five objects, itself included.
    EXPECT_EQ(updates, 1); // the others were gone before their turn
    // One more frame runs over the lists after their members have gone.
    engine.Step();
}

TEST_F(LifecycleTest, DisableStopsUpdatesAndEnableResumesThem) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    engine.Step();
    r->SetEnabled(false);
    calls.clear();
    engine.Step();
    EXPECT_TRUE(calls.empty());
    r->SetEnabled(true);
    // A frame of zero length moves no time forward, so no fixed step falls due and FixedUpdate is
    // absent from the list below. Start is absent as well, since it ran in the first frame.
    engine.Step(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksLeaveTheFrameLists) {
    for (int i = 0; i < 10; ++i)
        GameObject::Create("s")->AddComponent<Silent>();
    GameObject::Create("r")->AddComponent<Recorder>();
    engine.Step();
    engine.Step();
    // Ten silent components and one recorder were added; only the recorder remains listed.
    EXPECT_EQ(engine.UpdateListSize(), 1u);
}

TEST_F(LifecycleTest, FindByTypeAndNameSeesActiveObjectsOnly) {
    // The search by base type must find this derived class as well.
    struct Derived : Recorder {};
    auto* a = GameObject::Create("a");
    a->AddComponent<Derived>();
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 1u);
    // Passing true includes inactive objects, so b is counted along with a.
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("a"), a);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    auto* keep = GameObject::Create("keep");
    keep->MarkDontDestroyOnLoad();
    // Held through a handle because the object is expected to die in the load, after which a raw
    // pointer could not be checked.
    Handle<GameObject> drop(GameObject::Create("drop"));
    bool built = false;
    engine.RegisterScene(1, "Editor", [&] {
        built = true;
        GameObject::Create("fresh");
    });
    engine.LoadScene(1);
    // The load is requested outside a frame; the results are read after one frame has run.
    engine.Step();
    EXPECT_TRUE(built);
    EXPECT_TRUE(drop.IsDestroyed());
    EXPECT_EQ(GameObject::Find("keep"), keep);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
}

TEST(EngineShutdown, QuitHandlersRunBeforeDestruction) {
    calls.clear();
    {
        Engine engine;
        GameObject::Create("a")->AddComponent<Recorder>();
        // Drops Awake and OnEnable, so that only what the engine's destructor causes is left to
        // compare.
        calls.clear();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

namespace {
class Thrower : public Component {
public:
    int Updates = 0;
    void Update() override {
        ++Updates;
        throw std::runtime_error("boom");
    }
};
} // namespace

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Recorder>();
    engine.Step();
    engine.Step();
    // Two frames, two updates: throwing does not take the component out of later frames.
    EXPECT_EQ(t->Updates, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // The recorder was added after the thrower and still gets its update in both frames.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 2);
}

namespace {
// Changes the hierarchy from its disable handler, as pooled effects and spawners do.
class HierarchyChanger : public Component {
public:
    enum class Action { SpawnSiblings, Detach } What = Action::SpawnSiblings;
    // Runs while the parent is being torn down. Spawning adds 16 children to the very list being
    // destroyed, and detaching tries to take the object out of it.
    void OnDisable() override {
        if (What == Action::Detach) {
            GetTransform().SetParent(nullptr);
            return;
        }
        for (int i = 0; i < 16; ++i)
            GameObject::Create("fx", GetTransform().Parent());
    }
};
} // namespace

TEST_F(LifecycleTest, HierarchyChangesFromDisableHandlersDuringDestroyAreSafe) {
    // Both passes share one engine, so each has to leave the scene empty for the next.
    for (auto action : {HierarchyChanger::Action::SpawnSiblings, HierarchyChanger::Action::Detach}) {
        SCOPED_TRACE(static_cast<int>(action));
        calls.clear();
        LogCapture log;
        auto* parent = GameObject::Create("p");
        auto* changer = GameObject::Create("a", &parent->GetTransform());
        changer->AddComponent<HierarchyChanger>()->What = action;
        auto* sibling = GameObject::Create("b", &parent->GetTransform());
        sibling->AddComponent<Recorder>("b");
        Handle<GameObject> a(changer), b(sibling);
        calls.clear();
        DestroyImmediate(parent);
        EXPECT_TRUE(a.IsDestroyed());
        EXPECT_TRUE(b.IsDestroyed());
        // The recorder on the sibling gets each hook exactly once, however the first child
        // disturbed the list.
        EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
        // A child cannot leave a tree that is being destroyed: it would survive half torn down.
        EXPECT_EQ(log.Contains(LogLevel::Error, "being destroyed"),
                  action == HierarchyChanger::Action::Detach);
        engine.Step();
        // Zero roots shows that the spawned objects went with the parent and that the detached
        // child did not become a root.
        EXPECT_EQ(engine.ActiveScene().Roots().size(), 0u);
    }
}

namespace {
class SceneLoader : public Component {
public:
    std::string* Out = nullptr;
    void Update() override {
        // Unlike LoadScene, this switches scenes within the call, so the rest of the method runs
        // on an object already destroyed.
        Engine::Instance().LoadSceneNow(1);
        // This object is destroyed now, but its memory (and its scene) lasts until the frame ends.
        *Out = GetGameObject().GetScene()->Name();
    }
};
} // namespace

TEST_F(LifecycleTest, LoadingASceneFromAnUpdateKeepsTheOldSceneUntilTheFrameEnds) {
    engine.RegisterScene(1, "Editor", [] {});
    std::string seen;
    auto* loader = GameObject::Create("loader")->AddComponent<SceneLoader>();
    loader->Out = &seen;
    Handle<Component> h(loader);
    engine.Step();
    EXPECT_TRUE(h.IsDestroyed());
    // The name comes from the scene the engine started with, although scene 1 is already being
    // loaded when it is read.
    EXPECT_EQ(seen, "Game");
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
}

namespace {
// Leaves something behind when it goes, as a dying enemy drops a coin.
class Dropper : public Component {
public:
    std::vector<Handle<GameObject>>* Drops = nullptr;
    // The new object is created in the middle of the scene's destruction, after the set of objects
    // to destroy may seem settled.
    void OnDestroy() override {
        auto* drop = GameObject::Create("drop");
        drop->AddComponent<Recorder>("drop");
        Drops->emplace_back(drop);
    }
};
} // namespace

TEST_F(LifecycleTest, ObjectsMadeByDestructionHandlersDuringASceneLoadGoWithTheScene) {
    engine.RegisterScene(1, "Editor", [] {});
    std::vector<Handle<GameObject>> drops;
    GameObject::Create("enemy")->AddComponent<Dropper>()->Drops = &drops;
    // Called outside any frame, so the checks directly below need no step first.
    engine.LoadSceneNow(1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0].IsDestroyed());
    // Exactly one call: the late object is destroyed, and not twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "drop.OnDestroy"), 1);
    engine.RunFrames(3);
    // It died within the load, so it never reached an update in the new scene.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "drop.Update"), 0);
}
