// A particle effect modelled as bursts of dots: emission over a duration (looping or once), particles
// with a lifetime, speed, size and colour that the drawer shows as simple dots. Play and Stop reach
// the particle systems below by default, as effects are usually built from several.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float Time = 0.0f; // seconds into each cycle
    int Count = 10;
};

struct Particle {
    Vector3 Position; // in the simulation space
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float Size = 1.0f;
    Color StartColor = Color::White();
};

class ParticleSystem : public Component {
public:
    // Settings (the "main" module and emission of common tools).
    float Duration = 1.0f;
    bool Loop = false;
    float StartDelay = 0.0f;
    float StartLifetime = 1.0f;
    float StartSpeed = 2.0f;
    float StartSize = 0.2f;
    Color StartColor = Color::White();
    // Colour multiplier at the end of a particle's life (alpha 0 fades it out).
    Color EndColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float GravityModifier = 0.0f;
    int MaxParticles = 200;
    // Plays at the first frame after the object is enabled (a frame later than enabling, so that a
    // template builder can still switch it off after adding the component).
    bool PlayOnAwake = true;
    bool UseUnscaledTime = false;
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    // Particles per second while emitting, and bursts at times within each cycle.
    float RateOverTime = 0.0f;
    std::vector<ParticleBurst> Bursts = {ParticleBurst{}};

    // Starts this system (and those below): from the beginning unless it is already playing or paused
    // (then it goes on). A system on an inactive object does not play.
    void Play(bool withChildren = true);
    // Stops emitting; emitted particles live out their lives unless the behaviour clears them.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle (the system keeps playing if it was).
    void Clear(bool withChildren = true);
    // Restarts time and clears, then plays (for pooled effects played again).
    void Restart(bool withChildren = true);

    // From Play until Stop, or until a non-looping system has emitted its duration and its last
    // particle has died.
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const;
    // Playing or still showing particles (here and, with children, below).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds since Play (start delay included), wrapped within the cycle when looping.
    float GetTime() const { return time_; }
    // Start delay plus lifetime: how long one burst stays on screen.
    float TotalDuration() const { return StartDelay + StartLifetime; }
    // World position and colour of particle i for the drawer.
    Vector3 ParticleWorldPosition(int index) const;
    Color ParticleColor(int index) const;

    // Advances the simulation (the per-frame hook calls it with the frame's delta).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F> void ForEach(bool withChildren, F&& f);
    void Emit(int count);
    float NextRandom();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool justStarted_ = false;
    bool autoPlayPending_ = false;
    float time_ = 0.0f;    // since Play, start delay included
    float emitted_ = 0.0f; // fractional particles owed by the rate
    std::vector<Particle> particles_;
    uint32_t seed_ = 0;
};

} // namespace engine
