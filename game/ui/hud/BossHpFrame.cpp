/*
 * Shows the current boss's hit points as a gauge. Init fills the gauge and sets the icon, and
 * OnBossDamaged then starts a tween toward the remaining share. Both look the boss up afresh
 * through the map, and both end the running tween by the same id.
 */
#include "game/ui/hud/BossHpFrame.h"

#include "engine/core/Mathf.h"
#include "engine/tween/Tween.h"
#include "game/enemies/BossUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

namespace {

BossUnit* CurrentBoss() {
    const MapUnit* map = MapUnit::Instance();
    return map ? map->CurrBoss.Get() : nullptr;
}

} // namespace

void BossHpFrame::Init() {
    BossUnit* boss = CurrentBoss();
    if (boss) {
        SetGaugeFill(1.0f);
        if (engine::Image* icon = fields_.Require(ImgIcon.Get(), *this, "BossHpFrame.ImgIcon")) {
            const ResourceManager* resources = ResourceManager::Instance();
            icon->SetSprite(resources ? resources->ResUITexBundle.GetBossIcon(boss->BossIndex) : nullptr);
        }
    }
    // Done with or without a boss: an ease left from an earlier one would go on overwriting the
    // full gauge.
    engine::Tween::Kill(GetTweenId());
    GetGameObject().SetActive(boss != nullptr);
}

void BossHpFrame::OnBossDamaged() {
    const BossUnit* boss = CurrentBoss();
    if (!fields_.Require(HpGauge.Get(), *this, "BossHpFrame.HpGauge") || !boss) return;
    // A boss without hit points to lose shows an empty gauge rather than a division by zero.
    const float ratio =
        boss->MaxHp > 0
            ? engine::Mathf::Clamp01(static_cast<float>(boss->CurrHp) / static_cast<float>(boss->MaxHp))
            : 0.0f;
    // Two tweens at once would fight over the fill. With 30 of 120 hit points left, the new one
    // ends at 0.25.
    engine::Tween::Kill(GetTweenId());
    engine::Tween::To(
        *this, [this] { return GetGaugeFill(); }, [this](float fill) { SetGaugeFill(fill); }, ratio, 1.0f)
        .SetEase(engine::Ease::OutQuad)
        .SetId(GetTweenId());
}

float BossHpFrame::GetGaugeFill() const {
    const SlicedFilledImage* gauge = HpGauge.Get();
    return gauge ? gauge->fillAmount() : 0.0f;
}

void BossHpFrame::SetGaugeFill(float fill) {
    if (SlicedFilledImage* gauge = fields_.Require(HpGauge.Get(), *this, "BossHpFrame.HpGauge"))
        gauge->SetFillAmount(fill);
}
