#include "game/player/PlayerUnit.h"

#include "engine/scene/Transform.h"

#include <algorithm>

float PlayerUnit::CurrHpRatio() const {
    return MaxHp != 0 ? CurrHp / MaxHp : 0.0f;
}

engine::Vector3 PlayerUnit::GetHudPosition() const {
    return GetTransform().Position() + engine::Vector3::Up() * 2.8f;
}

void PlayerUnit::OnHealBuff(float ratio) {
    CurrHp = std::min(CurrHp + std::max(0.0f, MaxHp * ratio), MaxHp);
}
