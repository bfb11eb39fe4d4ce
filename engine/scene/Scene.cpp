/*
 * Adds, removes and finds the root objects that a scene owns, kept in an ordered list. Ownership
 * moves in through AddRoot and out through TakeRoot, so dropping the pointer TakeRoot returns
 * destroys the object.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    object->scene_ = this;
    // With three roots, 1 inserts before the second, while -1 and 3 append.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    const int i = IndexOfRoot(object);
    if (i < 0) return nullptr;
    auto owned = std::move(roots_[i]);
    roots_.erase(roots_.begin() + i);
    return owned;
}

int Scene::IndexOfRoot(const GameObject* object) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == object) return static_cast<int>(i);
    return -1;
}

} // namespace engine
