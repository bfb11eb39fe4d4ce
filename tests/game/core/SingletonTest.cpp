/*
 * Compares the singleton bases by how an instance gets registered, what a second one does, and
 * what Instance() answers before creation, after destruction and during quit. The component bases
 * differ in whether a read may create an object and whether that object outlives a scene load. The
 * plain class bases at the end need no engine. In between, one test covers how BaseBehaviour
 * releases its fields on destruction. Each component test builds its own Engine, and some open a
 * second one after the first has gone to see that state starts afresh.
 */
#include "game/core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/ClassSingleton.h"
#include "game/core/MonoSingleton.h"
#include "game/core/MonoSingletonDontDestory.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/core/OrvaneMonoSingleton.h"
#include "game/core/SingletonWithCreate.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

// Stand-ins named like the managers that use each base.
class MapUnit : public MonoSingleton<MapUnit> {};
class ResourceManager : public MonoSingleton<ResourceManager> {};
class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {};
// Counts calls of the creation hook, so the tests can tell an instance made by a read from one
// placed in a scene.
class GameUIManager : public MonoSingletonWithCreateDontDestory<GameUIManager> {
public:
    int Created = 0;

protected:
    void OnSingletonCreated() override { ++Created; }
};
class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    int Created = 0;

protected:
    void OnSingletonCreated() override { ++Created; }
};
namespace Orvane {
class AdsManager : public MonoSingleton<AdsManager> {
public:
    int Inits = 0;
    AdsManager* SeenInInit = nullptr;

protected:
    // Calls Instance() from inside the init to prove that registration comes first; otherwise the
    // nested read could not return this object.
    void OnSingletonInit() override {
        ++Inits;
        SeenInInit = Instance();
    }
};
} // namespace Orvane

TEST(MonoSingleton, NoInstanceGivesNoneAndCreatesNothing) {
    Engine engine;
    EXPECT_EQ(MapUnit::Instance(), nullptr);
    EXPECT_FALSE(MapUnit::IsValid());
    // An empty root list shows that the failed read did not leave an object behind.
    EXPECT_EQ(engine.ActiveScene().Roots().size(), 0u);
}

TEST(MonoSingleton, DestroyingTheSecondClearsRegistrationAndTheFirstIsFoundAgain) {
    Engine engine;
    auto* first = GameObject::Create("a")->AddComponent<ResourceManager>();
    auto* second = GameObject::Create("b")->AddComponent<ResourceManager>();
    EXPECT_EQ(ResourceManager::Instance(), first);
    // The second one was never what Instance() returned, yet its destruction may still touch the
    // shared registration. The next read has to come back with the first.
    DestroyImmediate(second);
    EXPECT_EQ(ResourceManager::Instance(), first);
    EXPECT_TRUE(ResourceManager::IsValid());
}

TEST(MonoSingletonDontDestory, SecondStaysAliveAndUnregistered) {
    Engine engine;
    auto* first = GameObject::Create("a")->AddComponent<GameMainManager>();
    // Keeps the object as well as the component, because the test must show that the duplicate
    // stays in the active scene.
    auto* secondObject = GameObject::Create("b");
    auto* second = secondObject->AddComponent<GameMainManager>();
    EXPECT_EQ(GameMainManager::Instance(), first);
    EXPECT_NE(second, nullptr);
    // Compares the addresses of the name strings, not their text, so equality means the very same
    // scene.
    EXPECT_EQ(&first->GetGameObject().GetScene()->Name(), &engine.DontDestroyScene().Name());
    EXPECT_EQ(secondObject->GetScene(), &engine.ActiveScene());
    // The first instance was moved out of the active scene, so loading a scene leaves it alive and
    // registered.
    engine.LoadSceneNow(0);
    EXPECT_EQ(GameMainManager::Instance(), first);
}

TEST(MonoSingletonDontDestory, AfterQuitHandlerTheNextReadRegistersAgain) {
    Engine engine;
    auto* m = GameObject::Create("a")->AddComponent<GameMainManager>();
    // Calls the handler directly. The component itself is still alive, so a later read can find it
    // and return it.
    m->OnApplicationQuit();
    EXPECT_EQ(GameMainManager::Instance(), m);
}

