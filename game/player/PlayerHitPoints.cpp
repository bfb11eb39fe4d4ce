#include "game/player/PlayerHitPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/enemies/BossUnit.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"

#include <algorithm>

namespace {

// Seconds from the start of a hit reaction before another can start: the reaction's own 0.4 s, then
// 0.6 s with the stick, time enough to step out of a beam.
constexpr float HitReactionRest = 1.0f;

void PlayRandPlayerDamage() {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlayRandPlayerDamage();
}

} // namespace

float PlayerHitPoints::WithinHpRange(float hp, float maxHp) {
    return std::max(0.0f, std::min(hp, maxHp));
}

void PlayerHitPoints::Update() {
    if (hitReactionRest_ > 0) hitReactionRest_ -= engine::Time::DeltaTime();
}

bool PlayerHitPoints::OnDamage(float damage, bool isDebuffTick, bool playHit) {
    PlayerUnit& unit = unit_;
    if (unit.IsDied() || unit.IsUnbeatable) return false;
    // The boss is beaten and the floor is being won.
    if (const MapUnit* map = MapUnit::Instance())
        if (const BossUnit* boss = map->CurrBoss.Get(); boss && boss->CurrHp <= 0) return false;

    if (unit.skills_.AbsorbByShield()) return false;

    const float taken = unit.CurrDef * damage;
    const auto& ally = unit.AllyData;
    if (unit.AllySkill() == SkillType::Unbeatable && ally && unit.CurrHpRatio() > ally->SKILL_VALUE) {
        // Above the threshold the hit only brings the invulnerability nearer: no sound, no reaction and
        // no death, even when it took every hit point.
        unit.CurrHp = WithinHpRange(unit.CurrHp - taken, unit.MaxHp);
        if (unit.CurrHpRatio() <= ally->SKILL_VALUE) unit.PlayerUnbeatableControl(true);
        return false;
    }

    unit.CurrHp = WithinHpRange(unit.CurrHp - taken, unit.MaxHp);
    if (unit.CurrHp == 0) {
        unit.SetState(PlayerState::Death);
        return true;
    }

    if (!isDebuffTick) {
        unit.skills_.AddMoveSpeedStack();
        PlayRandPlayerDamage();
    } else if (engine::Random::Shared().Value() < 0.2f) {
        PlayRandPlayerDamage();
    }

    // A hurt that repeats faster than the reaction lasts (a beam) would hold the agent in it for good: a
    // new reaction waits until the player has had the stick back a while.
    const PlayerState state = unit.CurrState();
    if (playHit && hitReactionRest_ <= 0 && (state == PlayerState::Idle || state == PlayerState::Run)) {
        unit.SetState(PlayerState::Hit);
        hitReactionRest_ = HitReactionRest;
    }
    return true;
}

void PlayerHitPoints::OnHealBuff(float ratio) {
    unit_.CurrHp = WithinHpRange(unit_.CurrHp + std::max(0.0f, unit_.MaxHp * ratio), unit_.MaxHp);
    if (GameDataManager* data = GameDataManager::Instance()) data->SetLastHp(unit_.CurrHp);
    PlayerFx::Restart(unit_.FxGainGold);
}

void PlayerHitPoints::OnElecDamaged() {
    PlayerFx::Restart(unit_.FxElecDamage);
}
