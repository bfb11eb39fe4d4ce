/*
 * Advances the audio clock in BeginFrame and ticks the tracked sources in EndFrame, removing those
 * that are finished or destroyed. A source joins the list through Track, and its own tracked_ flag
 * mirrors its membership. Sources and listeners are held by handles that can go dead, so each use
 * checks them first. The backend pointer is kept non-null by falling back to the headless one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {
namespace {

// A function-local static is built on first use, so a factory can be set even during static
// initialisation.
AudioSystem::BackendFactory& Factory() {
    static AudioSystem::BackendFactory factory;
    return factory;
}

} // namespace

AudioSystem::AudioSystem() {
    if (Factory()) backend_ = Factory()();
    if (!backend_) backend_ = std::make_unique<HeadlessAudioBackend>();
}

AudioSystem& AudioSystem::Instance() {
    return Engine::Instance().GetOrAddSystem<AudioSystem>();
}

void AudioSystem::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    // Voices on the old backend end with it; sources already playing are started afresh on the new one
    // at their next tick.
    for (auto& h : sources_)
        if (AudioSource* s = h.Get()) {
            s->voiceStarted_ = false;
            // One-shots are not carried over: they are stopped on the old backend and forgotten.
            for (auto& shot : s->oneShots_)
                backend_->Stop(shot.Voice);
            s->oneShots_.clear();
        }
    // This destroys the old backend, so the stops above must come first.
    backend_ = std::move(backend);
    // Two voices per source, one main and one one-shot: 3 sources reserve 6.
    backend_->Reserve(sourceCount_ * 2);
}

void AudioSystem::BeginFrame() {
    clock_ += Engine::Instance().UnscaledDeltaTime();
}

void AudioSystem::EndFrame() {
    // Sources may be destroyed (handles read dead) or tick themselves off; both leave the list.
    std::erase_if(sources_, [](Handle<AudioSource>& h) {
        AudioSource* s = h.Get();
        if (!s) return true;
        // Tick must not cause another source to be tracked, as that would grow the list while it
        // is being walked.
        if (s->Tick()) return false;
        // Cleared so that a later Track can add the source again.
        s->tracked_ = false;
        return true;
    });
}

void AudioSystem::OnShutdown() {
    for (auto& h : sources_)
        if (AudioSource* s = h.Get()) s->Stop();
    sources_.clear();
}

void AudioSystem::SetMasterVolume(float v) {
    masterVolume_ = std::clamp(v, 0.0f, 1.0f);
}

AudioListener* AudioSystem::GetListener() const {
    // Listeners are kept in the order they were added, so the earliest live one wins.
    for (const auto& h : listeners_)
        if (AudioListener* l = h.Get()) return l;
    return nullptr;
}

void AudioSystem::AddSourceRoom() {
    ++sourceCount_;
    backend_->Reserve(sourceCount_ * 2);
    sources_.reserve(sourceCount_);
}

void AudioSystem::RemoveSourceRoom() {
    // The count is unsigned and would wrap below 0. Room already reserved is not given back.
    if (sourceCount_ > 0) --sourceCount_;
}

void AudioSystem::Track(AudioSource& source) {
    if (source.tracked_) return;
    source.tracked_ = true;
    sources_.emplace_back(&source);
}

void AudioSystem::AddListener(AudioListener& l) {
    Handle<AudioListener> h(&l);
    // Dead handles go first, so a destroyed listener does not trigger the warning below.
    std::erase_if(listeners_, [](const Handle<AudioListener>& x) { return !x.IsAlive(); });
    if (std::find(listeners_.begin(), listeners_.end(), h) == listeners_.end()) listeners_.push_back(h);
    if (listeners_.size() > 1) Log::Warning("More than one audio listener is enabled; the first one hears");
}

void AudioSystem::RemoveListener(AudioListener& l) {
    Handle<AudioListener> h(&l);
    std::erase(listeners_, h);
}

void AudioSystem::WarnNoListener() {
    if (warnedNoListener_) return;
    warnedNoListener_ = true;
    Log::Warning("No audio listener is enabled: positional sounds are silent");
}

} // namespace engine
