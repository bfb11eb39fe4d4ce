#include "engine/scene/GameObject.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->gameObject().scene_ : &engine.activeScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* raw = owned.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        parent->gameObject().children_.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Current().FindGameObject(name);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) return;
    layer_ = layer;
}

GameObject* GameObject::Parent() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    const GameObject* parent = Parent();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Handle<GameObject> self(this);
    Engine& engine = Engine::Current();
    if (now)
        engine.ActivateObject(*this);
    else
        engine.DeactivateObject(*this);
    // A handler may have destroyed or toggled this object again; its own call then did the rest.
    if (!self.IsAlive() || activeInHierarchy_ != now) return;

    std::vector<Handle<GameObject>> children;
    children.reserve(children_.size());
    for (auto& c : children_)
        children.emplace_back(c.get());
    for (auto& c : children) {
        if (GameObject* child = c.Get(); child && child->Parent() == this)
            child->UpdateActiveInHierarchy(now);
        if (!self.IsAlive() || activeInHierarchy_ != now) return;
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().OnComponentAttached(c);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::MarkDontDestroyOnLoad() {
    Engine& engine = Engine::Current();
    GameObject* root = this;
    while (root->Parent())
        root = root->Parent();
    Scene& target = engine.dontDestroyScene();
    if (root->scene_ == &target || !root->scene_) return;
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    target.AddRoot(std::move(owned));
    root->SetSceneRecursive(&target);
}

} // namespace engine
