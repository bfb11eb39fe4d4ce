/*
 * Moves the camera in one of two ways: LateUpdate eases it toward the goals that InitCamera(bool)
 * stored, or the tweens of FlyTo carry it. IsFollowCam decides between them, so that both do not
 * write the transform at once. The flight to the boss clears the flag, and the end of the flight
 * back sets it again through InitCamera(true). The flight back does not clear it itself and relies
 * on the flight out having come first.
 */
#include "game/stage/GameCameraManager.h"

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/enemies/BossUnit.h"
#include "game/stage/MapUnit.h"

using engine::Vector3;

namespace {

constexpr float FollowRate = 3.0f; // share of the gap closed per second; 5 % a frame at 60 fps

constexpr float ToBossDuration = 2.0f;
constexpr Vector3 BossViewOffset{0.0f, 2.5f, -3.0f};
constexpr Vector3 BossViewAngle{20.0f, 0.0f, 0.0f};
constexpr float BossViewFoV = 80.0f;
constexpr float BackDuration = 1.5f;

} // namespace

void GameCameraManager::Awake() {
    camera = GetComponent<engine::Camera>();
}

engine::Transform* GameCameraManager::TransTarget() const {
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* player = map ? map->CurrPlayer.Get() : nullptr;
    return player ? &player->GetTransform() : nullptr;
}

void GameCameraManager::LateUpdate() {
    const engine::Transform* target = TransTarget();
    if (!camera || !target || !IsFollowCam) return;
    // The clamp matters on long frames: at 0.5 seconds the product is 1.5, which would carry the
    // camera past its goal instead of onto it.
    const float t = engine::Mathf::Clamp01(FollowRate * engine::Time::DeltaTime());
    engine::Transform& self = GetTransform();
    const Vector3 position = self.Position();
    // The offset is added in world axes, so the camera does not swing round when the agent turns.
    self.SetPosition(position + (target->Position() + TargetOffset - position) * t);
    SetFieldOfView(engine::Mathf::Lerp(FieldOfView(), TargetFoV, t));
    // The raw angles as read back (0 to 360), with no wrap-around: the goals stay within one turn.
    const Vector3 angles = self.EulerAngles();
    self.SetEulerAngles(angles + (TargetAngle - angles) * t);
}

void GameCameraManager::InitCamera(bool follow) {
    IsFollowCam = true;
    // Only the goals change here, and LateUpdate does the moving. CamConstPos serves as an offset
    // from the agent in this overload but as a world position in the one without a parameter.
    TargetOffset = follow ? CamFollowPos : CamConstPos;
    TargetAngle = follow ? CamFollowAngle : CamConstAngle;
    TargetFoV = follow ? CamFollowFoV : CamConstFoV;
}

void GameCameraManager::InitCamera() {
    IsFollowCam = false;
    GetTransform().SetPosition(CamConstPos);
    GetTransform().SetEulerAngles(CamConstAngle);
    SetFieldOfView(CamConstFoV);
}

void GameCameraManager::InitBossCam(bool toBoss, std::function<void()> onComplete, float delay) {
    MapUnit* map = MapUnit::Instance();
    const BossUnit* boss = map ? map->CurrBoss.Get() : nullptr;
    if (!boss) return;
    if (toBoss) {
        IsFollowCam = false;
        FlyTo(boss->GetTransform().Position() + BossViewOffset, BossViewAngle, BossViewFoV, ToBossDuration,
              engine::Ease::InOutCirc, delay, std::move(onComplete));
        return;
    }
    // Without an agent the camera goes back to where it is at this call; the intro still ends.
    const engine::Transform* target = TransTarget();
    // The goal is fixed at this call, not when the delay runs out. If the agent moves meanwhile,
    // the follow easing closes the gap after landing.
    const Vector3 back = target ? target->Position() + CamFollowPos : GetTransform().Position();
    FlyTo(back, CamFollowAngle, CamFollowFoV, BackDuration, engine::Ease::OutQuad, delay,
          [this, onComplete = std::move(onComplete)] {
              // Following resumes before the caller's callback, so the callback already finds
              // IsFollowCam set.
              InitCamera(true);
              if (onComplete) onComplete();
          });
}

void GameCameraManager::FlyTo(Vector3 position, Vector3 angles, float fov, float duration, engine::Ease ease,
                              float delay, std::function<void()> onComplete) {
    // The three tweens share ease, duration and delay so that they run as one flight. Only the
    // field of view tween carries the callback, which therefore runs once.
    engine::Transform& self = GetTransform();
    engine::Tween::Move(self, position, duration).SetEase(ease).SetDelay(delay);
    engine::Tween::Rotate(self, angles, duration, engine::RotateMode::Fast).SetEase(ease).SetDelay(delay);
    // Owned by this component: it reads and writes through it.
    engine::Tween::To(
        *this, [this] { return FieldOfView(); }, [this](float v) { SetFieldOfView(v); }, fov, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

float GameCameraManager::FieldOfView() const {
    const engine::Camera* cam = camera.Get();
    // Without a camera the goal stands in for the current value, so easing from it changes
    // nothing.
    return cam ? cam->FieldOfView() : TargetFoV;
}

void GameCameraManager::SetFieldOfView(float degrees) {
    if (engine::Camera* cam = camera.Get()) cam->SetFieldOfView(degrees);
}
