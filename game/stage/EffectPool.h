// The particle effects of one kind: every effect made, and those taken and not yet given back. Each take
// has its own number, so a release meant for an earlier take of the same effect is told apart.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

class ObjectTemplate;

class EffectPool {
public:
    struct Take {
        engine::ParticleSystem* Effect = nullptr;
        uint64_t Number = 0;
    };

    // The most recently made free effect, else a new one from the template; nothing when the template
    // is empty or makes no particle effect.
    Take TakeEffect(const ObjectTemplate& effectTemplate);
    // Ends take `number` of the effect: stops it and marks it free. A later take of the same effect
    // keeps running.
    void Release(engine::ParticleSystem* effect, uint64_t number);
    // Stops every effect made and marks them all free.
    void StopAll();
    // Makes free effects from the template until `count` exist, with list room for them all in use.
    void Warm(const ObjectTemplate& effectTemplate, size_t count);

    const std::vector<engine::Handle<engine::ParticleSystem>>& Created() const { return created_; }
    const std::vector<engine::Handle<engine::ParticleSystem>>& Used() const { return used_; }

private:
    bool IsUsed(const engine::ParticleSystem& effect) const;
    // A new effect from the template, or null (and nothing left in the scene) when it makes none.
    engine::ParticleSystem* Make(const ObjectTemplate& effectTemplate);

    std::vector<engine::Handle<engine::ParticleSystem>> created_;
    std::vector<uint64_t> takeOf_; // the number of the latest take of created_[i]
    std::vector<engine::Handle<engine::ParticleSystem>> used_;
    uint64_t nextTake_ = 1;
};