TEST(MonoSingletonWithCreate, FirstReadCreatesNamedObjectOnce) {
    Engine engine;
    // With no instance present the read makes a root object named after the class. The second read
    // below returns the same one, and the count stays at 1 because the hook runs for the creation
    // only.
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetGameObject().Name(), "Singleton of GameUIManager");
    EXPECT_EQ(ui->GetGameObject().GetTransform().Parent(), nullptr);
    EXPECT_EQ(ui->Created, 1);
    EXPECT_EQ(GameUIManager::Instance(), ui);
    EXPECT_EQ(ui->Created, 1);
    EXPECT_TRUE(GameUIManager::IsValid());
}

TEST(MonoSingletonWithCreate, PlacedInstanceIsRegisteredWithoutCreatedCall) {
    Engine engine;
    auto* placed = GameObject::Create("Sound")->AddComponent<GameSoundManager>();
    // Asked before any read, so the registration must come from the component's own creation
    // handler.
    EXPECT_TRUE(GameSoundManager::IsValid());
    EXPECT_EQ(GameSoundManager::Instance(), placed);
    // The hook reports creation by a read; a placed instance never went through that path.
    EXPECT_EQ(placed->Created, 0);
}

TEST(MonoSingletonWithCreate, AfterQuitIsInvalidButInstanceStillAnswers) {
    Engine engine;
    auto* placed = GameObject::Create("Sound")->AddComponent<GameSoundManager>();
    placed->OnApplicationQuit();
    EXPECT_FALSE(GameSoundManager::IsValid());
    EXPECT_TRUE(GameSoundManager::IsQuit());
    // Quitting turns IsValid false but does not stop this base from handing out an instance that
    // exists, so the two answers can differ.
    EXPECT_EQ(GameSoundManager::Instance(), placed);
    EXPECT_FALSE(GameSoundManager::IsValid()); // IsValid never looks up, and IsQuit stays
}

TEST(MonoSingletonWithCreate, NothingIsCreatedWhileQuitting) {
    // Starts as a non-null value that is never dereferenced. Null at the end then proves that the
    // probe ran and wrote its result. The variable lives outside the block because the engine is
    // gone when it is checked.
    GameUIManager* during = reinterpret_cast<GameUIManager*>(1);
    {
        Engine engine;
        // Its OnDestroy runs while the engine is torn down at the end of the block, the moment
        // when a read must not create an object.
        struct Probe : Component {
            GameUIManager** Out = nullptr;
            void OnDestroy() override { *Out = GameUIManager::Instance(); }
        };
        GameObject::Create("probe")->AddComponent<Probe>()->Out = &during;
    }
    EXPECT_EQ(during, nullptr);
}

TEST(OrvaneMonoSingleton, MoreThanOneInTheSceneLogsAndUsesTheFirst) {
    Engine engine;
    // Two instances are present at the first look-up when it comes from a creation handler that runs
    // before theirs: a reader on the parent of both, all activated together.
    auto* holder = GameObject::Create("holder");
    // Switched off first, so that adding the components does not run their creation handlers one
    // by one; otherwise the second manager would be destroyed on the spot and two would never be
    // present together.
    holder->SetActive(false);
    auto* a = GameObject::Create("a", &holder->GetTransform());
    auto* b = GameObject::Create("b", &holder->GetTransform());
    auto* first = a->AddComponent<Orvane::AdsManager>();
    b->AddComponent<Orvane::AdsManager>();
    struct Reader : Component {
        Orvane::AdsManager* Seen = nullptr;
        void Awake() override { Seen = Orvane::AdsManager::Instance(); }
    };
    auto* reader = holder->AddComponent<Reader>();
    // A handle can report that its object is destroyed, whereas the raw pointer b must not be
    // followed after the activation.
    Handle<GameObject> second(b);
    LogCapture log;
    // Runs the reader on the parent first. Its look-up sees both managers, logs the error and
    // takes the first, and only then do the managers' own handlers run.
    holder->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is more than one AdsManager in the scene."));
    EXPECT_EQ(reader->Seen, first);
    EXPECT_EQ(Orvane::AdsManager::Instance(), first);
    EXPECT_TRUE(second.IsDestroyed()); // its own creation handler found another registered
}

