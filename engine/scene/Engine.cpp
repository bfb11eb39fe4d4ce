/*
 * Drives the life of scene objects: it advances the clocks, calls component hooks and systems in a
 * fixed order within a frame, and tears objects down. Enabling a component puts it into the
 * per-frame lists and queues its Start; only started components get frame hooks. Hooks may create,
 * disable or destroy objects, so loops go by index or by handle, removals leave empty slots, and
 * destroyed objects stay in dead lists until the frame ends. Destroy and LoadScene only queue work
 * for the end of Step, while DestroyImmediate runs the handlers at once.
 */
#include "engine/scene/Engine.h"

#include "engine/core/ScratchList.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {

Engine* current = nullptr;
// Goes up by one with each engine made and is not reset when one is destroyed, so a number
// remembered from an earlier engine differs from the present one.
uint64_t generation = 0;
constexpr double TimeEpsilon = 1e-9;

template <typename F> void Guarded(const char* hook, const Component& c, F&& f) {
    GuardedCall([&] { return fmt::format("{} of a component on \"{}\"", hook, c.Name()); },
                std::forward<F>(f));
}

// Parents come before their children, and a whole branch is finished before the next sibling.
template <typename F> void ForEachInTree(GameObject& o, F&& f) {
    f(o);
    // By index: a handler run by f may add children here.
    for (size_t i = 0; i < o.Children().size(); ++i)
        ForEachInTree(*o.Children()[i], f);
}

// Handles to the object's components as they stand, in a borrowed list.
void ComponentHandles(const GameObject& o, std::vector<Handle<Component>>& out) {
    // Hooks may attach or destroy components and so change the object's own list. Callers walk
    // this copy instead and resolve each handle again just before using it.
    for (auto& c : o.Components())
        out.emplace_back(c.get());
}

} // namespace

Engine::Engine(EngineSettings settings)
    : settings_(settings), activeScene_(std::make_unique<Scene>(0, "Game")),
      dontDestroyScene_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    if (current) Log::Warning("A second engine was made while one is current; the new one takes over");
    current = this;
    ++generation;
}

Engine::~Engine() {
    // Handlers run first, while the scenes and systems still exist. The scenes then go before the
    // systems, and the raw pointers in systemsByType_ go before the owners in systems_.
    Shutdown();
    activeScene_.reset();
    dontDestroyScene_.reset();
    deadObjects_.clear();
    deadComponents_.clear();
    deadScenes_.clear();
    systemsByType_.clear();
    systems_.clear();
    pendingSystems_.clear();
    // A newer engine may have taken over already; it must stay current when the older one goes.
    if (current == this) current = nullptr;
}

Engine& Engine::Instance() {
    if (!current) {
        Log::Error("No engine is current");
        std::terminate();
    }
    return *current;
}

bool Engine::HasInstance() {
    return current != nullptr;
}
uint64_t Engine::Generation() {
    return generation;
}

void Engine::AddSystem(std::type_index type, std::shared_ptr<EngineSystem> system) {
    // The type map knows the system at once, but the hooks reach it only after it has been merged
    // into systems_.
    systemsByType_[type] = system.get();
    // A system made inside another system's hook joins the lists once no hook is running.
    pendingSystems_.push_back(std::move(system));
    if (systemIterationDepth_ == 0) MergePendingSystems();
}

void Engine::MergePendingSystems() {
    if (pendingSystems_.empty()) return;
    for (auto& s : pendingSystems_)
        systems_.push_back(std::move(s));
    pendingSystems_.clear();
    // Lower priorities run first, and the stable sort keeps systems of equal priority in the order
    // they were added. Sorting moves entries, so this must not happen while ForEachSystem is
    // walking the list.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
}

template <typename F> void Engine::ForEachSystem(F&& f) {
    if (systemIterationDepth_ == 0) MergePendingSystems();
    // Calls nest, for example when a system's hook destroys an object and the systems are told
    // about it. The depth keeps the inner call from merging and sorting under the outer loop.
    ++systemIterationDepth_;
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i)
        f(*systems_[i]);
    --systemIterationDepth_;
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Step() {
    Step(settings_.HeadlessFrameDelta);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        Step();
}

