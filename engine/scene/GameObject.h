// A scene object: name, tag, layer, active flags, a transform with ordered children, and components.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates a root object in the active scene, or a child of parent. Active by default.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with that name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    // Adds a component; its creation handler runs inside this call when the object is active in the
    // hierarchy. Gives nullptr when the creation handler destroyed it.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->handlesTriggers_ = Component::HandlesTriggersOf<T>();
        owned->handlesCollisions_ = Component::HandlesCollisionsOf<T>();
        T* raw = owned.get();
        Handle<Component> h(static_cast<Component*>(raw));
        Attach(std::move(owned));
        return h.IsAlive() ? raw : nullptr;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Searches this object, then its parents.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->Parent()) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Searches this object, then its children depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const auto& child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* Parent() const;

    // Kept alive across scene loads (moves the root of this object to the surviving scene).
    void MarkDontDestroyOnLoad();

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void CollectActiveChanges(bool parentActive, std::vector<std::pair<Handle<GameObject>, bool>>& out);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

} // namespace engine

namespace engine {
template <typename T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
} // namespace engine