TEST(OrvaneMonoSingleton, CreatedOnTheObjectOfItsFullNameOrANewRoot) {
    {
        Engine engine;
        // The name is the namespace and class joined by a dot. An object already carrying it
        // receives the component, so no new object is made.
        auto* named = GameObject::Create("Orvane.AdsManager");
        auto* ads = Orvane::AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(&ads->GetGameObject(), named);
        EXPECT_EQ(ads->Inits, 1);
        EXPECT_EQ(ads->SeenInInit, ads); // Instance() inside the init gets itself
    }
    // The first engine ended with the block, and its named object with it, so this read has to
    // make a root itself and keep it across scene loads.
    Engine engine;
    auto* ads = Orvane::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->GetGameObject().Name(), "Orvane.AdsManager");
    EXPECT_EQ(ads->GetGameObject().GetScene(), &engine.DontDestroyScene());
}

TEST(OrvaneMonoSingleton, SecondInstanceDestroysItsOwnObjectAtOnce) {
    Engine engine;
    auto* first = GameObject::Create("first")->AddComponent<Orvane::AdsManager>();
    auto* secondObject = GameObject::Create("second");
    // Taken before the manager is added, because that call destroys the object and leaves
    // secondObject unusable afterwards.
    Handle<GameObject> second(secondObject);
    // Gives the object another component, to show that the whole object goes and not just the
    // extra manager.
    secondObject->AddComponent<Component>();
    // Null is the result here because the component's own creation handler destroyed its object
    // during the call.
    EXPECT_EQ(secondObject->AddComponent<Orvane::AdsManager>(), nullptr);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(Orvane::AdsManager::Instance(), first);
}

TEST(OrvaneMonoSingleton, ChildOrNotKeptIsNotMarkedButStillInitialised) {
    Engine engine;
    auto* parent = GameObject::Create("parent");
    // Being a child, it stays in its parent's scene and is not moved to the lasting one, but the
    // init still runs once.
    auto* child = GameObject::Create("child", &parent->GetTransform());
    auto* ads = child->AddComponent<Orvane::AdsManager>();
    EXPECT_EQ(ads->Inits, 1);
    EXPECT_EQ(child->GetScene(), &engine.ActiveScene());
}

TEST(OrvaneMonoSingleton, KeepOnSceneLoadFalseIsNotMarkedButStillInitialised) {
    Engine engine;
    auto* go = GameObject::Create("ads");
    // Holds back the creation handler, which would otherwise run inside AddComponent, before the
    // flag below could be changed.
    go->SetActive(false);
    auto* ads = go->AddComponent<Orvane::AdsManager>();
    ads->_keepOnSceneLoad = false; // as a scene stores it, before the creation handler runs
    go->SetActive(true);
    EXPECT_EQ(ads->Inits, 1);
    EXPECT_EQ(go->GetScene(), &engine.ActiveScene());
}

TEST(OrvaneMonoSingleton, ReachedByALookUpBeforeItsCreationHandlerItIsInitialisedOnceButNotMarked) {
    Engine engine;
    auto* go = GameObject::Create("both");
    go->SetActive(false);
    // Added before the manager on the same object, so its Awake runs first and the look-up reaches
    // a manager whose own handler has not run yet.
    struct Early : Component {
        Orvane::AdsManager* Seen = nullptr;
        void Awake() override { Seen = Orvane::AdsManager::Instance(); }
    };
    auto* early = go->AddComponent<Early>();
    auto* ads = go->AddComponent<Orvane::AdsManager>();
    // Early's look-up finds and initialises the manager, then the manager's own handler runs and
    // must not initialise it again: Inits goes from 0 to 1 and stays there. The object is left in
    // the active scene.
    go->SetActive(true);
    EXPECT_EQ(early->Seen, ads);
    // Otherwise a manager first reached by a look-up would never be set up.
    EXPECT_EQ(ads->Inits, 1);
    EXPECT_EQ(ads->SeenInInit, ads);
    EXPECT_EQ(go->GetScene(), &engine.ActiveScene());
    EXPECT_EQ(Orvane::AdsManager::Instance(), ads);
    EXPECT_EQ(ads->Inits, 1);
}