void Engine::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("A time scale of {} was refused; it stays {}", scale, timeScale_);
        return;
    }
    // A scale of 0 freezes scaled time, and with it fixed steps and delayed calls, while unscaled
    // time goes on. Negative values count as 0, so scaled time does not run backwards.
    timeScale_ = scale < 0 ? 0 : scale;
}

void Engine::Step(float unscaledDelta) {
    if (shutDown_) return;
    if (!std::isfinite(unscaledDelta)) {
        Log::Error("A frame delta of {} was refused; the frame counts as 0 s", unscaledDelta);
        unscaledDelta = 0;
    }
    // The cap keeps one long frame from advancing the clocks by its full length, and a negative
    // delta counts as 0.
    unscaledDeltaTime_ = std::max(0.0f, std::min(unscaledDelta, settings_.MaximumDeltaTime));
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;

    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });
    // RunList passes over components that have not started. One enabled after the last
    // RunPendingStarts of this frame therefore gets its Start, and its first Update, in the next
    // frame.
    RunPendingStarts();

    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // Whole steps are taken out of the accumulator and the rest is carried over: with a step of
    // 0.02, a delta of 0.05 runs two steps and leaves 0.01. The epsilon lets a sum that rounding
    // left just short of a step still count as one.
    while (fixedAccumulator_ + TimeEpsilon >= settings_.FixedDeltaTime &&
           steps < settings_.MaxFixedStepsPerFrame) {
        inFixedStep_ = true;
        RunList(FrameList::FixedUpdate);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(settings_.FixedDeltaTime); });
        inFixedStep_ = false;
        fixedTime_ += settings_.FixedDeltaTime;
        fixedAccumulator_ -= settings_.FixedDeltaTime;
        ++steps;
        // Components enabled during this step start now, so that the next fixed step and this
        // frame's Update can already call them.
        RunPendingStarts();
    }
    // When the step limit is reached, the backlog is cut to one step at most. With a limit of 5
    // and a step of 0.02, an accumulator of 0.2 has 0.1 left after the loop and keeps 0.02, so
    // slow frames do not pile up ever more work.
    if (steps == settings_.MaxFixedStepsPerFrame)
        fixedAccumulator_ = std::min<double>(fixedAccumulator_, settings_.FixedDeltaTime);

    RunList(FrameList::Update);
    routines_.ResumeDue(RoutineClock(), false);
    delayedCalls_.RunDue(time_);
    ForEachSystem([&](EngineSystem& s) { s.AfterUpdate(); });
    RunList(FrameList::LateUpdate);
    ForEachSystem([&](EngineSystem& s) { s.Draw(); });
    routines_.ResumeDue(RoutineClock(), true);
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });

    // Objects passed to Destroy during the frame are still alive up to here and have kept getting
    // their hooks.
    ProcessPendingDestroys();
    if (pendingSceneLoad_ >= 0) {
        const int index = pendingSceneLoad_;
        // Cleared before loading, so that a LoadScene call made by the scene's builder is kept for
        // the end of the next frame. A negative index means that no load is waiting.
        pendingSceneLoad_ = -1;
        LoadSceneNow(index);
    }
    CompactLists();
    // Memory is freed only now, when the frame's hooks have returned, because a hook may have
    // destroyed its own component or object with DestroyImmediate.
    deadObjects_.clear();
    deadComponents_.clear();
    deadScenes_.clear();
}

void Engine::RunPendingStarts() {
    // Starts may enable further components; those start in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        // Read by index on each turn, since Start may append to the vector and move it.
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        c->pendingStart_ = false;
        // A component disabled before its turn is skipped without being marked started. Its
        // pendingStart_ flag is already clear, so enabling it later queues it again.
        if (c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        Guarded("Start", *c, [&] { c->Start(); });
    }
    pendingStarts_.clear();
}

// ---------------------------------------------------------------------------------------------
// Per-frame lists

void Engine::AddToList(FrameList list, Component& c) {
    auto& v = list == FrameList::Update       ? updateList_
              : list == FrameList::LateUpdate ? lateUpdateList_
                                              : fixedUpdateList_;
    int& index = list == FrameList::Update       ? c.updateIndex_
                 : list == FrameList::LateUpdate ? c.lateUpdateIndex_
                                                 : c.fixedUpdateIndex_;
    // The component remembers its own slot, so removal needs no search; -1 means that it is not in
    // the list.
    if (index >= 0) return;
    index = static_cast<int>(v.size());
    v.push_back(&c);
}

