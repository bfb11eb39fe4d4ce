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

void ExecuteEvents::LogHandlerFailure(const GameObject& target, const char* what) {
    Log::Error("A pointer handler on \"{}\" threw: {}", target.name(), what);
}

EventSystem::EventSystem() {
    // Input runs first in each frame; make sure it exists before the first one.
    Engine::Current().GetOrAddSystem<InputSystem>();
}

EventSystem& EventSystem::Instance() {
    return Engine::Current().GetOrAddSystem<EventSystem>();
}

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<EventSystem>() : nullptr;
}

namespace {

Camera* CameraOf(const RaycastResult& r) {
    const Graphic* g = r.graphic.Get();
    const Canvas* c = g ? g->canvas() : nullptr;
    return c ? c->EventCamera() : nullptr;
}

} // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    UISystem* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return;
    const auto& list = ui->DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || g->depth() < 0 || !g->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Camera* cam = it->canvas->EventCamera();
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, cam)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.gameObject = Handle<GameObject>(&g->gameObject());
        r.graphic = Handle<Graphic>(g);
        r.screenPosition = screenPoint;
        r.depth = g->depth();
        r.sortingOrder = it->canvas->EffectiveSortingOrder();
        results.push_back(r);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId >= 0) {
        auto it = pointers_.find(pointerId);
        return it != pointers_.end() && it->second->Data.pointerCurrentRaycast.isValid();
    }
    if (pointers_.empty()) {
        std::vector<RaycastResult> hits;
        const Vector3 mouse = Input::mousePosition();
        RaycastAll({mouse.x, mouse.y}, hits);
        return !hits.empty();
    }
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return p.second->Data.pointerCurrentRaycast.isValid(); });
}

void EventSystem::BeginFrame() {
    const auto& touches = Engine::Current().GetOrAddSystem<InputSystem>().touches();
    if (!enabled) {
        for (auto& [id, p] : pointers_)
            Release(*p, false);
        pointers_.clear();
        return;
    }
    std::set<int> seen;
    std::vector<RaycastResult> hits;
    for (const Touch& t : touches) {
        seen.insert(t.fingerId);
        auto& slot = pointers_[t.fingerId];
        if (!slot) {
            slot = std::make_unique<Pointer>();
            slot->Data.pointerId = t.fingerId;
        }
        Pointer& p = *slot;
        PointerEventData& e = p.Data;
        e.position = t.position;
        e.delta = t.deltaPosition;
        e.button = PointerEventData::InputButton::Left;
        RaycastAll(t.position, hits);
        e.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
        e.enterEventCamera = CameraOf(e.pointerCurrentRaycast);

        const bool pressed = t.phase == TouchPhase::Began;
        const bool canceled = t.phase == TouchPhase::Canceled;
        const bool released = t.phase == TouchPhase::Ended || canceled;
        ProcessPress(p, pressed, released, canceled);
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            pointers_.erase(t.fingerId);
        }
    }
    // A pointer whose touch vanished without ending (input was reset) is released without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        Release(*it->second, false);
        it = pointers_.erase(it);
    }
}

void EventSystem::ProcessPress(Pointer& p, bool pressed, bool released, bool canceled) {
    PointerEventData& e = p.Data;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = Vector2::Zero();
        e.dragging = false;
        e.useDragThreshold = true;
        e.used = false;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        e.pressEventCamera = e.enterEventCamera;
        if (e.pointerEnter.Get() != over) HandleEnterExit(p, over);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Engine::Current().unscaledTime();
        if (newPressed && newPressed == e.pointerPress.RawPointer() && e.pointerPress.IsAlive() &&
            now - e.clickTime < 0.3f)
            ++e.clickCount;
        else
            e.clickCount = 1;
        e.clickTime = now;
        e.pointerPress = Handle<GameObject>(newPressed);
        e.rawPointerPress = Handle<GameObject>(over);
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        e.pointerDrag = Handle<GameObject>(drag);
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
    if (released) Release(p, !canceled);
}

void EventSystem::Release(Pointer& p, bool sendClick) {
    PointerEventData& e = p.Data;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (sendClick && e.eligibleForClick && clickHandler && e.pointerPress.Is(clickHandler))
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (sendClick && e.pointerDrag.IsAlive() && e.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    if (e.pointerDrag.IsAlive() && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.Reset();
    // A lifted finger leaves whatever it was over.
    HandleEnterExit(p, nullptr);
}

void EventSystem::ProcessMove(Pointer& p) {
    GameObject* over = p.Data.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(p, over);
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& e = p.Data;
    GameObject* drag = e.pointerDrag.Get();
    if (!e.IsPointerMoving() || !drag) return;
    if (!e.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        if (!e.useDragThreshold ||
            Vector2::SqrDistance(e.pressPosition, e.position) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    if (e.pointerPress.Get() != e.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (GameObject* target = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::HandleEnterExit(Pointer& p, GameObject* target) {
    PointerEventData& e = p.Data;
    const auto exitAll = [&] {
        for (auto& h : p.Hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        p.Hovered.clear();
    };
    GameObject* current = e.pointerEnter.Get();
    if (!target || !current) {
        exitAll();
        if (!target) {
            e.pointerEnter.Reset();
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
    e.pointerEnter = Handle<GameObject>(target);
    for (GameObject* o = target; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        p.Hovered.emplace_back(o);
    }
}

} // namespace engine
