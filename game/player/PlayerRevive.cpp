/*
 * Decides what follows the death animation and brings the agent back. An ExtraLife buff leads to
 * Revive and is used up; without one the floor is lost. Revive fades the screen out, AfterFadeOut
 * resets the agent behind the fade and starts the window of invulnerability, and the screen fades
 * in again. ReviveUnbeatableRoutine then runs the window and clears its flags at the end.
 */
#include "game/player/PlayerRevive.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/data/BuffType.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerHitPoints.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GameUIManager.h"

using PlayerFx::StatBar;

void PlayerRevive::OnDeathEndAnimEvent() {
    GameDataManager* data = GameDataManager::Instance();
    if (data && data->ContainBuff(BuffType::ExtraLife)) {
        Revive(false, {});
        // The owned row of that type goes, whatever its place in the buff table.
        for (int index = 1; const Tarnwick::TableBuff* row = data->GetBuffData(index); ++index)
            if (row->BUFF_TYPE == static_cast<int>(BuffType::ExtraLife) && data->ContainBuff(index)) {
                // The search starts at row 1 and ends at the first index without a row, so the
                // buff table must be numbered without gaps. Stopping at the first match takes one
                // row per death and leaves another ExtraLife row for the next.
                data->OnSubBuff(index);
                break;
            }
        return;
    }
    if (GameMainManager* main = GameMainManager::Instance()) main->OnResultGame(false);
}

void PlayerRevive::Revive(bool withAds, std::function<void()> callbackFadeOut) {
    // The fade may finish after the agent is gone, so the callback holds a handle and not a
    // pointer. In that case nothing is revived and the caller's callback is not run either.
    const engine::Handle<PlayerUnit> self(&unit_);
    auto afterFadeOut = [self, withAds, callback = std::move(callbackFadeOut)] {
        if (PlayerUnit* unit = self.Get()) unit->revive_.AfterFadeOut(withAds, callback);
    };
    if (GameUIManager::IsValid())
        GameUIManager::Instance()->RunFadeCam(true, std::move(afterFadeOut));
    else
        afterFadeOut();
}

void PlayerRevive::AfterFadeOut(bool withAds, const std::function<void()>& callbackFadeOut) {
    PlayerUnit& unit = unit_;
    unit.CurrTarget.Reset();
    unit.MakeSpineRotator();
    GameDataManager* data = GameDataManager::Instance();
    // The maximum is taken from the ally's data first, because the hit points below are a share of
    // it.
    if (unit.AllyData) unit.MaxHp = unit.AllyData->HP;
    // With a maximum of 200 and a revive ratio of 0.5, a revive with ads gives 100 and one without
    // gives 200. A ratio of 1.5 is held at 200.
    unit.CurrHp = PlayerHitPoints::WithinHpRange(
        unit.MaxHp * (withAds && data ? data->ReviveHpRatio() : 1.0f), unit.MaxHp);
    if (data) data->SetLastHp(unit.CurrHp);

    // The state is written directly so that SetState enters Idle from None and not from Death.
    unit.currState_ = PlayerState::None;
    unit.SetState(PlayerState::Idle);
    unit.SetDebuff(DebuffType::None);

    if (engine::ParticleSystem* fx = unit.FxRevive.Get()) {
        if (!fx->GetGameObject().ActiveSelf()) fx->GetGameObject().SetActive(true);
        fx->Stop();
        PlayerFx::PlaySfx(SoundType::EnterPortal);
        fx->Play();
    }
    // A window still running from an earlier revive would clear the flags at its own end and cut
    // the new one short.
    if (unit.ReviveRoutine.IsRunning()) unit.StopRoutine(unit.ReviveRoutine);
    unit.skills_.StopSkillRoutine();

    unit.IsUnbeatable = true;
    unit.IsReviveUnbeatable = true;
    if (CharStatBar* bar = StatBar()) bar->DisableAllSkillBar();
    unit.ReviveRoutine = unit.StartRoutine(ReviveUnbeatableRoutine(unit));
    if (MapUnit* map = MapUnit::Instance()) map->OnRevivePlayer();
    if (callbackFadeOut) callbackFadeOut();

    const engine::Handle<PlayerUnit> self(&unit);
    auto afterFadeIn = [self] {
        if (PlayerUnit* agent = self.Get()) PlayerFx::Restart(agent->FxGainGold);
    };
    if (GameUIManager::IsValid())
        GameUIManager::Instance()->RunFadeCam(false, std::move(afterFadeIn));
    else
        afterFadeIn();
}

engine::Routine PlayerRevive::ReviveUnbeatableRoutine(PlayerUnit& unit) {
    unit.DisableAllSkillFx();
    if (unit.FxSkillUnbeatable.Get()) {
        PlayerFx::ShowAndRestart(unit.FxSkillUnbeatable);
        PlayerFx::PlaySfx(SoundType::PlayerShieldActive);
    }
    GameDataManager* data = GameDataManager::Instance();
    const float total = data ? data->ReviveUnbeatableTime() : 0.0f;
    float t = total;
    // The bar shows the share of time left: with a total of 3 it stands at 1 at first and at 0.5
    // when 1.5 seconds remain. A total of 0 skips the loop, so there is no division by it.
    while (t > 0) {
        if (CharStatBar* bar = StatBar()) bar->OnChangeUnbeatableTime(t / total);
        co_await engine::WaitFrame{};
        t -= engine::Time::DeltaTime();
    }
    if (CharStatBar* bar = StatBar()) bar->Init();
    unit.IsUnbeatable = false;
    unit.IsReviveUnbeatable = false;
    PlayerFx::StopAndHide(unit.FxSkillUnbeatable);
    const SkillType skill = unit.AllySkill();
    // DisableAllSkillFx took these effects away at the start of the window, so those of the ally's
    // skill are put back here; MoveSpeed gets its own only with at least one level gained.
    if (skill == SkillType::Weapon || skill == SkillType::Gold) PlayerFx::ShowAndRestart(unit.FxSkillActive);
    if (skill == SkillType::MoveSpeed && unit.MoveSpeedSkillLevel > 0) {
        PlayerFx::ShowAndRestart(unit.FxSkillActive);
        PlayerFx::ShowAndPlay(unit.FxSkillMoveSpeed);
    }
    unit.ReviveRoutine.Reset();
}
