/*
 * Keeps one record per finger and turns its touch phases into handler calls. Each frame BeginFrame
 * raycasts under a touch, stores the top hit in the pointer's event data, then runs press handling
 * and, while the finger stays down, hover and drag handling. All of these read and change that
 * same event data, so their order decides what handlers see. Release ends a press in every case:
 * lifted, cancelled, vanished or switched off. Finished records move to a spare list for later
 * touches.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <set>

namespace engine {

EventSystem::EventSystem() {
    spare_.reserve(10);
    // Input runs first in each frame; make sure it exists before the first one.
    Engine::Instance().GetOrAddSystem<InputSystem>();
}

EventSystem& EventSystem::Instance() {
    return Engine::Instance().GetOrAddSystem<EventSystem>();
}

EventSystem* EventSystem::ExistingInstance() {
    return Engine::HasInstance() ? Engine::Instance().FindSystem<EventSystem>() : nullptr;
}

namespace {

// Null when nothing was hit, the graphic is gone, or it has no enabled canvas above it.
Camera* CameraOf(const RaycastResult& r) {
    const Graphic* g = r.Graphic.Get();
    const Canvas* c = g ? g->GetCanvas() : nullptr;
    return c ? c->EventCamera() : nullptr;
}

} // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    // Cleared before the early return, so without a UI system the caller gets an empty list and
    // not old hits.
    results.clear();
    UISystem* ui = Engine::Instance().FindSystem<UISystem>();
    if (!ui) return;
    const auto& list = ui->DrawList();
    // The draw list runs from bottom to top, so walking it backwards puts the top-most hit first,
    // which is why BeginFrame can take hits.front().
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->Graphic;
        if (!g->RaycastTarget || g->Depth() < 0 || !g->IsActiveAndEnabled()) continue;
        const RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        Camera* cam = it->Canvas->EventCamera();
        // The rect test comes before the virtual Raycast, so overrides are asked only about points
        // already inside the rect.
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, cam)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.GameObject = Handle<GameObject>(&g->GetGameObject());
        r.Graphic = Handle<Graphic>(g);
        r.ScreenPosition = screenPoint;
        r.Depth = g->Depth();
        r.SortingOrder = it->Canvas->EffectiveSortingOrder();
        results.push_back(r);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId >= 0) {
        auto it = pointers_.find(pointerId);
        return it != pointers_.end() && it->second->Data.PointerCurrentRaycast.IsValid();
    }
    // With no finger down there is no stored hit to consult, so the mouse position is tested
    // directly.
    if (pointers_.empty()) {
        std::vector<RaycastResult> hits;
        const Vector3 mouse = Input::MousePosition();
        RaycastAll({mouse.x, mouse.y}, hits);
        return !hits.empty();
    }
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return p.second->Data.PointerCurrentRaycast.IsValid(); });
}

void EventSystem::BeginFrame() {
    const auto& touches = Engine::Instance().GetOrAddSystem<InputSystem>().Touches();
    if (!Enabled) {
        // Every press is released before any record is retired, since retiring takes entries out
        // of the map this loop walks.
        for (auto& [id, p] : pointers_)
            Release(*p, false);
        while (!pointers_.empty())
            RetirePointer(pointers_.begin());
        return;
    }
    std::vector<int>& seen = seen_;
    std::vector<RaycastResult>& hits = hits_;
    seen.clear();
    for (const Touch& t : touches) {
        // Finger ids are collected so that the sweep at the end can tell which pointers no longer
        // have a touch.
        seen.push_back(t.FingerId);
        auto found = pointers_.find(t.FingerId);
        if (found == pointers_.end()) found = AddPointer(t.FingerId);
        Pointer& p = *found->second;
        PointerEventData& e = p.Data;
        e.Position = t.Position;
        e.Delta = t.DeltaPosition;
        e.Button = PointerEventData::InputButton::Left;
        // The hit, position and camera must be current before ProcessPress, because the handlers
        // it calls receive this event data.
        RaycastAll(t.Position, hits);
        e.PointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
        e.EnterEventCamera = CameraOf(e.PointerCurrentRaycast);

        const bool pressed = t.Phase == TouchPhase::Began;
        const bool canceled = t.Phase == TouchPhase::Canceled;
        const bool released = t.Phase == TouchPhase::Ended || canceled;
        ProcessPress(p, pressed, released, canceled);
        // Release has already sent the exits and ended the drag, so a lifted finger skips both
        // steps. Running ProcessMove here would make the pointer enter the object again.
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            RetirePointer(found);
        }
    }
    // A pointer whose touch vanished without ending (input was reset) is released without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        Release(*it->second, false);
        it = RetirePointer(it);
    }
}

// Expects an id that is not in pointers_; BeginFrame calls it only after a failed find. A spare
// map node gets a new key while outside the map, so neither the node nor its Pointer is allocated
// again. The data is reset to defaults, and clearing Hovered keeps its capacity.
EventSystem::PointerMap::iterator EventSystem::AddPointer(int id) {
    if (spare_.empty()) {
        auto p = std::make_unique<Pointer>();
        p->Hovered.reserve(HoverDepth);
        p->Data.PointerId = id;
        return pointers_.emplace(id, std::move(p)).first;
    }
    PointerMap::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = id;
    Pointer& p = *node.mapped();
    p.Data = PointerEventData();
    p.Data.PointerId = id;
    p.Hovered.clear();
    return pointers_.insert(std::move(node)).position;
}

EventSystem::PointerMap::iterator EventSystem::RetirePointer(PointerMap::iterator it) {
    // Taken before extract, which invalidates the iterator to the removed entry but not the
    // others. The Pointer itself stays at its address inside the spare node.
    const PointerMap::iterator next = std::next(it);
    spare_.push_back(pointers_.extract(it));
    return next;
}

void EventSystem::ProcessPress(Pointer& p, bool pressed, bool released, bool canceled) {
    PointerEventData& e = p.Data;
    GameObject* over = e.PointerCurrentRaycast.GameObject.Get();
    if (pressed) {
        e.EligibleForClick = true;
        e.Delta = Vector2::Zero();
        e.Dragging = false;
        e.UseDragThreshold = true;
        e.Used = false;
        e.PressPosition = e.Position;
        e.PointerPressRaycast = e.PointerCurrentRaycast;
        e.PressEventCamera = e.EnterEventCamera;
        // Enter events go out before the down event, so a handler is hovered by the time it is
        // pressed.
        if (e.PointerEnter.Get() != over) HandleEnterExit(p, over);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // An object that handles clicks but not downs must still be recorded as pressed, since
        // Release sends a click only when PointerPress is the click handler it finds. Pressing a
        // label inside a button records the button.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Engine::Instance().UnscaledTime();
        if (newPressed && newPressed == e.PointerPress.RawPointer() && e.PointerPress.IsAlive() &&
            now - e.ClickTime < 0.3f)
            ++e.ClickCount;
        else
            e.ClickCount = 1;
        e.ClickTime = now;
        e.PointerPress = Handle<GameObject>(newPressed);
        e.RawPointerPress = Handle<GameObject>(over);
        // The drag target is searched for separately from the pressed object, so a button inside a
        // scrolling list can be pressed while the list is what would be dragged.
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        e.PointerDrag = Handle<GameObject>(drag);
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
    if (released) Release(p, !canceled);
}

void EventSystem::Release(Pointer& p, bool sendClick) {
    PointerEventData& e = p.Data;
    GameObject* over = e.PointerCurrentRaycast.GameObject.Get();
    // PointerPress is empty if ProcessDrag already took the press away. Execute ignores null, so
    // the up event is not sent twice.
    ExecuteEvents::Execute<IPointerUpHandler>(e.PointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click handler is looked up again under the finger's present position. Pressing a
    // button's label and lifting over its icon still clicks, as both lead up to the same button;
    // lifting elsewhere finds another handler or none.
    if (sendClick && e.EligibleForClick && clickHandler && e.PointerPress.Is(clickHandler))
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    // Drop goes to the object under the finger and comes before end-drag, while PointerDrag still
    // names what was dragged. A cancelled touch sends no drop but still ends its drag below.
    if (sendClick && e.PointerDrag.IsAlive() && e.Dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
    e.EligibleForClick = false;
    e.PointerPress.Reset();
    e.RawPointerPress.Reset();
    if (e.PointerDrag.IsAlive() && e.Dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.PointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.Dragging = false;
    e.PointerDrag.Reset();
    // A lifted finger leaves whatever it was over.
    HandleEnterExit(p, nullptr);
}

void EventSystem::ProcessMove(Pointer& p) {
    GameObject* over = p.Data.PointerCurrentRaycast.GameObject.Get();
    HandleEnterExit(p, over);
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& e = p.Data;
    GameObject* drag = e.PointerDrag.Get();
    if (!e.IsPointerMoving() || !drag) return;
    if (!e.Dragging) {
        const float threshold = static_cast<float>(PixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
        // 100 and starts the drag.
        if (!e.UseDragThreshold ||
            Vector2::SqrDistance(e.PressPosition, e.Position) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // Set after OnBeginDrag, and the code then falls through, so the frame that begins a
            // drag also sends its first OnDrag.
            e.Dragging = true;
        }
    }
    if (!e.Dragging) return;
    // When another object takes the drag, the pressed one gets its up event now and loses the
    // click. If the same object is both pressed and dragged, it stays eligible for a click.
    if (e.PointerPress.Get() != e.PointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.PointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.EligibleForClick = false;
        e.PointerPress.Reset();
        e.RawPointerPress.Reset();
    }
    // Read from the handle again because the handlers called above may have destroyed the object.
    if (GameObject* target = e.PointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Hovered holds the entered object and its ancestors, and each step here keeps it in line with the
// events sent. Moving from one button to another in the same panel exits the first and enters the
// second, while the panel hears nothing. A null target exits everything.
void EventSystem::HandleEnterExit(Pointer& p, GameObject* target) {
    PointerEventData& e = p.Data;
    const auto exitAll = [&] {
        for (auto& h : p.Hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        p.Hovered.clear();
    };
    GameObject* current = e.PointerEnter.Get();
    // A null current with entries left in Hovered means the entered object has gone. The survivors
    // get their exit here, and with a target given, its whole chain is then entered afresh.
    if (!target || !current) {
        exitAll();
        if (!target) {
            e.PointerEnter.Reset();
            return;
        }
    }
    if (current == target && current) return;

    // The nearest object that both chains share keeps its hover.
    GameObject* common = nullptr;
    if (current)
        for (GameObject* a = current; a && !common; a = a->Parent())
            for (GameObject* b = target; b; b = b->Parent())
                if (a == b) {
                    common = a;
                    break;
                }
    if (current) {
        for (GameObject* o = current; o && o != common; o = o->Parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
            std::erase(p.Hovered, Handle<GameObject>(o));
        }
    }
    e.PointerEnter = Handle<GameObject>(target);
    // With no common object this runs to the root, so every ancestor is entered too, child before
    // parent.
    for (GameObject* o = target; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        p.Hovered.emplace_back(o);
    }
}

} // namespace engine
