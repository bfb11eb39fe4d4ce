/*
 * Fires at the agent on a countdown while the base camera reports it found. OnTriggerTarget
 * switches IsTargeting, Update counts FireTimer down and calls FireShot, and FireShot deals the
 * damage, plays the effects and starts two tweens that fade the ends of the shot line. The tweens
 * carry per-instance ids, so ClearShotLine can stop them before a new shot, on Init and on
 * release.
 */
#include "game/level_objects/TurretUnit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <fmt/format.h>

namespace {
constexpr float LineFadeSeconds = 0.5f;
}

const std::string& TurretUnit::LineStartTweenId() {
    // Built on first use and kept. The instance id keeps turrets apart: instance 42 gets
    // OnAttackLineStart42, so killing its fade leaves another turret's running.
    if (lineStartId_.empty()) lineStartId_ = fmt::format("OnAttackLineStart{}", GetInstanceID());
    return lineStartId_;
}

const std::string& TurretUnit::LineEndTweenId() {
    if (lineEndId_.empty()) lineEndId_ = fmt::format("OnAttackLineEnd{}", GetInstanceID());
    return lineEndId_;
}

void TurretUnit::OnRelease() {
    ClearShotLine();
    BaseCamUnit::OnRelease();
}

void TurretUnit::Init(const BaseCamData* data) {
    BaseCamUnit::Init(data);
    IsTargeting = false;
    FireTimer = 0;
    ClearShotLine();
}

void TurretUnit::OnTriggerTarget(bool found) {
    BaseCamUnit::OnTriggerTarget(found);
    IsTargeting = found;
}

void TurretUnit::OnBlackOutControl(bool on) {
    BlackOutInRange(on);
}

void TurretUnit::ClearShotLine() {
    // The fades die before the colours are set; one still running would write its own colour over
    // the transparent one.
    engine::Tween::Kill(LineStartTweenId());
    engine::Tween::Kill(LineEndTweenId());
    if (engine::LineRenderer* line = LineRender.Get()) {
        line->SetStartColor(engine::Color(0, 0, 0, 0));
        line->SetEndColor(engine::Color(0, 0, 0, 0));
    }
}

void TurretUnit::Update() {
    engine::LineRenderer* line = LineRender.Get();
    const engine::Transform* eye = TransVisionPoint.Get();
    if (line && eye) {
        if (line->PositionCount() < 2) line->SetPositionCount(2);
        // Only the start follows the eye each frame; the end stays where the last shot landed
        // while the line fades.
        line->SetPosition(0, eye->Position());
    }
    if (eye) FollowGround(-eye->Up());
    // Zero passes this test, so after Init the first targeting frame in which time passes fires: 0
    // - 0.02 is below zero.
    if (!IsTargeting || FireTimer < 0) return;
    FireTimer -= engine::Time::DeltaTime();
    if (FireTimer >= 0) return;
    const GameDataManager* data = GameDataManager::Instance();
    // The overshoot is dropped: with a tick of 1.0, a timer going from 0.01 to -0.01 restarts at
    // 1.0, not 0.99. It restarts even when the eye or marker is missing or FireShot declines, so
    // that shot is skipped until the next tick.
    FireTimer = data ? data->TurretTick() : 1.0f;
    const engine::Transform* marker = TransTargetPoint.Get();
    if (!eye || !marker) return;
    FireShot(eye->Position(), marker->Position());
}

void TurretUnit::FireShot(engine::Vector3 from, engine::Vector3 to) {
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!agent || agent->IsDied()) return;
    // No shot outside play: the boss's introduction, or after the floor's result.
    const GameMainManager* main = GameMainManager::Instance();
    if (!main || !main->IsGamePlaying) return;

    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::ShotTurret, 0);
    const GameDataManager* data = GameDataManager::Instance();
    agent->OnDamage(data ? data->TurretTickDamage() : 0.0f, false, true);

    if (engine::ParticleSystem* muzzle = FxMuzzle.Get()) {
        muzzle->Stop(true);
        muzzle->Play(true);
    }
    if (ResourceManager* pools = ResourceManager::Instance())
        if (engine::ParticleSystem* fx = pools->GetPooledTurretFx()) {
            fx->Stop(true);
            engine::Transform& t = fx->GetTransform();
            t.SetPosition(to + engine::Vector3(0, 0.01f, 0));
            const engine::Transform* marker = TransTargetPoint.Get();
            const engine::Vector3 size = marker ? marker->LocalScale() : engine::Vector3::One();
            // The effect is pooled, so the scale and angles of its last use are overwritten; x and
            // z match the circle, height stays 1.
            t.SetLocalScale(engine::Vector3(size.x, 1, size.z));
            t.SetEulerAngles(engine::Vector3::Zero());
            fx->Play(true);
        }

    engine::LineRenderer* line = LineRender.Get();
    if (!line) return;
    // With a tick shorter than the 0.5 s fade, the last shot's tweens would still be running
    // against the new colours.
    ClearShotLine();
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, to);
    line->SetStartColor(BulletTrailColor);
    line->SetEndColor(BulletTrailColor);
    // Towards the trail colour's own components read as 0..255 values with no alpha: nearly black.
    const engine::Color faded =
        CommonUtil::ColorFrom255(BulletTrailColor.r, BulletTrailColor.g, BulletTrailColor.b, 0.0f);
    // The tweens outlive this call, so they hold a handle: a line destroyed in mid-fade reads as
    // transparent and is not written.
    engine::Handle<engine::LineRenderer> held(line);
    engine::Tween::To(
        *this, [held] { return held ? held->StartColor() : engine::Color(0, 0, 0, 0); },
        [held](engine::Color c) {
            if (engine::LineRenderer* l = held.Get()) l->SetStartColor(c);
        },
        faded, LineFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(1)
        .SetId(LineStartTweenId());
    engine::Tween::To(
        *this, [held] { return held ? held->EndColor() : engine::Color(0, 0, 0, 0); },
        [held](engine::Color c) {
            if (engine::LineRenderer* l = held.Get()) l->SetEndColor(c);
        },
        faded, LineFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(1)
        .SetId(LineEndTweenId());
}
