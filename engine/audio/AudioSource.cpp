/*
 * Plays one main voice and any number of overlapping one-shots. The main position is not stepped
 * each frame but worked out from an anchor, a clock time paired with a clip position, and the
 * playback rate, so whatever changes the rate or position must move the anchor too. Starting a
 * sound hands the source to the audio system through Track; Tick then starts delayed voices,
 * refreshes the parameters of sounding ones and drops those that have ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

double AudioSource::Clock() const {
    return AudioSystem::Instance().GetClock();
}

float AudioSource::Rate() const {
    // Pitch -1 advances the position as fast as 1 does; at pitch 0 it stands still.
    return std::abs(pitch_);
}

void AudioSource::Awake() {
    // Made now rather than inside another system's frame hook.
    AudioSystem::Instance().AddSourceRoom();
    // Lets OnDestroy give the room back once, and only if Awake took it.
    roomTaken_ = true;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different one stops the main voice but not
    // the one-shots.
    if (clip == clip_) return;
    StopMain();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!IsActiveAndEnabled()) {
        Log::Debug("Audio source on \"{}\" is inactive and does not play", Name());
        return;
    }
    StopMain();
    if (!clip_) {
        Log::Debug("Audio source on \"{}\" has no clip to play", Name());
        return;
    }
    StartMain(Clock() + std::max(0.0f, delay));
}

void AudioSource::StartMain(double startClock) {
    AudioSystem& system = AudioSystem::Instance();
    state_ = State::Playing;
    anchorClock_ = startClock;
    anchorPos_ = 0;
    voice_ = system.NewVoiceId();
    // The id is reserved even when the start is delayed; this flag says whether the backend has
    // been told of it.
    voiceStarted_ = false;
    // With no delay the voice starts within this call. A delay of 0.5 at clock 10 sets the anchor
    // to 10.5 and leaves the start to Tick.
    if (system.GetClock() >= anchorClock_) {
        system.Backend().Start(voice_, clip_, 0.0, CurrentParams());
        voiceStarted_ = true;
    }
    system.Track(*this);
}

void AudioSource::StopMain() {
    if (state_ == State::Stopped) return;
    if (voiceStarted_) AudioSystem::Instance().Backend().Stop(voice_);
    voiceStarted_ = false;
    state_ = State::Stopped;
    anchorPos_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Debug("Audio source on \"{}\" is inactive and does not play", Name());
        return;
    }
    if (!clip) return;
    AudioSystem& system = AudioSystem::Instance();
    // The start time and rate are kept with the shot, because Tick works out its end from them and
    // not from the main anchor.
    OneShot shot{system.NewVoiceId(), std::move(clip), system.GetClock(), Rate(), volumeScale};
    system.Backend().Start(shot.Voice, shot.Clip, 0.0, CurrentParams(volumeScale));
    oneShots_.push_back(std::move(shot));
    system.Track(*this);
}

void AudioSource::Stop() {
    StopMain();
    if (oneShots_.empty()) return;
    AudioBackend& backend = AudioSystem::Instance().Backend();
    for (const OneShot& s : oneShots_)
        backend.Stop(s.Voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (state_ != State::Playing || !IsPlaying()) return;
    // Must be read before the state changes: once paused, Position returns the stored anchor
    // instead of computing it.
    anchorPos_ = Position();
    if (voiceStarted_) AudioSystem::Instance().Backend().Stop(voice_);
    voiceStarted_ = false;
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    if (!IsActiveAndEnabled()) return;
    AudioSystem& system = AudioSystem::Instance();
    state_ = State::Playing;
    anchorClock_ = system.GetClock();
    // Pause stopped the old voice in the backend, so resuming starts a new one at the saved
    // position.
    voice_ = system.NewVoiceId();
    system.Backend().Start(voice_, clip_, anchorPos_, CurrentParams());
    voiceStarted_ = true;
    system.Track(*this);
}

// With anchor clock 10, anchor position 2 and pitch 1.5, clock 12 gives 2 + 2 * 1.5 = 5. Loops are
// not wrapped here, so the result can exceed the clip's length.
double AudioSource::Position() const {
    if (state_ == State::Paused) return anchorPos_;
    if (state_ != State::Playing) return 0;
    const double elapsed = Clock() - anchorClock_;
    if (elapsed < 0) return 0;
    return anchorPos_ + elapsed * Rate();
}

void AudioSource::Reanchor() {
    if (state_ != State::Playing) return;
    const double now = Clock();
    if (now < anchorClock_) return; // still waiting: the new rate applies from the start
    // Position still needs the old anchor clock, so it is read before that clock moves.
    anchorPos_ = Position();
    anchorClock_ = now;
}

// The state stays Playing after the clip runs out until Tick notices, hence the check against the
// length. A source waiting out its delay counts as playing; IsSounding tells the two apart.
bool AudioSource::IsPlaying() const {
    if (state_ != State::Playing || !clip_) return false;
    if (loop_) return true;
    return Position() < clip_->Length();
}

bool AudioSource::IsSounding() const {
    return IsPlaying() && Clock() >= anchorClock_;
}

float AudioSource::GetTime() const {
    if (!clip_ || !(IsPlaying() || state_ == State::Paused)) return 0.0f;
    const double pos = Position();
    const double len = clip_->Length();
    if (len <= 0) return 0.0f;
    // At position 12 in a 5 second clip, a loop reports 2 and a single pass reports 5.
    return static_cast<float>(loop_ ? std::fmod(pos, len) : std::min(pos, len));
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    const double pos = std::clamp<double>(seconds, 0.0, clip_->Length());
    if (state_ == State::Paused) {
        anchorPos_ = pos;
        return;
    }
    if (state_ != State::Playing) return;
    AudioSystem& system = AudioSystem::Instance();
    // Keeps a start that still lies ahead; otherwise the new position counts from now.
    anchorClock_ = std::max(anchorClock_, system.GetClock());
    anchorPos_ = pos;
    if (voiceStarted_) {
        // The backend has no seek, so a sounding voice is replaced by one starting at the new
        // position.
        system.Backend().Stop(voice_);
        voice_ = system.NewVoiceId();
        system.Backend().Start(voice_, clip_, pos, CurrentParams());
    }
}

void AudioSource::SetLoop(bool on) {
    if (on == loop_) return;
    if (state_ == State::Playing && IsPlaying() && !on && clip_ && clip_->Length() > 0) {
        // Leaving a loop finishes the current pass rather than ending at once.
        const double now = Clock();
        if (now >= anchorClock_) {
            // At position 10 in a 4 second clip this stores 2, leaving 2 seconds to play.
            // Unwrapped, 10 would already be past the end.
            anchorPos_ = std::fmod(Position(), static_cast<double>(clip_->Length()));
            anchorClock_ = now;
        }
    }
    loop_ = on;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float p) {
    // Fixes the progress made at the old rate first. Otherwise 4 seconds played at pitch 1 would
    // become position 8 on switching to pitch 2.
    Reanchor();
    pitch_ = std::clamp(p, -3.0f, 3.0f);
}

VoiceParams AudioSource::CurrentParams(float volumeScale) const {
    AudioSystem& system = AudioSystem::Instance();
    VoiceParams params;
    params.Pitch = pitch_;
    params.Loop = loop_;
    params.Pan = PanStereo;
    float attenuation = 1.0f;
    const float blend = std::clamp(SpatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        // Without a listener the gain stays 0, so a fully spatial source is silent and a partly
        // spatial one keeps its flat share.
        float spatialGain = 0.0f, spatialPan = 0.0f;
        if (AudioListener* ears = system.GetListener()) {
            const Vector3 offset = GetTransform().Position() - ears->GetTransform().Position();
            const float d = offset.Magnitude();
            const float lo = std::max(0.0f, MinDistance);
            const float hi = std::max(lo, MaxDistance);
            // Linear, with distances 1 to 11, gives 0.5 at 6; equal distances become a hard
            // cut-off, avoiding a division by zero. The other mode, with a minimum of 2, gives
            // 0.25 at 8 and stops falling at the maximum distance.
            if (RolloffMode == AudioRolloffMode::Linear)
                spatialGain =
                    hi > lo ? 1.0f - (std::clamp(d, lo, hi) - lo) / (hi - lo) : (d <= lo ? 1.0f : 0.0f);
            else
                spatialGain = d <= lo ? 1.0f : lo / std::min(d, hi);
            // Too close to the listener there is no usable direction, so the pan stays centred.
            if (d > 1e-5f) spatialPan = Vector3::Dot(offset / d, ears->GetTransform().Right());
        } else {
            system.WarnNoListener();
        }
        // A spatial gain of 0.2 at blend 0.5 gives 0.6, halfway to the flat gain of 1.
        attenuation = 1.0f + (spatialGain - 1.0f) * blend;
        params.Pan = PanStereo + (spatialPan - PanStereo) * blend;
    }
    params.Gain = mute_ ? 0.0f : system.MasterVolume() * volume_ * volumeScale * attenuation;
    return params;
}

// Returns whether anything is still playing or waiting to start.
bool AudioSource::Tick() {
    AudioSystem& system = AudioSystem::Instance();
    AudioBackend& backend = system.Backend();
    const double now = system.GetClock();
    if (state_ == State::Playing) {
        if (!IsPlaying()) {
            StopMain();
        } else if (!voiceStarted_) {
            if (now >= anchorClock_) {
                // A start due at 10.00 but found at 10.02 begins 0.02 seconds in at pitch 1, so
                // frame timing does not shift the sound.
                backend.Start(voice_, clip_, Position(), CurrentParams());
                voiceStarted_ = true;
            }
        } else {
            backend.Update(voice_, CurrentParams());
        }
    }
    std::erase_if(oneShots_, [&](const OneShot& s) {
        // At rate 0 a shot has no end of its own and lasts until Stop.
        const bool ended = s.Rate > 0 && (now - s.Start) * s.Rate >= s.Clip->Length();
        if (ended)
            backend.Stop(s.Voice);
        else
            backend.Update(s.Voice, CurrentParams(s.VolumeScale));
        return ended;
    });
    return state_ == State::Playing || !oneShots_.empty();
}

void AudioSource::OnEnable() {
    if (PlayOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    if (state_ != State::Stopped || !oneShots_.empty()) Stop();
}

void AudioSource::OnDestroy() {
    OnDisable();
    if (roomTaken_) AudioSystem::Instance().RemoveSourceRoom();
    roomTaken_ = false;
}

} // namespace engine
