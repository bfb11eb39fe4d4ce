// What a pointer handler is told, and the handler interfaces the event system calls. A component
// implements the interfaces it cares about; the event system finds the first object up the parent
// chain of the hit graphic that has a component implementing the one it sends.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;

struct RaycastResult {
    Handle<engine::GameObject> GameObject;
    Handle<engine::Graphic> Graphic;
    Vector2 ScreenPosition;
    // Draw order (higher is on top) and the sorting order of its canvas.
    int Depth = -1;
    int SortingOrder = 0;
    bool IsValid() const { return GameObject.IsAlive(); }
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int PointerId = 0;
    InputButton Button = InputButton::Left;
    Vector2 Position;
    // Movement since the previous frame.
    Vector2 Delta;
    Vector2 PressPosition;
    float ClickTime = 0.0f;
    int ClickCount = 0;
    bool EligibleForClick = false;
    bool Dragging = false;
    bool UseDragThreshold = true;
    // Set by a handler to mark the event handled (kept for handlers that read it).
    bool Used = false;

    Handle<GameObject> PointerEnter;
    Handle<GameObject> PointerPress;
    Handle<GameObject> RawPointerPress;
    Handle<GameObject> PointerDrag;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    // Cameras of the canvases hit (nullptr for overlays): what screen points convert with.
    Camera* EnterEventCamera = nullptr;
    Camera* PressEventCamera = nullptr;

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }
    void Use() { Used = true; }
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& e) = 0;
};

} // namespace engine
