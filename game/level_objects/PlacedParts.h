// The broken pieces of a pane or a prop: where each lies in the whole, so a pooled unit can put them
// back before it is used again.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <vector>

class PlacedParts {
public:
    // Remembers the parts as they lie now.
    void Capture(const std::vector<engine::Transform*>& parts) {
        parts_.clear();
        for (engine::Transform* t : parts)
            if (t)
                parts_.push_back({engine::Handle<engine::GameObject>(&t->GetGameObject()), t->LocalPosition(),
                                  t->LocalRotation()});
    }
    // Puts every part back where it lay.
    void Reset() const {
        for (const Part& p : parts_)
            if (engine::GameObject* go = p.Object.Get()) {
                go->GetTransform().SetLocalPosition(p.LocalPosition);
                go->GetTransform().SetLocalRotation(p.LocalRotation);
            }
    }
    std::vector<engine::Transform*> Parts() const {
        std::vector<engine::Transform*> out;
        for (const Part& p : parts_)
            if (engine::GameObject* go = p.Object.Get()) out.push_back(&go->GetTransform());
        return out;
    }

private:
    struct Part {
        engine::Handle<engine::GameObject> Object;
        engine::Vector3 LocalPosition;
        engine::Quaternion LocalRotation;
    };
    std::vector<Part> parts_;
};