void Engine::RemoveFromList(FrameList list, Component& c) {
    auto& v = list == FrameList::Update       ? updateList_
              : list == FrameList::LateUpdate ? lateUpdateList_
                                              : fixedUpdateList_;
    size_t& freeSlots = list == FrameList::Update       ? freeUpdateSlots_
                        : list == FrameList::LateUpdate ? freeLateSlots_
                                                        : freeFixedSlots_;
    int& index = list == FrameList::Update       ? c.updateIndex_
                 : list == FrameList::LateUpdate ? c.lateUpdateIndex_
                                                 : c.fixedUpdateIndex_;
    if (index < 0) return;
    // The slot is emptied, not erased: the indices held by the other components and the position
    // of a running RunList stay valid. CompactLists closes the gaps later.
    v[index] = nullptr;
    index = -1;
    ++freeSlots;
}

void Engine::RunList(FrameList list) {
    auto& v = list == FrameList::Update       ? updateList_
              : list == FrameList::LateUpdate ? lateUpdateList_
                                              : fixedUpdateList_;
    const uint8_t bit = list == FrameList::Update       ? Component::NoUpdate
                        : list == FrameList::LateUpdate ? Component::NoLateUpdate
                                                        : Component::NoFixedUpdate;
    const char* hook = list == FrameList::Update       ? "Update"
                       : list == FrameList::LateUpdate ? "LateUpdate"
                                                       : "FixedUpdate";
    const size_t which = static_cast<size_t>(list);
    // Each run gets a new number, and a component keeps the number of its last run per list.
    // Without it, a component that disables and enables itself in its hook would be appended again
    // and called again within the same run.
    const uint32_t pass = ++listPass_;
    ++listIterationDepth_;
    // The size is read anew each turn, so a component appended during the run is still reached in
    // it, provided it has already started.
    for (size_t i = 0; i < v.size(); ++i) {
        Component* c = v[i];
        // Disabled and enabled again during this run, it sits further on in the list a second time.
        if (!c || !c->started_ || c->listPass_[which] == pass) continue;
        c->listPass_[which] = pass;
        switch (list) {
        case FrameList::Update:
            Guarded(hook, *c, [&] { c->Update(); });
            break;
        case FrameList::LateUpdate:
            Guarded(hook, *c, [&] { c->LateUpdate(); });
            break;
        case FrameList::FixedUpdate:
            Guarded(hook, *c, [&] { c->FixedUpdate(); });
            break;
        }
        // The base hook marks itself unused; drop the component from this list for good.
        if ((c->skipHooks_ & bit) && v[i] == c) RemoveFromList(list, *c);
    }
    --listIterationDepth_;
}

void Engine::CompactLists() {
    // Moving entries under a running RunList would make it skip some of them.
    if (listIterationDepth_ > 0) return;
    auto compact = [](std::vector<Component*>& v, size_t& freeSlots, int Component::*index) {
        if (freeSlots == 0) return;
        size_t out = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i]) continue;
            // Order is kept and each moved component learns its new slot: from A, empty, B the
            // list becomes A, B, and the index of B goes from 2 to 1.
            v[i]->*index = static_cast<int>(out);
            v[out++] = v[i];
        }
        v.resize(out);
        freeSlots = 0;
    };
    compact(updateList_, freeUpdateSlots_, &Component::updateIndex_);
    compact(lateUpdateList_, freeLateSlots_, &Component::lateUpdateIndex_);
    compact(fixedUpdateList_, freeFixedSlots_, &Component::fixedUpdateIndex_);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::OnComponentAttached(Component& c) {
    // Systems hear of a contact handler as soon as it is attached, even when its object is
    // inactive and Awake has to wait.
    if (c.HandlesContacts()) ForEachSystem([&](EngineSystem& s) { s.OnComponentAttached(c); });
    GameObject& o = c.GetGameObject();
    // On an inactive object, Awake is left to ActivateObject, which runs it on first activation.
    if (!o.ActiveInHierarchy() || o.destroying_) return;
    Handle<Component> h(&c);
    // Set before the hook, so a SetEnabled call inside Awake takes effect directly. If that
    // already enabled the component, the EnableComponent call below returns at once.
    c.awoken_ = true;
    Guarded("Awake", c, [&] { c.Awake(); });
    if (h.IsAlive() && c.enabled_ && o.ActiveInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    // Makes repeated calls harmless, and keeps a destruction handler from bringing its component
    // back into the lists.
    if (c.enabledCalled_ || c.destroying_) return;
    c.enabledCalled_ = true;
    if (!(c.skipHooks_ & Component::NoUpdate)) AddToList(FrameList::Update, c);
    if (!(c.skipHooks_ & Component::NoLateUpdate)) AddToList(FrameList::LateUpdate, c);
    if (!(c.skipHooks_ & Component::NoFixedUpdate)) AddToList(FrameList::FixedUpdate, c);
    // The flag prevents a second queue entry when a component is disabled and enabled again before
    // its Start has run.
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStarts_.emplace_back(&c);
    }
    Guarded("OnEnable", c, [&] { c.OnEnable(); });
}

