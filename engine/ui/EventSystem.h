// Turns touches into pointer events on the user interface: each frame it hit-tests the raycast-target
// graphics under every touch, top-most first (canvas order, then draw order), honouring canvas groups,
// and sends down, up, click, begin-drag, drag, end-drag, drop, enter and exit to the handlers.
#pragma once

#include "engine/core/GuardedCall.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>
#include <array>
#include <vector>

namespace engine {

class EventSystem : public EngineSystem {
public:
    EventSystem();
    static EventSystem& Instance();
    // The current engine's event system if one was made (a canvas makes it).
    static EventSystem* ExistingInstance();

    int Priority() const override { return -800; } // after input and the UI refresh
    void BeginFrame() override;

    // Everything under the screen point that takes pointers, top-most first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // True when the pointer (a finger id; -1 for any) is over a user-interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Pixels a press must move before it becomes a drag.
    int PixelDragThreshold = 10;
    // When off, no pointer events are sent (presses in progress are released without a click).
    bool Enabled = true;

private:
    struct Pointer {
        PointerEventData Data;
        std::vector<Handle<GameObject>> Hovered;
    };
    void ProcessPress(Pointer& p, bool pressed, bool released, bool canceled);
    void ProcessMove(Pointer& p);
    void ProcessDrag(Pointer& p);
    void HandleEnterExit(Pointer& p, GameObject* target);
    void Release(Pointer& p, bool sendClick);

    using PointerMap = std::map<int, std::unique_ptr<Pointer>>;
    // A lifted finger's entry is kept in spare_ and reused by the next touch, so touches allocate
    // only up to the most fingers ever down at once.
    PointerMap::iterator AddPointer(int id);
    PointerMap::iterator RetirePointer(PointerMap::iterator it);
    static constexpr std::size_t HoverDepth = 16;

    PointerMap pointers_;
    std::vector<PointerMap::node_type> spare_;
    // Scratch lists of each frame, kept so that a steady frame allocates nothing.
    std::vector<int> seen_;
    std::vector<RaycastResult> hits_;
};

// Sending an event to an object's handlers, as the event system does.
struct ExecuteEvents {
    // The first object from target up the parent chain with an active, enabled component implementing
    // T; nullptr when none.
    template <typename T> static GameObject* GetEventHandler(GameObject* target);
    // Calls f on every active, enabled component of target implementing T; true when one did. A handler
    // that throws is logged and the others still run.
    template <typename T, typename F> static bool Execute(GameObject* target, F&& f);
    // Execute on GetEventHandler<T>(target); gives the object that handled it.
    template <typename T, typename F> static GameObject* ExecuteHierarchy(GameObject* target, F&& f) {
        GameObject* Handler = GetEventHandler<T>(target);
        if (Handler) Execute<T>(Handler, std::forward<F>(f));
        return Handler;
    }
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T> GameObject* ExecuteEvents::GetEventHandler(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components())
            if (c->IsAlive() && c->Enabled() && dynamic_cast<T*>(c.get())) return o;
    }
    return nullptr;
}

template <typename T, typename F> bool ExecuteEvents::Execute(GameObject* target, F&& f) {
    if (!target || !target->ActiveInHierarchy()) return false;
    // The handlers are taken before any runs (a handler may add or remove components); the first few
    // are held on the stack so that a pointer event costs no allocation.
    constexpr size_t Inline = 4;
    std::array<Handle<Component>, Inline> first;
    std::vector<Handle<Component>> more;
    size_t count = 0;
    for (const auto& c : target->Components())
        if (c->IsAlive() && c->Enabled() && dynamic_cast<T*>(c.get())) {
            if (count < Inline)
                first[count] = Handle<Component>(c.get());
            else
                more.emplace_back(c.get());
            ++count;
        }
    for (size_t i = 0; i < count; ++i) {
        Component* c = i < Inline ? first[i].Get() : more[i - Inline].Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        GuardedCall([target] { return fmt::format("A pointer handler on \"{}\"", target->Name()); },
                    [&] { f(*dynamic_cast<T*>(c)); });
    }
    return count > 0;
}

} // namespace engine
