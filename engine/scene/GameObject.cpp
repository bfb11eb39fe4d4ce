/*
 * Builds the object tree, in which a parent's child list or a scene's root list owns each object,
 * and keeps active state and scene membership consistent down it. SetActive stores the object's
 * own flag, then collects every object in the subtree whose effective state flips and hands each
 * to the engine, which runs the handlers. Attach likewise passes a new component on to the engine.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/ScratchList.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Instance();
    Scene* scene = parent ? parent->GetGameObject().scene_ : &engine.ActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* raw = owned.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        // A child made under an inactive parent starts inactive although its own flag is true, so
        // components added to it get no creation handler yet.
        raw->activeInHierarchy_ = parent->GetGameObject().activeInHierarchy_;
        parent->GetGameObject().children_.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Instance().FindGameObject(name);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) return;
    layer_ = layer;
}

GameObject* GameObject::Parent() const {
    return transform_.parent_ ? &transform_.parent_->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    const GameObject* parent = Parent();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // The whole subtree takes its new state before any handler runs, so a creation handler already
    // sees every object that this change activates.
    ScratchList<std::pair<Handle<GameObject>, bool>> changed;
    CollectActiveChanges(parentActive, *changed);
    Engine& engine = Engine::Instance();
    for (auto& [handle, nowActive] : *changed) {
        GameObject* o = handle.Get();
        // A handler may have destroyed or toggled the object since; that call did the work then.
        if (!o || o->activeInHierarchy_ != nowActive) continue;
        if (nowActive)
            engine.ActivateObject(*o);
        else
            engine.DeactivateObject(*o);
    }
}

void GameObject::CollectActiveChanges(bool parentActive,
                                      std::vector<std::pair<Handle<GameObject>, bool>>& out) {
    const bool now = activeSelf_ && parentActive;
    // Descendants depend on the levels above only through this value, so an unchanged one ends the
    // walk: when a parent turns on but this object's own flag is off, false equals false and its
    // subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    out.emplace_back(Handle<GameObject>(this), now);
    for (auto& c : children_)
        c->CollectActiveChanges(now, out);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list entry are set first because the creation handler can run inside this call and
    // look up components through its owner.
    Engine::Instance().OnComponentAttached(c);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::MarkDontDestroyOnLoad() {
    Engine& engine = Engine::Instance();
    GameObject* root = this;
    while (root->Parent())
        root = root->Parent();
    Scene& target = engine.DontDestroyScene();
    if (root->scene_ == &target || !root->scene_) return;
    // Ownership moves but the address does not, so the raw root pointer stays usable below.
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    target.AddRoot(std::move(owned));
    root->SetSceneRecursive(&target);
}

} // namespace engine