void Engine::DisableComponent(Component& c) {
    // OnDisable runs only after a matching OnEnable. The component's enabled_ flag is left alone
    // here, so a component switched off with its object comes back when the object is activated
    // again.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    RemoveFromList(FrameList::Update, c);
    RemoveFromList(FrameList::LateUpdate, c);
    RemoveFromList(FrameList::FixedUpdate, c);
    Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

void Engine::ActivateObject(GameObject& o) {
    ScratchList<Handle<Component>> handles;
    ComponentHandles(o, *handles);
    for (auto& h : *handles) {
        Component* c = h.Get();
        // An earlier component's hook may have destroyed this one or deactivated the object, so
        // both are checked again on each turn and once more after Awake.
        if (!c || !o.ActiveInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guarded("Awake", *c, [&] { c->Awake(); });
        }
        if (h.IsAlive() && c->enabled_ && o.ActiveInHierarchy()) EnableComponent(*c);
    }
}

void Engine::DeactivateObject(GameObject& o) {
    ScratchList<Handle<Component>> handles;
    ComponentHandles(o, *handles);
    for (auto& h : *handles) {
        Component* c = h.Get();
        if (!c) continue;
        DisableComponent(*c);
        // Routines stop even for components that were disabled already. Delayed calls are left in
        // place and go on running.
        StopRoutinesOf(*c);
    }
}

void Engine::Destroy(GameObject* object) {
    // Queued as a handle, so an object destroyed by other means before the end of the frame is
    // simply skipped, as is the second entry of one queued twice.
    if (object && object->IsAlive()) pendingObjectDestroys_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component && component->IsAlive()) pendingComponentDestroys_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    // The handlers run inside this call, but the memory is still held until the end of the frame.
    if (object) DestroyObjectNow(*object);
}

void Engine::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(*component);
}

void Engine::ProcessPendingDestroys() {
    // Destruction handlers may queue more; keep going until nothing is left.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The batch is moved out first, since handlers may append to the member list while it is
        // being worked through. Components go before objects in each round.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyComponentNow(*c);
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& h : objects)
            if (GameObject* o = h.Get()) DestroyObjectNow(*o);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (!c.IsAlive() || c.destroying_) return;
    // Set before any handler runs, so that a handler destroying the same component again returns
    // early.
    c.destroying_ = true;
    DisableComponent(c);
    if (c.awoken_) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    // Comes after OnDestroy, so that routines and delayed calls started by that handler are
    // removed too.
    routines_.StopAll(c, true);
    CancelInvoke(c, {}, true);
    ForEachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(c); });
    // Release the slot before removal so that handles read destroyed from here on.
    c.ReleaseSlot();
    auto& list = c.GetGameObject().components_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &c) {
            deadComponents_.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<long>(i));
            break;
        }
    }
}

