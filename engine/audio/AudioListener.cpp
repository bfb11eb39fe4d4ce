/*
 * Registers the listener with the audio system while it is enabled, and passes the static volume
 * calls to that system, which holds the value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Instance().AddListener(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::Instance().RemoveListener(*this);
}

float AudioListener::Volume() {
    return AudioSystem::Instance().MasterVolume();
}

void AudioListener::SetVolume(float v) {
    AudioSystem::Instance().SetMasterVolume(v);
}

} // namespace engine