TEST(OrvaneMonoSingleton, NothingIsCreatedWhileQuitting) {
    Orvane::AdsManager* during = reinterpret_cast<Orvane::AdsManager*>(1);
    {
        Engine engine;
        struct Probe : Component {
            Orvane::AdsManager** Out = nullptr;
            void OnDestroy() override { *Out = Orvane::AdsManager::Instance(); }
        };
        GameObject::Create("probe")->AddComponent<Probe>()->Out = &during;
    }
    EXPECT_EQ(during, nullptr);
}

TEST(OrvaneMonoSingleton, GivesNoneOnceTheRegisteredInstanceIsDestroyedOrTheAppQuits) {
    {
        Engine engine;
        auto* ads = Orvane::AdsManager::Instance();
        DestroyImmediate(&ads->GetGameObject());
        // Once the registered instance is destroyed, this base stops answering within the same
        // engine, even after another component of the type is added.
        EXPECT_EQ(Orvane::AdsManager::Instance(), nullptr);
        GameObject::Create("again")->AddComponent<Orvane::AdsManager>();
        EXPECT_EQ(Orvane::AdsManager::Instance(), nullptr);
    }
    // A new engine makes the class answer again, so the refusal above does not outlive the engine
    // it arose in.
    Engine engine;
    auto* ads = Orvane::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->OnApplicationQuit();
    // Unlike the other component bases tested here, this one answers null after the quit handler
    // although the component still exists.
    EXPECT_EQ(Orvane::AdsManager::Instance(), nullptr);
}

namespace {
// None comes first and so has the value 0, which is what the cleanup resets an enum to.
enum class Mode { None, One, Two };
struct Point {
    float x, y;
};
// Holds one field for each kind that the cleanup treats in its own way, plus a null list to show
// that an absent collection is accepted.
class MapLike : public BaseBehaviour {
public:
    std::shared_ptr<std::vector<int>> Units = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    std::shared_ptr<std::vector<int>> Absent;
    std::shared_ptr<std::array<int, 3>> Slots =
        std::make_shared<std::array<int, 3>>(std::array<int, 3>{7, 8, 9});
    std::shared_ptr<std::map<int, int>> Table =
        std::make_shared<std::map<int, int>>(std::map<int, int>{{1, 1}});
    std::shared_ptr<std::set<int>> Seen = std::make_shared<std::set<int>>(std::set<int>{4});
    std::shared_ptr<std::queue<int>> Pending = std::make_shared<std::queue<int>>();
    Handle<GameObject> Target;
    float RemainTime = 3.5f;
    Mode State = Mode::Two;
    Point At{1, 2};
    std::string Label = "x";

protected:
    // Clears its own fields before handing over to the base class; an override has to make that
    // call itself for the base's cleanup to run.
    void CleanupFields() override {
        CleanFields(Units, Absent, Slots, Table, Seen, Pending, Target, RemainTime, State, At, Label);
        BaseBehaviour::CleanupFields();
    }
};
} // namespace

