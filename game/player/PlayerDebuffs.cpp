/*
 * Holds one debuff at a time and drives its time, effect, body tint and damage. Every change goes
 * through SetDebuff, which reads the table row, swaps the effect and, for Poison and Burning,
 * takes the first tick; each tick then books the next. Update counts the remaining time down on
 * the unit and calls SetDebuff with None at the end, after which a tick still booked finds no
 * damaging debuff and the chain stops.
 */
#include "game/player/PlayerDebuffs.h"

#include "engine/core/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerUnit.h"

#include <algorithm>

using engine::Log;

namespace {

// White stands for no tint, and ApplyBodyTint treats it as such.
engine::Color DebuffTint(DebuffType type) {
    switch (type) {
    case DebuffType::Frozen:
        return engine::Color(0, 0, 1, 1);
    case DebuffType::Poison:
        return engine::Color(0, 1, 0, 1);
    case DebuffType::Burning:
        return engine::Color(1, 0, 0, 1);
    default:
        return engine::Color(1, 1, 1, 1);
    }
}

} // namespace

void PlayerDebuffs::Update() {
    if (unit_.DebuffRemainTime > 0) {
        unit_.DebuffRemainTime -= engine::Time::DeltaTime();
        // This runs once per debuff, since SetDebuff with None leaves the time at 0 and the outer
        // check then fails.
        if (unit_.DebuffRemainTime <= 0) SetDebuff(DebuffType::None);
    }
}

const Tarnwick::TableDebuff* PlayerDebuffs::CurrDebuffRow() const {
    GameDataManager* data = GameDataManager::Instance();
    return data && currDebuff_ != DebuffType::None ? data->GetDebuffData(static_cast<int>(currDebuff_))
                                                   : nullptr;
}

void PlayerDebuffs::SetDebuff(DebuffType type) {
    float duration = 0;
    if (type != DebuffType::None) {
        GameDataManager* data = GameDataManager::Instance();
        const Tarnwick::TableDebuff* row = data ? data->GetDebuffData(static_cast<int>(type)) : nullptr;
        if (!row) {
            Log::Error("No debuff row for debuff {}; the agent takes none", static_cast<int>(type));
            // A type without a row goes on as None, so it also ends the debuff that was running.
            type = DebuffType::None;
        } else {
            duration = row->DEBUFF_DURATION;
        }
    }
    // This must be compared before currDebuff_ is overwritten. The same debuff again renews the
    // time but does not replay its sound or restart its effect.
    const bool same = type == currDebuff_;
    if (!same) ClearDebuffFx();
    // The type is stored before the switch because OnDamageDebuffTick reads it and would otherwise
    // do nothing on the first tick.
    currDebuff_ = type;
    unit_.DebuffRemainTime = duration;

    switch (type) {
    case DebuffType::None:
        ClearDebuffFx();
        break;
    case DebuffType::Frozen:
        if (!same) PlayerFx::PlaySfx(SoundType::OnDebuffFrozen);
        break;
    case DebuffType::Poison:
        if (!same) PlayerFx::PlaySfx(SoundType::OnDebuffPoison);
        OnDamageDebuffTick();
        break;
    case DebuffType::Burning:
        if (!same) PlayerFx::PlaySfx(SoundType::OnDebuffFire);
        OnDamageDebuffTick();
        break;
    }
    if (!same) {
        if (type == DebuffType::Frozen) PlayerFx::ShowAndRestart(unit_.FxDebuffFrozen);
        if (type == DebuffType::Poison) PlayerFx::ShowAndRestart(unit_.FxDebuffPoison);
        if (type == DebuffType::Burning) PlayerFx::ShowAndRestart(unit_.FxDebuffBurning);
    }
    ApplyBodyTint(DebuffTint(type));
}

void PlayerDebuffs::ApplyBodyTint(engine::Color tint) {
    // The body's materials are flat colours, not white textures a tint multiplies: white leaves the
    // block empty, so each mesh shows its own colour again.
    if (!bodyPropertyBlock_ || tint == engine::Color(1, 1, 1, 1))
        bodyPropertyBlock_ = std::make_shared<engine::MaterialPropertyBlock>();
    if (tint != engine::Color(1, 1, 1, 1)) bodyPropertyBlock_->SetColor("_Color", tint);
    for (const auto& handle : unit_.RenderBodyMeshList)
        if (engine::Renderer* body = handle.Get()) body->SetPropertyBlock(*bodyPropertyBlock_);
}

void PlayerDebuffs::OnDamageDebuffTick() {
    if (currDebuff_ != DebuffType::Poison && currDebuff_ != DebuffType::Burning) return;
    const Tarnwick::TableDebuff* row = CurrDebuffRow();
    if (!row) return;
    const float value = row->DEBUFF_VALUE;
    // The tick is weighed as OnDamage would take it, multiplied by CurrDef. With 5 hit points, a
    // value of 10 and CurrDef 0.6, 5 - 6 is below 0: Poison sets 0.1, while Burning goes through
    // OnDamage and can kill. The min keeps an agent already at 0.05 from being raised to 0.1.
    if (unit_.CurrHp - value * unit_.CurrDef <= 0) {
        // Poison never kills: it leaves the agent at a sliver of hit points.
        if (currDebuff_ == DebuffType::Poison)
            unit_.CurrHp = std::min(0.1f, unit_.CurrHp);
        else
            unit_.OnDamage(value, true, false);
    } else {
        unit_.OnDamage(value, true, false);
    }
    if (row->DEBUFF_TICK <= 0) {
        // A tick of no time would run the chain without end within one frame.
        Log::Error("Debuff {} has no tick time; its ticks stop", static_cast<int>(currDebuff_));
        return;
    }
    // The next tick is booked only after this one is done, and it checks the debuff again when it
    // comes, so nothing has to cancel it when the debuff ends.
    unit_.Invoke("OnDamageDebuffTick", row->DEBUFF_TICK, [&unit = unit_] { unit.OnDamageDebuffTick(); });
}

void PlayerDebuffs::ClearDebuffFx() {
    PlayerFx::StopAndHide(unit_.FxDebuffFrozen);
    PlayerFx::StopAndHide(unit_.FxDebuffPoison);
    PlayerFx::StopAndHide(unit_.FxDebuffBurning);
}
