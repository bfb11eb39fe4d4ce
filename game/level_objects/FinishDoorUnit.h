// The finish door: opens when a floor's last enemy falls; the portal behind it ends the floor. Its portal
// ground repeats its texture once per two units of the ground's scale.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Handle.h"
#include "game/level_objects/BaseDoorUnit.h"

#include <optional>

namespace engine {
class MeshRenderer;
}

class FinishDoorUnit : public BaseDoorUnit {
public:
    // The portal's ground plane; may be unset.
    engine::Handle<engine::MeshRenderer> PortalGroundRender;

    void OnRelease() override { BaseDoorUnit::OnRelease(); }
    // The block the portal ground was given, once the door has been active.
    const std::optional<engine::MaterialPropertyBlock>& GetPortalPropertyBlock() const {
        return PortalPropertyBlock;
    }

    // The first activation writes the tiling (the template sets the renderer before that).
    void Start() override;

protected:
    void CleanupFields() override;

private:
    void ApplyPortalTiling();

    std::optional<engine::MaterialPropertyBlock> PortalPropertyBlock;
};
