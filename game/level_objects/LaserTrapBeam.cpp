/*
 * Casts one ray per frame, draws the beam to what it hits and times the damage to the agent. The
 * first hit decides everything, so an obstacle in front of the agent shields it. damageTimer_
 * rests at zero while the agent is out of the beam, which makes the first contact hurt without a
 * wait.
 */
#include "game/level_objects/LaserTrapBeam.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

namespace {
constexpr float BeamLength = 5000.0f;
}

void LaserTrapBeam::OnEnable() {
    damageTimer_ = 0;
    // Until the first ray finds an end, the beam is drawn as nothing rather than to where it ended on
    // its last floor.
    if (engine::LineRenderer* line = LineRender.Get()) {
        // Both end points are written below, so the line needs at least two.
        if (line->PositionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, GetTransform().Position());
        line->SetPosition(1, GetTransform().Position());
    }
}

void LaserTrapBeam::Update() {
    engine::LineRenderer* line = LineRender.Get();
    if (!line) return;
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    const engine::Vector3 origin = GetTransform().Position();
    line->SetPosition(0, origin);
    // The agent's layer is added to the obstacles, or the ray would pass through the agent and
    // never hurt it.
    const std::uint32_t mask = CommonUtil::AddMask(GameConst::GetObstacleLayerMask(true),
                                                   engine::LayerMask::GetMask({"PlayerUnit"}));
    engine::RaycastHit hit;
    // With nothing in range, the end point, the hit effect and the damage timer all stay as they
    // were.
    if (!engine::Physics::Raycast(origin, GetTransform().Forward(), hit, BeamLength, mask)) return;
    line->SetPosition(1, hit.Point);
    if (engine::Transform* fx = TransFxHit.Get()) fx->SetPosition(hit.Point);
    if (!IsDamageBeam) return;
    const engine::GameObject* struck = hit.GetGameObject();
    if (!struck || !struck->CompareTag("PlayerUnit")) {
        // Stepping out forgets the rest of the tick, so coming back hurts at once.
        damageTimer_ = 0;
        return;
    }
    if (damageTimer_ < 0) return;
    // From zero, any passing time takes the timer below zero and lets the hit through; after it, a
    // tick of 1 holds off the next one for about a second.
    damageTimer_ -= engine::Time::DeltaTime();
    if (damageTimer_ >= 0) return;
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    const GameMainManager* main = GameMainManager::Instance();
    const GameDataManager* data = GameDataManager::Instance();
    // Outside play (the boss's introduction, after the result) the beam burns nobody.
    if (agent && !agent->IsDied() && main && main->IsGamePlaying) {
        agent->OnDamage(data ? data->LaserTrapTickDamage() : 0.0f, false, true);
        if (GameSoundManager* sound = GameSoundManager::Instance())
            sound->PlaySound(SoundType::PlayerHitLaser, 0);
    }
    // The tick restarts whether or not the agent was hurt.
    damageTimer_ = data ? data->LaserTrapTick() : 1.0f;
}
