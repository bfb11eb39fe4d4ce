#include "game/player/PlayerUnit.h"

#include <algorithm>

void PlayerUnit::OnHealBuff(float ratio) {
    CurrHp = std::min(CurrHp + std::max(0.0f, MaxHp * ratio), MaxHp);
}
