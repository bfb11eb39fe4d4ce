/*
 * Moves a gold coin from its placement to the agent and pays it out. The two Init overloads choose
 * the kind: a dropped coin reaches StartMagnet when its burst tween completes, a placed one when
 * Update finds the agent near and in clear view. From then on Update pulls it in, pays and gives
 * it back. The tween carries the instance ID of the coin, which lets Init and OnRelease kill it.
 */
#include "game/level_objects/DropGoldUnit.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/DropGoldData.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

using engine::Vector3;

namespace {

PlayerUnit* Agent() {
    MapUnit* map = MapUnit::Instance();
    return map ? map->CurrPlayer.Get() : nullptr;
}

// An agent without a spine handle is aimed at by its own position.
Vector3 SpineOf(const PlayerUnit& agent) {
    const engine::Transform* spine = agent.TransSpine.Get();
    return spine ? spine->Position() : agent.GetTransform().Position();
}

} // namespace

// With no pool manager the coin still has to disappear, so it releases itself.
void DropGoldUnit::GiveBack() {
    if (ResourceManager* pools = ResourceManager::Instance())
        pools->ReleaseDropGoldUnit(this);
    else
        OnRelease();
}

void DropGoldUnit::Init(const BaseEnemyUnit* enemy) {
    if (!enemy) return GiveBack();
    IsMagnetOn = false;
    IsPlacedCoin = false;
    engine::Random& random = engine::Random::Shared();
    const engine::GameObject* chest = enemy->TransChestPoint.Get();
    GetTransform().SetPosition(chest ? chest->GetTransform().Position() : enemy->GetTransform().Position());
    GetTransform().SetEulerAngles(Vector3(-90, random.Range(0.0f, 360.0f), 0));
    // A burst left from an earlier use would otherwise go on moving the coin and call StartMagnet
    // when it completes.
    engine::Tween::Kill(GetInstanceID());
    GetGameObject().SetActive(true);

    const float distance = random.Range(1.2f, 2.0f);
    const float angle = random.Range(0.0f, 360.0f);
    // The sideways offset is turned around the vertical axis, so the target lies on a ring around
    // the start point.
    const Vector3 target =
        GetTransform().Position() + CommonUtil::RotateAroundY(GetTransform().Right() * distance, angle);
    engine::Tween::Move(GetTransform(), target, BurstDuration)
        .SetEase(engine::Ease::OutCubic)
        .SetId(GetInstanceID())
        .OnComplete([this] { StartMagnet(); });
}

void DropGoldUnit::Init(const DropGoldData* data) {
    if (!data) return GiveBack();
    engine::Tween::Kill(GetInstanceID());
    IsMagnetOn = false;
    IsPlacedCoin = true;
    GetTransform().SetPosition(data->DropGoldPos);
    GetTransform().SetEulerAngles(data->DropGoldEuler);
    GetGameObject().SetActive(true);
}

void DropGoldUnit::OnRelease() {
    engine::Tween::Kill(GetInstanceID());
    GetGameObject().SetActive(false);
}

void DropGoldUnit::StartMagnet() {
    // The gain sound marks the start of the flight, not the payment.
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::GainDropGold, 0);
    IsMagnetOn = true;
}

Vector3 DropGoldUnit::GetGroundPosition() const {
    const Vector3 at = GetTransform().Position();
    return Vector3(at.x, 0, at.z);
}

bool DropGoldUnit::IsBlockedToPlayer() const {
    // No agent counts as blocked, so a caller never starts a flight without a target.
    const PlayerUnit* agent = Agent();
    if (!agent) return true;
    const Vector3 from = GetTransform().Position();
    const Vector3 direction = (SpineOf(*agent) - from).Normalized();
    return engine::Physics::RaycastAny(from, direction, GameConst::GoldMagnetRadius,
                                       GameConst::GetObstacleLayerMask(true));
}

float DropGoldUnit::MagnetSpeedFor(float playerMoveSpeed, float baseMoveSpeed) {
    // Keeps the division below from meeting a zero or negative base.
    if (baseMoveSpeed <= 0) return MinMagnetSpeed;
    // With a base of 4, a speed of 6 gives 9 * 6 / 4 = 13.5, while a speed of 2 gives 4.5 and is
    // raised to 9.
    return engine::Mathf::Max(MinMagnetSpeed, MinMagnetSpeed * playerMoveSpeed / baseMoveSpeed);
}

void DropGoldUnit::Update() {
    PlayerUnit* agent = Agent();
    if (!agent) return;
    if (IsMagnetOn) {
        const GameDataManager* data = GameDataManager::Instance();
        MagnetSpeed = MagnetSpeedFor(agent->PlayerMoveSpeed(), data ? data->PlayerBaseMoveSpeed() : 4.0f);
        const Vector3 spine = SpineOf(*agent);
        // The share of the remaining way covered this frame: 0.02 s at rate 9 gives 0.18. The
        // clamp keeps a long frame, such as 0.2 s giving 1.8, from overshooting the spine.
        const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * MagnetSpeed);
        GetTransform().SetPosition(Vector3::Lerp(GetTransform().Position(), spine, t));
        const float pickup = GameConst::GoldPickupDistance;
        if ((spine - GetTransform().Position()).SqrMagnitude() <= pickup * pickup) {
            // A coin dropped by an enemy pays twice what a placed one does.
            agent->OnGainGold(IsPlacedCoin ? GameConst::GoldPerCoin : 2 * GameConst::GoldPerCoin);
            GiveBack();
        }
        return;
    }
    // A dropped coin is still bursting here; only the end of its tween may start the flight.
    if (!IsPlacedCoin) return;
    const float reach = GameConst::GoldMagnetRadius;
    // Heights are left out of the distance, and the ray is cast only once the agent is within
    // reach.
    if ((agent->GetGroundPosition() - GetGroundPosition()).SqrMagnitude() <= reach * reach &&
        !IsBlockedToPlayer())
        StartMagnet();
}
