// The agent's debuff: Frozen, Poison or Burning from the debuff table, with its time, its chain of
// damage ticks, its look and the tint on the body meshes.
#pragma once

#include "engine/core/Color.h"
#include "game/data/DebuffType.h"
#include "game/data/TableDebuff.h"

#include <memory>

namespace engine {
class MaterialPropertyBlock;
}
class PlayerUnit;

class PlayerDebuffs {
public:
    explicit PlayerDebuffs(PlayerUnit& unit) : unit_(unit) {}

    DebuffType CurrDebuff() const { return currDebuff_; }
    // Re-applying the running debuff restarts its time; Poison and Burning tick once at once and start
    // a chain of ticks of their own.
    void SetDebuff(DebuffType type);
    void OnDamageDebuffTick();
    void ClearDebuffFx();
    // Runs the debuff's time out; every frame, in every state.
    void Update();

private:
    const Tarnwick::TableDebuff* CurrDebuffRow() const;
    void ApplyBodyTint(engine::Color tint);

    PlayerUnit& unit_;
    DebuffType currDebuff_ = DebuffType::None;
    // Carries the debuff tint to the body renderers; made on first use.
    std::shared_ptr<engine::MaterialPropertyBlock> bodyPropertyBlock_;
};
