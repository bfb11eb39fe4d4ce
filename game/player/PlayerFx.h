// The small steps the agent's parts share: stopping, showing and restarting its effects, its sounds and
// the status bar above it, each skipped when absent.
#pragma once

#include "engine/scene/Handle.h"
#include "game/sound/SoundType.h"

namespace engine {
class ParticleSystem;
}
class CharStatBar;

namespace PlayerFx {

void StopAndHide(const engine::Handle<engine::ParticleSystem>& fx);
void Restart(const engine::Handle<engine::ParticleSystem>& fx);
void ShowAndRestart(const engine::Handle<engine::ParticleSystem>& fx);
// Shown and played where it stands, not stopped first.
void ShowAndPlay(const engine::Handle<engine::ParticleSystem>& fx);
void PlaySfx(SoundType id, float delay = 0.0f);
// The in-game screen's status bar of the agent, or none.
CharStatBar* StatBar();

} // namespace PlayerFx
