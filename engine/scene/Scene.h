// A loaded scene: its build index, name and root objects (which it owns).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    // Defined in the source file, where GameObject is complete: this header only forward-declares
    // it, and unique_ptr needs the full type to delete.
    ~Scene();

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;

    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    // Null when the object is not a root here; a taken object's scene_ still points at this scene.
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    int IndexOfRoot(const GameObject* object) const;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
