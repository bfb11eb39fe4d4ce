/*
 * Wraps the effect, sound and status bar calls the agent's parts use, so that an empty handle or a
 * missing manager makes a call do nothing.
 */
#include "game/player/PlayerFx.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GameUIManager.h"

namespace PlayerFx {

void StopAndHide(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        p->GetGameObject().SetActive(false);
    }
}

void Restart(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        p->Play();
    }
}

void ShowAndRestart(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        // StopAndHide leaves the object inactive, so it is switched on again before the effect
        // plays.
        p->GetGameObject().SetActive(true);
        p->Play();
    }
}

void ShowAndPlay(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->GetGameObject().SetActive(true);
        p->Play();
    }
}

void PlaySfx(SoundType id, float delay) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, delay);
}

// Null comes back both without a UI manager and without a bar, so callers must test the result.
CharStatBar* StatBar() {
    return GameUIManager::IsValid() ? GameUIManager::Instance()->PlayerStatInfo.Get() : nullptr;
}

} // namespace PlayerFx
