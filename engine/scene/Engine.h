// The world and its frame loop: scenes, lifecycle dispatch, time, routines, delayed calls, systems.
// One engine is current at a time; tests build a fresh one per case.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/DelayedCallQueue.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

struct ApplicationInfo {
    RuntimePlatform Platform = RuntimePlatform::Desktop;
    std::string ProductName = "Shadow Run";
    int TargetFrameRate = 60;
    int ScreenWidth = 720;
    int ScreenHeight = 1280;
    float Dpi = 320.0f;
    // Screen sleep time-out in seconds; -1 never sleeps, -2 follows the system setting.
    int SleepTimeout = -2;
};

struct EngineSettings {
    float FixedDeltaTime = 0.02f;
    int MaxFixedStepsPerFrame = 8;
    float MaximumDeltaTime = 1.0f / 3.0f;
    float HeadlessFrameDelta = 1.0f / 60.0f;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool HasInstance();
    // Changes with every engine made; state kept "for the rest of the process" is tied to it, so a
    // new engine (a new test) starts the application afresh.
    static uint64_t Generation();

    // One frame with the headless frame delta, or with the given unscaled delta (a negative or
    // non-finite delta counts as 0; a longer one than the maximum delta as that maximum).
    void Step();
    void Step(float unscaledDelta);
    void RunFrames(int count);

    // Time.
    float GetTime() const { return static_cast<float>(time_); }
    double TimeAsDouble() const { return time_; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    double UnscaledTimeAsDouble() const { return unscaledTime_; }
    float DeltaTime() const { return inFixedStep_ ? settings_.FixedDeltaTime : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return settings_.FixedDeltaTime; }
    float FixedTime() const { return static_cast<float>(fixedTime_); }
    int FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    // Negative scales count as 0; a non-finite one is refused and the scale kept.
    void SetTimeScale(float scale);
    float MaximumDeltaTime() const { return settings_.MaximumDeltaTime; }
    void SetMaximumDeltaTime(float v) { settings_.MaximumDeltaTime = v; }
    bool InFixedStep() const { return inFixedStep_; }
    const EngineSettings& Settings() const { return settings_; }

    // Scenes.
    Scene& ActiveScene() { return *activeScene_; }
    Scene& DontDestroyScene() { return *dontDestroyScene_; }
    void RegisterScene(int buildIndex, std::string name, std::function<void()> builder);
    // Replaces the active scene at the end of this frame; objects marked to survive stay.
    void LoadScene(int buildIndex);
    void LoadSceneNow(int buildIndex);

    // Lookups over active objects of the loaded scenes (includeInactive widens them).
    template <typename T> T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitObjects(
            [&](GameObject& o) {
                found = o.GetComponent<T>();
                return found == nullptr;
            },
            includeInactive);
        return found;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        VisitObjects(
            [&](GameObject& o) {
                o.GetComponents(out);
                return true;
            },
            includeInactive);
        return out;
    }
    GameObject* FindGameObject(std::string_view name);
    // Depth first over the loaded scenes; the visitor returns false to stop.
    void VisitObjects(const std::function<bool(GameObject&)>& visitor, bool includeInactive);