TEST(BaseBehaviour, DestructionEmptiesCollectionsAndDropsReferences) {
    Engine engine;
    auto* go = GameObject::Create("m");
    auto* m = go->AddComponent<MapLike>();
    // Second holders of the shared collections, taken before the cleanup resets the pointers in
    // the component; they show whether the contents were emptied or merely let go.
    auto units = m->Units;
    auto slots = m->Slots;
    auto table = m->Table;
    auto seen = m->Seen;
    auto pending = m->Pending;
    pending->push(5);
    m->Target = GameObject::Create("t");
    Handle<GameObject> target = m->Target;
    // Called directly instead of destroying the object, so the component's fields can still be
    // read afterwards.
    m->OnDestroy();
    EXPECT_TRUE(units->empty()); // shared lists are emptied for every holder
    EXPECT_EQ(m->Units, nullptr);
    EXPECT_EQ(m->Absent, nullptr);
    EXPECT_EQ(*slots, (std::array<int, 3>{0, 0, 0})); // arrays keep their length
    EXPECT_EQ(m->Slots, nullptr);
    EXPECT_TRUE(table->empty());
    EXPECT_TRUE(seen->empty());
    EXPECT_EQ(pending->size(), 1u); // queues are dropped with their contents untouched
    EXPECT_EQ(m->Pending, nullptr);
    EXPECT_TRUE(m->Target.IsEmpty());
    EXPECT_TRUE(target.IsAlive()); // nothing referenced is destroyed
    // The float keeps its value although it is passed to CleanFields, while the enum, the struct
    // and the string beside it are reset.
    EXPECT_FLOAT_EQ(m->RemainTime, 3.5f);
    EXPECT_EQ(m->State, Mode::None);
    EXPECT_FLOAT_EQ(m->At.x, 0.0f);
    EXPECT_TRUE(m->Label.empty());
}

namespace {
class Registry : public Singleton<Registry> {};
class Settings : public SingletonWithCreate<Settings> {};
// The private constructor leaves construction to the befriended base alone, which is the condition
// that base enforces. The counter is atomic because several threads may race for the first read.
class Locked : public ClassSingleton<Locked> {
    friend class ClassSingleton<Locked>;
    Locked() { ++Constructed; }

public:
    Locked(const Locked&) = delete;
    static inline std::atomic<int> Constructed{0};
};
class Open : public ClassSingleton<Open> {
public:
    Open() = default;
};
} // namespace

TEST(Singleton, FirstConstructedIsRegisteredUntilCleared) {
    EXPECT_FALSE(Registry::HasInstance());
    EXPECT_EQ(Registry::Instance(), nullptr);
    // Construction registers a, and b then finds the place taken. Clearing through b still empties
    // the registration, although b never held it.
    Registry a;
    Registry b;
    EXPECT_EQ(Registry::Instance(), &a);
    b.ClearInstance();
    EXPECT_FALSE(Registry::HasInstance());
    // The two older objects are still alive but do not register again; the next one constructed
    // takes the free place.
    Registry c;
    EXPECT_EQ(Registry::Instance(), &c);
}

TEST(SingletonWithCreate, ReadsShareOneObjectUntilCleared) {
    Settings& a = Settings::Instance();
    EXPECT_EQ(&Settings::Instance(), &a);
    // Clearing makes the class forget its object, so the next read constructs another one at a
    // different address.
    a.ClearInstance();
    EXPECT_FALSE(Settings::HasInstance());
    EXPECT_NE(&Settings::Instance(), &a);
}

TEST(ClassSingleton, ConstructedOnceAcrossThreads) {
    std::vector<std::thread> threads;
    // Sized in advance so that each thread writes only its own slot; growing the vector from the
    // threads would be a data race.
    std::vector<Locked*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = &Locked::Instance(); });
    // All threads must be joined before the counter and the slots are read, or the checks could
    // run ahead of the writes.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Locked::Constructed.load(), 1);
    for (auto* s : seen)
        EXPECT_EQ(s, seen[0]);
}

TEST(ClassSingleton, PubliclyConstructibleClassIsRefusedOnEveryRead) {
    // Reads twice, because a refusal that happened only on the first read would let a later caller
    // receive an instance.
    for (int i = 0; i < 2; ++i) {
        try {
            Open::Instance();
            FAIL() << "expected an error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(),
                         "Open has at least one accesible ctor making it impossible to enforce singleton "
                         "behaviour");
        }
    }
}
