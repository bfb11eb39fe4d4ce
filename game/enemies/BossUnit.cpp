#include "game/enemies/BossUnit.h"

#include "engine/render/Animator.h"
#include "game/stage/BossData.h"

namespace {
constexpr float CrossFadeDuration = 0.2f;
}

void BossUnit::Init(const BossData* data) {
    if (data && data->IsValidBoss()) {
        GetTransform().SetPosition(data->BossPosList.front());
        GetTransform().SetEulerAngles(data->BossEulerList.front());
    }
    GetGameObject().SetActive(true);
}

void BossUnit::PlayRoar() {
    if (engine::Animator* animator = GetComponentInChildren<engine::Animator>())
        animator->CrossFade("roar", CrossFadeDuration);
}

// The sweep itself comes with the boss's states; the look-around state shows the idle animation.
void BossUnit::LookAround(bool /*snap*/) {
    if (engine::Animator* animator = GetComponentInChildren<engine::Animator>())
        animator->CrossFade("idle", CrossFadeDuration);
}

void BossUnit::OnRevivePlayer() {
    BaseEnemyUnit::OnRevivePlayer();
    if (IsDied()) return;
    if (CurrState == EnemyState::Attack || CurrState == EnemyState::Spread) LookAround(false);
}
