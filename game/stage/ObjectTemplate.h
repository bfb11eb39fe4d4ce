// A template: a named builder of an object hierarchy with its components, from which the game makes
// new objects. An empty template makes nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class ObjectTemplate {
public:
    using Builder = std::function<engine::GameObject*(engine::Transform* parent)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    bool IsSet() const { return static_cast<bool>(build_); }
    explicit operator bool() const { return IsSet(); }
    const std::string& Name() const { return name_; }

    // A new object from the template under parent (a root object without one); nullptr when empty.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const {
        return build_ ? build_(parent) : nullptr;
    }

private:
    std::string name_;
    Builder build_;
};
