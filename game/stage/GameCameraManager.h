// Drives the main camera: a fixed overview, a follow view that eases toward the agent each frame, and
// the boss intro's flight to the boss and back.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {
class Camera;
class Transform;
} // namespace engine

class GameCameraManager : public engine::Component {
public:
    bool IsFollowCam = false;
    engine::Vector3 CamConstPos = engine::Vector3::Up() * 8.0f;
    engine::Vector3 CamFollowPos = engine::Vector3::Up() * 12.0f + engine::Vector3::Back() * 5.0f;
    engine::Vector3 CamConstAngle{60.0f, 0.0f, 0.0f};
    engine::Vector3 CamFollowAngle{65.0f, 0.0f, 0.0f};
    float CamConstFoV = 120.0f;
    float CamFollowFoV = 65.0f;

    void Awake() override;
    void LateUpdate() override;

    // Follows the agent, easing toward the follow view (true) or the overview (false).
    void InitCamera(bool follow);
    // Stops following and puts the camera at the overview at once.
    void InitCamera();
    // Flies to the boss (true) or back to the follow view (false) after `delay` seconds; `onComplete`
    // runs when the flight ends. Without a boss nothing happens and `onComplete` never runs.
    void InitBossCam(bool toBoss, std::function<void()> onComplete, float delay);

    // The agent's transform, or none when there is no agent.
    engine::Transform* TransTarget() const;

private:
    // Position, rotation (the shortest way) and field of view, together; `onComplete` after the last.
    void FlyTo(engine::Vector3 position, engine::Vector3 angles, float fov, float duration, engine::Ease ease,
               float delay, std::function<void()> onComplete);
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    engine::Handle<engine::Camera> camera;
    engine::Vector3 TargetOffset = engine::Vector3::Zero();
    engine::Vector3 TargetAngle = engine::Vector3::Zero();
    float TargetFoV = 0.0f;
};
