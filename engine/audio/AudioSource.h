// A sound emitter on a scene object: one main voice (play, delayed play, stop, loop, pitch) plus
// fire-and-forget one-shots. A source on an inactive object does not play, and deactivating or
// destroying its object stops it.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from its beginning now (restarting it when playing).
    void Play();
    // Stops now and starts the clip after delay seconds of the audio clock. IsPlaying() is true during
    // the delay, so a waiting sound counts as playing.
    void PlayDelayed(float delay);
    // Plays clip once over whatever plays, with the source's settings times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Playing or waiting to start; false once a non-looping clip has run for length / |pitch| seconds.
    bool IsPlaying() const;
    // Started and not yet ended (the delay is over).
    bool IsSounding() const;
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip at pitch 1; 0 when stopped or still waiting.
    float GetTime() const;
    void SetTime(float seconds);
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    bool Loop() const { return loop_; }
    void SetLoop(bool on);
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool Mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    // -3 to 3; the magnitude is the playback rate (0 holds the sound where it is).
    float Pitch() const { return pitch_; }
    void SetPitch(float p);

    // Plays when the component is enabled (with a clip set).
    bool PlayOnAwake = false;
    // -1 left to 1 right for the non-positional part.
    float PanStereo = 0.0f;
    // 0 plain, 1 fully positional.
    float SpatialBlend = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;

    // What the device is told: gain after mute, master volume and distance, pan and pitch.
    VoiceParams CurrentParams(float volumeScale = 1.0f) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        uint64_t Voice = 0;
        std::shared_ptr<AudioClip> Clip;
        double Start = 0;
        float Rate = 1;
        float VolumeScale = 1;
    };

    double Clock() const;
    float Rate() const;
    void StartMain(double startClock);
    double Position() const;
    void Reanchor();
    void StopMain();
    // Called once a frame by the system: starts voices whose delay is over, ends finished ones and
    // sends the current settings. False when nothing is left to track.
    bool Tick();

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    // The main voice is at clip position anchorPos_ at clock anchorClock_ and moves at Rate() after it;
    // before anchorClock_ it waits (a delayed play).
    double anchorClock_ = 0;
    double anchorPos_ = 0;
    uint64_t voice_ = 0;
    bool voiceStarted_ = false;
    bool tracked_ = false;
    bool roomTaken_ = false; // counted in the system's room for voices
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    float pitch_ = 1.0f;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
