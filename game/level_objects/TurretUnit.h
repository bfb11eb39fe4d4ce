// A ceiling turret: while its vision circle holds the agent it fires every tick at the circle, hurting
// the agent, flashing its muzzle, putting a hit effect over the circle and drawing a shot line from its
// eye that fades out. Losing sight pauses its countdown without resetting it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/level_objects/BaseCamUnit.h"

#include <string>

class TurretUnit : public BaseCamUnit {
public:
    // Set on the template; either may be unset.
    engine::Handle<engine::ParticleSystem> FxMuzzle;
    // The shot line, two points in world space.
    engine::Handle<engine::LineRenderer> LineRender;
    // An opaque orange unless the template changes it.
    engine::Color BulletTrailColor = engine::Color(1.0f, 87.0f / 255.0f, 0.0f, 1.0f);
    // Seconds to the next shot; it runs only while targeting.
    float FireTimer = 0.0f;
    bool IsTargeting = false;

    // The shot line cleared, then hidden.
    void OnRelease() override;
    // Placed not targeting, with the first shot due at once and a clear line.
    void Init(const BaseCamData* data) override;
    void OnTriggerTarget(bool found) override;
    // On: only within the current ally's skill range of the agent, and the turret stops firing.
    void OnBlackOutControl(bool on) override;

    // One shot at the agent; nothing without a living agent or while no game is played.
    void FireShot(engine::Vector3 from, engine::Vector3 to);
    // Kills the line's fades and makes both its ends fully transparent black.
    void ClearShotLine();

    void Update() override;

private:
    const std::string& LineStartTweenId();
    const std::string& LineEndTweenId();

    std::string lineStartId_;
    std::string lineEndId_;
};
