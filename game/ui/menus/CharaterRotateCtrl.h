// Turns the character panel's 3D copy: a full turn every 4 s until the player touches the area, then
// by horizontal drags, Sensivility degrees per pixel (left turns the yaw up).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"

class CharaterRotateCtrl : public engine::Component, public engine::IDragHandler, public engine::IPointerDownHandler {
public:
    static constexpr float SpinSeconds = 4.0f;

    float Sensivility = 0.5f;

    void OnSetTarget(engine::Transform* target);
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;

    engine::Transform* RotateTarget() const { return rotateTarget_.Get(); }

private:
    engine::Handle<engine::Transform> rotateTarget_;
    engine::Vector2 lastPointerPosition_;
};