    // Destruction: deferred to the end of the frame, or at once. Memory is freed at the end of the
    // frame either way, so raw pointers taken this frame stay valid while handles read destroyed.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // Application.
    ApplicationInfo& GetApplication() { return app_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool IsQuitting() const { return quitting_; }
    // Quit handlers on every live component, then everything is destroyed. Called by the destructor.
    void Shutdown();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Systems.
    // Adds a system that others hold too (a service the game also reaches through its interface); the
    // engine keeps a share and runs its hooks. When one of that type exists already, that one is kept.
    template <typename S> S& AddSystem(std::shared_ptr<S> system) {
        if (S* s = FindSystem<S>()) {
            Log::Warning("A second engine system of one type was not added");
            return *s;
        }
        S& ref = *system;
        AddSystem(std::type_index(typeid(S)), std::move(system));
        return ref;
    }
    template <typename S> S& GetOrAddSystem() {
        if (S* s = FindSystem<S>()) return *s;
        auto owned = std::make_shared<S>();
        S& ref = *owned;
        AddSystem(std::type_index(typeid(S)), std::move(owned));
        return ref;
    }
    template <typename S> S* FindSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Routines and delayed calls (used through Component).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(uint64_t id);
    // The routines the component hosts (not those elsewhere that run its members).
    void StopRoutinesOf(const Component& owner);
    bool IsRoutineRunning(uint64_t id) const;
    // Room for this many routines at once (see RoutineScheduler::Reserve).
    void ReserveRoutines(size_t count) { routines_.Reserve(count); }
    size_t RoutineRecordCount() const { return routines_.RecordCount(); }
    void ScheduleInvoke(Component& owner, std::string name, float delay, float interval, bool repeating,
                        std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name, bool all);
    bool IsInvoking(const Component& owner, std::string_view name, bool any) const;

    // Count of components in each per-frame list (for tests and benchmarks).
    size_t UpdateListSize() const { return updateList_.size() - freeUpdateSlots_; }

    // Transforms watched for changes (see Transform::WatchChanges) that changed since they were last
    // taken; each appears once. The physics world syncs its colliders from these before a query.
    void TakeChangedTransforms(std::vector<Handle<Transform>>& out);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    enum class FrameList { Update, LateUpdate, FixedUpdate };

    void AddSystem(std::type_index type, std::shared_ptr<EngineSystem> system);
    void MergePendingSystems();
    // Components whose enable handler has run, on active objects of the loaded scenes.
    std::vector<Handle<Component>> EnabledComponents();
    template <typename F> void ForEachSystem(F&& f);

    // Lifecycle dispatch.
    void OnComponentAttached(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ActivateObject(GameObject& o);
    void DeactivateObject(GameObject& o);
    void DestroyObjectNow(GameObject& o);
    void DestroyComponentNow(Component& c);
    void RunDestroyHandlers(GameObject& o);
    void ReleaseObjectTree(GameObject& o);
    void ProcessPendingDestroys();

    void AddToList(FrameList list, Component& c);
    void RemoveFromList(FrameList list, Component& c);
    void RunList(FrameList list);
    void CompactLists();

    void RunPendingStarts();
    RoutineScheduler::Clock RoutineClock() const { return {frameCount_, time_, unscaledTime_}; }

    EngineSettings settings_;
    ApplicationInfo app_;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool shutDown_ = false;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> dontDestroyScene_;
    struct SceneEntry {
        std::string Name;
        std::function<void()> Builder;
    };
    std::map<int, SceneEntry> sceneBuilders_;
    int pendingSceneLoad_ = -1;

    std::vector<Component*> updateList_, lateUpdateList_, fixedUpdateList_;
    size_t freeUpdateSlots_ = 0, freeLateSlots_ = 0, freeFixedSlots_ = 0;
    int listIterationDepth_ = 0;
    // Bumped for every run of a frame list, so a component re-added during a run is not run twice.
    uint32_t listPass_ = 0;
    std::vector<Handle<Component>> pendingStarts_;

    std::vector<Handle<GameObject>> pendingObjectDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    // Scenes replaced this frame: destroyed objects still point at them until their memory goes.
    std::vector<std::unique_ptr<Scene>> deadScenes_;

    RoutineScheduler routines_;
    DelayedCallQueue delayedCalls_;
    std::vector<Handle<Transform>> changedTransforms_;

    std::vector<std::shared_ptr<EngineSystem>> systems_;
    std::vector<std::shared_ptr<EngineSystem>> pendingSystems_;
    int systemIterationDepth_ = 0;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
};

// Shorthands for game code.
inline void Destroy(GameObject* o) {
    Engine::Instance().Destroy(o);
}
inline void Destroy(Component* c) {
    Engine::Instance().Destroy(c);
}
inline void DestroyImmediate(GameObject* o) {
    Engine::Instance().DestroyImmediate(o);
}
inline void DestroyImmediate(Component* c) {
    Engine::Instance().DestroyImmediate(c);
}

} // namespace engine