void Engine::DestroyObjectNow(GameObject& o) {
    if (!o.IsAlive() || o.destroying_) return;
    // The whole tree is marked before the first handler runs. A handler that destroys another
    // object of the tree then does nothing, and a component attached to a marked object is not
    // awoken.
    ForEachInTree(o, [](GameObject& g) { g.destroying_ = true; });

    // Disable handlers first (parent before children), then destruction handlers.
    ForEachInTree(o, [this](GameObject& g) {
        if (g.activeInHierarchy_) DeactivateObject(g);
        g.activeInHierarchy_ = false;
    });
    RunDestroyHandlers(o);
    // A second sweep after the handlers clears what they may have started or enabled. Systems are
    // told while the slots are still held, as the release comes only afterwards.
    ForEachInTree(o, [this](GameObject& g) {
        for (auto& c : g.components_) {
            routines_.StopAll(*c, true);
            CancelInvoke(*c, {}, true);
            RemoveFromList(FrameList::Update, *c);
            RemoveFromList(FrameList::LateUpdate, *c);
            RemoveFromList(FrameList::FixedUpdate, *c);
            ForEachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(*c); });
        }
        ForEachSystem([&](EngineSystem& s) { s.OnObjectDestroyed(g); });
    });
    ReleaseObjectTree(o);

    // Detach from the parent or scene; memory goes at the end of the frame.
    std::vector<std::unique_ptr<GameObject>>* owner = o.transform_.SiblingList();
    if (!owner) return;
    for (size_t i = 0; i < owner->size(); ++i) {
        if ((*owner)[i].get() == &o) {
            // Only the root is moved; its children stay owned by it and are freed along with it.
            deadObjects_.push_back(std::move((*owner)[i]));
            owner->erase(owner->begin() + static_cast<long>(i));
            break;
        }
    }
}

void Engine::RunDestroyHandlers(GameObject& o) {
    ScratchList<Handle<Component>> handles;
    ComponentHandles(o, *handles);
    for (auto& h : *handles) {
        Component* c = h.Get();
        // A component that never had Awake gets no OnDestroy, and one already being destroyed is
        // not told twice.
        if (!c || !c->awoken_ || c->destroying_) continue;
        c->destroying_ = true;
        Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
    }
    // Collected after the object's own handlers, so children which those handlers added are
    // included.
    std::vector<Handle<GameObject>> children;
    for (auto& c : o.children_)
        children.emplace_back(c.get());
    for (auto& h : children)
        if (GameObject* child = h.Get()) RunDestroyHandlers(*child);
}

void Engine::ReleaseObjectTree(GameObject& o) {
    ForEachInTree(o, [](GameObject& g) {
        for (auto& c : g.components_)
            c->ReleaseSlot();
        g.transform_.ReleaseSlot();
        g.ReleaseSlot();
    });
}

// ---------------------------------------------------------------------------------------------
// Scenes and lookups

void Engine::RegisterScene(int buildIndex, std::string name, std::function<void()> builder) {
    // Registering an index again replaces its earlier name and builder.
    sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex) {
    // The last request of a frame wins, because only one index is kept.
    pendingSceneLoad_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
    // Destruction handlers may make new objects in the old scene; those go with it too.
    for (;;) {
        // Destroying a root erases it from roots_, so the loop works on handles. Roots already
        // being destroyed are left out, as DestroyObjectNow would return without removing them and
        // the loop would not end.
        std::vector<Handle<GameObject>> roots;
        for (auto& r : activeScene_->roots_)
            if (!r->destroying_) roots.emplace_back(r.get());
        if (roots.empty()) break;
        for (auto& h : roots)
            if (GameObject* r = h.Get()) DestroyObjectNow(*r);
    }
    auto it = sceneBuilders_.find(buildIndex);
    // An index without a registered builder still loads, as an empty scene: 7 gives "Scene7".
    std::string name = it != sceneBuilders_.end() ? it->second.Name : "Scene" + std::to_string(buildIndex);
    // The old scene object is kept until the frame ends, like the objects it held.
    auto old = std::move(activeScene_);
    activeScene_ = std::make_unique<Scene>(buildIndex, std::move(name));
    // Roots still held here were skipped above because their destruction had already begun.
    for (auto& r : old->roots_)
        deadObjects_.push_back(std::move(r));
    old->roots_.clear();
    deadScenes_.push_back(std::move(old));
    // The builder runs last, when the new scene is already the active one.
    if (it != sceneBuilders_.end() && it->second.Builder) it->second.Builder();
}

