/*
 * Turns the stick's position into the agent's movement, facing and animation rate for one frame.
 * Without a touch, an active stick or any deflection the agent goes to Idle and its speed to 0.
 */
#include "game/player/PlayerMovement.h"

#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerUnit.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

// This is 180 divided by pi: atan2 gives radians and the rotation is built from degrees.
constexpr float RadToDeg = 57.29578f;
// Speed at which the run animation plays at its normal rate.
constexpr float RunAnimReferenceSpeed = 5.0f;
constexpr float MinRunAnimSpeed = 0.1f;

} // namespace

bool PlayerMovement::Update() {
    const FloatingJoystick* stick = unit_.JoyStick.Get();
    if (!engine::Input::GetMouseButton(0) || !stick || !stick->IsActiveJoyStick()) {
        unit_.SetState(PlayerState::Idle);
        unit_.CurrMoveSpeed = 0;
        return false;
    }
    const float h = stick->Horizontal();
    const float v = stick->Vertical();
    if (h == 0 && v == 0) {
        // Centred but touched: standing, facing where it last ran.
        unit_.SetState(PlayerState::Idle);
        unit_.CurrMoveSpeed = 0;
        return false;
    }

    unit_.SetState(PlayerState::Run);
    GameDataManager* data = GameDataManager::Instance();
    // The Frozen row's value multiplies the speed, so 0.5 halves it; without the debuff or its row
    // the factor stays 1.
    float debuffFactor = 1.0f;
    if (unit_.CurrDebuff() == DebuffType::Frozen && data)
        if (const Tarnwick::TableDebuff* row = data->GetDebuffData(static_cast<int>(DebuffType::Frozen)))
            debuffFactor = row->DEBUFF_VALUE;
    const float baseSpeed = data ? data->PlayerBaseMoveSpeed() : 0.0f;
    const float speed = debuffFactor * baseSpeed * unit_.MoveSpeed_Skill * unit_.CurrSpeed;
    // World axes, not normalised: the stick's length scales the speed.
    const Vector3 d(h, 0, v);
    const float length = d.Magnitude();
    // With factor 1, base speed 5 and both multipliers at 1, a stick pushed to 0.6 moves the agent
    // 3 units a second, and the animation runs at 3 / 5 = 0.6 of its rate. Frame time makes the
    // distance independent of the frame rate.
    if (engine::CharacterController* mover = unit_.Controller.Get())
        mover->Move(d * (engine::Time::DeltaTime() * speed));
    if (engine::Animator* anim = unit_.AnimPlayer.Get())
        anim->SetSpeed(unit_.CurrState() == PlayerState::Run
                           ? std::max(MinRunAnimSpeed, speed * length / RunAnimReferenceSpeed)
                           : 1.0f);
    unit_.CurrMoveSpeed = speed * length;
    // With x first, the angle is measured from the forward z axis: a stick pushed up gives 0
    // degrees, one pushed right gives 90.
    unit_.GetTransform().SetRotation(engine::Quaternion::Euler(0, std::atan2(d.x, d.z) * RadToDeg, 0));
    return true;
}
