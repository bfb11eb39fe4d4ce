/*
 * Runs particle effects on the CPU. Play, Stop and Pause only change state, for this system or its
 * children too; Update then calls Simulate, which moves and ages the particles, removes the
 * expired ones and emits new ones. Stopping ends emission but lets living particles play out
 * unless they are cleared. A system whose emission has ended returns to Stopped by itself once its
 * last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ScratchList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The systems are turned into handles before the first call, and each handle is resolved just
// before its turn, so one that no longer resolves is skipped instead of being used through a stale
// pointer.
template <typename F> void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    ScratchList<ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren(*systems, true);
    ScratchList<Handle<Component>> handles;
    handles->assign(systems->begin(), systems->end());
    for (auto& h : *handles)
        if (auto* ps = static_cast<ParticleSystem*>(h.Get())) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (!ps.GetGameObject().ActiveInHierarchy()) return;
        // Only a stopped system starts over. A paused one resumes with its clock and fractional
        // emission intact, and a playing one is unaffected. Particles left from an earlier run are
        // kept.
        if (ps.state_ == State::Stopped) {
            ps.time_ = 0.0f;
            ps.emitted_ = 0.0f;
            ps.emitting_ = true;
            ps.justStarted_ = true;
        }
        ps.state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Stop has to come first, since Play resets the clock only when the state is Stopped.
void ParticleSystem::Restart(bool withChildren) {
    Stop(withChildren, ParticleStopBehavior::StopEmittingAndClear);
    Play(withChildren);
}

bool ParticleSystem::IsEmitting() const {
    return state_ == State::Playing && emitting_;
}

// A paused system counts as alive, and so does a stopped one with particles left.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != State::Stopped || !particles_.empty()) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren(systems, true);
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* ps) {
        return ps->state_ != State::Stopped || !ps->particles_.empty();
    });
}

float ParticleSystem::NextRandom() {
    // Deterministic per system so headless runs repeat exactly.
    seed_ = seed_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result lies in [0, 1)
    // and never rounds up to 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    // Requests beyond the budget are cut silently. If MaxParticles was lowered below the current
    // number, room is negative and nothing is emitted.
    const int room = MaxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    // The whole budget at the first emission: a pooled effect then never allocates again.
    if (count > 0 && particles_.capacity() < static_cast<size_t>(MaxParticles))
        particles_.reserve(static_cast<size_t>(MaxParticles));
    const Vector3 origin =
        SimulationSpace == ParticleSimulationSpace::World ? GetTransform().Position() : Vector3::Zero();
    for (int i = 0; i < count; ++i) {
        // A direction spread evenly over the sphere.
        const float z = NextRandom() * 2.0f - 1.0f, a = NextRandom() * 2.0f * Mathf::PI;
        // The radius of the unit sphere's circle at height z. The max keeps rounding from handing
        // sqrt a negative number.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Particle p;
        p.Position = origin;
        p.Velocity = Vector3(r * std::cos(a), r * std::sin(a), z) * StartSpeed;
        // The floor keeps Age / Lifetime in ParticleColor from dividing by zero.
        p.Lifetime = std::max(StartLifetime, 1e-4f);
        p.Size = StartSize;
        p.StartColor = StartColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones. A
    // stopped system passes, because its remaining particles must still age.
    if (state_ == State::Paused || !(dt > 0.0f)) return;
    const Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * GravityModifier;
    for (auto& p : particles_) {
        p.Age += dt;
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
    }
    // Runs before emission, so the room freed by expired particles is available to new ones in the
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (state_ != State::Playing) return;

    if (emitting_) {
        const float duration = std::max(Duration, 1e-3f);
        // The step in time since the delay ended; from is negative while the delay lasts, and
        // nothing is emitted until to reaches 0.
        const float from = time_ - StartDelay, to = from + dt;
        // The first step after Play includes its start, so bursts at time 0 fire.
        const bool inclusive = justStarted_;
        if (to >= 0.0f) {
            const float start = std::max(from, 0.0f);
            const int firstCycle = static_cast<int>(std::floor(start / duration));
            const int lastCycle = Loop ? static_cast<int>(std::floor(to / duration)) : 0;
            // Each cycle the step crosses emits its bursts once (a long hitch is capped).
            for (int cycle = firstCycle; cycle <= lastCycle && cycle < firstCycle + 64; ++cycle) {
                for (const ParticleBurst& b : Bursts) {
                    const float at =
                        static_cast<float>(cycle) * duration + std::clamp(b.Time, 0.0f, duration);
                    // Normally the step excludes its start and includes its end, so a burst on the
                    // boundary of two steps fires in the first one only. With duration 2, a burst
                    // at 0.5 and a looping step from 1.9 to 2.7, cycle 0 gives 0.5 (passed) and
                    // cycle 1 gives 2.5, which fires.
                    if ((at > from || (inclusive && at >= from)) && at <= to) Emit(b.Count);
                }
            }
            // Without looping, only the part of the step inside the duration counts: from 4.9 to
            // 5.1 with duration 5 gives 0.1 seconds.
            const float emitTime = Loop ? to - start : std::min(to, duration) - std::min(start, duration);
            emitted_ += RateOverTime * std::max(emitTime, 0.0f);
            // The fraction is carried to the next step, so low rates are not lost: 10 per second
            // at steps of 0.05 adds 0.5 each time and emits one particle every second step.
            const int whole = static_cast<int>(emitted_);
            emitted_ -= static_cast<float>(whole);
            Emit(whole);
            if (!Loop && to >= duration) emitting_ = false;
        }
        justStarted_ = false;
    }
    time_ += dt;
    // Wraps only the part after the delay, so the delay is not served again: delay 1, duration 2
    // and time 3.5 become 1.5.
    if (Loop && time_ - StartDelay >= Duration && Duration > 0.0f)
        time_ = StartDelay + std::fmod(time_ - StartDelay, Duration);
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

Vector3 ParticleSystem::ParticleWorldPosition(int index) const {
    // The checked at() throws std::out_of_range for a bad index, negative ones included, as they
    // convert to huge values.
    const Vector3 p = particles_.at(static_cast<size_t>(index)).Position;
    return SimulationSpace == ParticleSimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

Color ParticleSystem::ParticleColor(int index) const {
    const Particle& p = particles_.at(static_cast<size_t>(index));
    return p.StartColor * Color::Lerp(Color::White(), EndColor, p.Age / p.Lifetime);
}

void ParticleSystem::OnEnable() {
    // Seeding from the instance ID means that re-enabling the same object repeats its random
    // sequence.
    seed_ = static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u;
    // Starting waits for the next Update, so a PlayOnAwake set after enabling still counts.
    autoPlayPending_ = true;
    // The budget when enabled, not at the first burst, which falls in a frame of play.
    if (MaxParticles > 0) particles_.reserve(static_cast<size_t>(MaxParticles));
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        // The check leaves a system alone that was played or paused by hand before this first
        // Update; Play would resume a paused one.
        if (PlayOnAwake && IsStopped()) Play(false);
    }
    Simulate(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace engine
