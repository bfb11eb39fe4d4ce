/*
 * Reuses particle effects: created_ and takeOf_ run in parallel and only grow, while used_ holds
 * the effects out on a take. TakeEffect stamps a slot with a fresh number, which Release must
 * present to free it.
 */
#include "game/stage/EffectPool.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/stage/ObjectTemplate.h"

#include <algorithm>

using engine::ParticleSystem;

bool EffectPool::IsUsed(const ParticleSystem& effect) const {
    return std::any_of(used_.begin(), used_.end(), [&](const auto& h) { return h.Is(&effect); });
}

ParticleSystem* EffectPool::Make(const ObjectTemplate& effectTemplate) {
    engine::GameObject* go = effectTemplate.Instantiate();
    if (!go) return nullptr;
    ParticleSystem* fx = go->GetComponent<ParticleSystem>();
    if (!fx) {
        // Not an effect: nothing of it stays in the scene.
        engine::Engine::Instance().DestroyImmediate(go);
        return nullptr;
    }
    created_.emplace_back(fx);
    // 0 matches no take, as numbering starts at 1.
    takeOf_.push_back(0);
    return fx;
}

void EffectPool::Warm(const ObjectTemplate& effectTemplate, size_t count) {
    if (!effectTemplate) return;
    created_.reserve(count);
    takeOf_.reserve(count);
    used_.reserve(count);
    while (created_.size() < count)
        if (!Make(effectTemplate)) return;
}

EffectPool::Take EffectPool::TakeEffect(const ObjectTemplate& effectTemplate) {
    if (!effectTemplate) return {};
    // The list size means no free effect; Make then appends at exactly that index.
    size_t chosen = created_.size();
    // No early exit, so the last free slot wins: with slots 0 and 2 free, 2 is taken.
    for (size_t i = 0; i < created_.size(); ++i)
        if (ParticleSystem* fx = created_[i].Get(); fx && !IsUsed(*fx)) chosen = i;
    if (chosen == created_.size() && !Make(effectTemplate)) return {};
    ParticleSystem* fx = created_[chosen].Get();
    used_.emplace_back(fx);
    takeOf_[chosen] = nextTake_++;
    return {fx, takeOf_[chosen]};
}

void EffectPool::Release(ParticleSystem* effect, uint64_t number) {
    if (!effect) return;
    const auto it =
        std::find_if(created_.begin(), created_.end(), [&](const auto& h) { return h.Is(effect); });
    // If an effect was taken as 1 and again as 2, a late release of 1 ends here.
    if (it == created_.end() || takeOf_[static_cast<size_t>(it - created_.begin())] != number) return;
    effect->Stop(true);
    const auto used = std::find_if(used_.begin(), used_.end(), [&](const auto& h) { return h.Is(effect); });
    if (used != used_.end()) used_.erase(used);
}

void EffectPool::StopAll() {
    for (const auto& h : created_)
        if (ParticleSystem* fx = h.Get()) fx->Stop(true);
    // takeOf_ keeps its numbers, so a Release before the next take still matches but finds nothing
    // to erase.
    used_.clear();
}
