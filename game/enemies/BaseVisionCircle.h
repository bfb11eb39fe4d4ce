// The round sight of a security camera or a turret on the floor: red while the uncloaked agent is
// inside, telling its owner when the agent is found, lost and still inside. It decides nothing itself;
// its found state is the material it shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

class BaseCamUnit;

class BaseVisionCircle : public engine::Component {
public:
    // Draws the circle; set on the template, may be absent.
    engine::Handle<engine::MeshRenderer> RenderCircle;

    // Called by the owner when it is placed; the circle starts white.
    void Init(BaseCamUnit* owner);
    void SetCircleFound(bool found);
    // Shows the red material; false without a renderer.
    bool IsCircleFound() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ReportTarget(bool found);

    engine::Handle<BaseCamUnit> OwnerUnit;
};