void Engine::VisitObjects(const std::function<bool(GameObject&)>& visitor, bool includeInactive) {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.IsAlive()) return true;
        // Skips the whole branch, not just this object. A visitor returning false ends the visit
        // in both scenes.
        if (!includeInactive && !o.activeInHierarchy_) return true;
        if (!visitor(o)) return false;
        for (size_t i = 0; i < o.children_.size(); ++i)
            if (!walk(*o.children_[i])) return false;
        return true;
    };
    for (Scene* s : {activeScene_.get(), dontDestroyScene_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (!walk(*s->roots_[i])) return;
}

GameObject* Engine::FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    VisitObjects(
        [&](GameObject& o) {
            // The first match in visiting order wins, with the active scene before the one kept
            // across loads. Inactive objects are not found, and no match gives null.
            if (o.Name() == name) found = &o;
            return found == nullptr;
        },
        false);
    return found;
}

// ---------------------------------------------------------------------------------------------
// Application

void Engine::Shutdown() {
    if (shutDown_) return;
    quitting_ = true;
    // Gathered before the first quit handler runs, since handlers may change the tree. Awoken
    // components count even if they are disabled or on inactive objects.
    std::vector<Handle<Component>> all;
    VisitObjects(
        [&](GameObject& o) {
            for (auto& c : o.components_)
                if (c->awoken_) all.emplace_back(c.get());
            return true;
        },
        true);
    for (auto& h : all)
        if (Component* c = h.Get()) Guarded("OnApplicationQuit", *c, [&] { c->OnApplicationQuit(); });
    ForEachSystem([&](EngineSystem& s) { s.OnShutdown(); });
    for (Scene* s : {activeScene_.get(), dontDestroyScene_.get()}) {
        std::vector<Handle<GameObject>> roots;
        for (auto& r : s->roots_)
            roots.emplace_back(r.get());
        for (auto& h : roots)
            if (GameObject* r = h.Get()) DestroyObjectNow(*r);
    }
    // Handles what the quit and destruction handlers passed to Destroy, as no further frame will
    // do it.
    ProcessPendingDestroys();
    routines_.Clear();
    delayedCalls_.Clear();
    changedTransforms_.clear();
    deadObjects_.clear();
    deadComponents_.clear();
    shutDown_ = true;
}

std::vector<Handle<Component>> Engine::EnabledComponents() {
    std::vector<Handle<Component>> all;
    VisitObjects(
        [&](GameObject& o) {
            for (auto& c : o.components_)
                if (c->enabledCalled_) all.emplace_back(c.get());
            return true;
        },
        false);
    return all;
}

void Engine::SendApplicationPause(bool paused) {
    for (auto& h : EnabledComponents())
        if (Component* c = h.Get()) Guarded("OnApplicationPause", *c, [&] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    for (auto& h : EnabledComponents())
        if (Component* c = h.Get())
            Guarded("OnApplicationFocus", *c, [&] { c->OnApplicationFocus(focused); });
}

// ---------------------------------------------------------------------------------------------
// Routines, delayed calls and watched transforms

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    return RoutineHandle(routines_.Start(owner, std::move(routine), RoutineClock()));
}

void Engine::StopRoutine(uint64_t id) {
    routines_.Stop(id);
}

void Engine::StopRoutinesOf(const Component& owner) {
    routines_.StopAll(owner, false);
}

bool Engine::IsRoutineRunning(uint64_t id) const {
    return routines_.IsRunning(id);
}

void Engine::ScheduleInvoke(Component& owner, std::string name, float delay, float interval, bool repeating,
                            std::function<void()> call) {
    // Counted from scaled time, with a negative delay taken as 0. A call with delay 0 made in
    // Update runs later in the same frame; one made in LateUpdate waits for the next.
    delayedCalls_.Schedule(owner, std::move(name), time_ + std::max(0.0f, delay), interval, repeating,
                           std::move(call));
}

void Engine::CancelInvoke(const Component& owner, std::string_view name, bool all) {
    delayedCalls_.Cancel(owner, name, all);
}

bool Engine::IsInvoking(const Component& owner, std::string_view name, bool any) const {
    return delayedCalls_.IsScheduled(owner, name, any);
}

void Engine::TakeChangedTransforms(std::vector<Handle<Transform>>& out) {
    out.clear();
    // Swapping hands the list over without copying and leaves the engine an empty one. Clearing
    // the flags then lets each transform be queued again on its next change.
    out.swap(changedTransforms_);
    for (auto& h : out)
        if (Transform* t = h.Get()) t->changeQueued_ = false;
}

} // namespace engine
