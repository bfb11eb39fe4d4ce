#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int MaxLoopsPerFrame = 64;
constexpr float MinClipLength = 1e-3f;
} // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a; the empty name hashes to 0 so that "no state" compares unequal to every state.
    if (name.empty()) return 0;
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int h = Animator::StringToHash(stateName);
    return h != 0 && (h == shortNameHash || h == fullPathHash);
}

void Animator::Awake() {
    if (controller_ && layers_.empty()) ResetLayers();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    ResetLayers();
}

void Animator::ResetLayers() {
    std::vector<LayerState> fresh;
    if (controller_) {
        for (int i = 0; i < controller_->layerCount(); ++i) {
            const auto* l = controller_->layer(i);
            LayerState s;
            s.weight = i == 0 ? 1.0f : l->defaultWeight;
            if (!l->states.empty())
                s.current.state = std::clamp(l->defaultState, 0, int(l->states.size()) - 1);
            s.serial =
                (i < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(i)].serial : 0) + 1;
            fresh.push_back(s);
        }
    }
    layers_ = std::move(fresh);
}

const AnimatorState* Animator::StateAt(int layer, int index) const {
    if (!controller_ || index < 0) return nullptr;
    const auto* l = controller_->layer(layer);
    if (!l || index >= static_cast<int>(l->states.size())) return nullptr;
    return &l->states[static_cast<size_t>(index)];
}

int Animator::IndexOf(int layer, int hash) const {
    const auto* l = controller_ ? controller_->layer(layer) : nullptr;
    if (!l) return -1;
    for (size_t i = 0; i < l->states.size(); ++i)
        if (l->states[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

int Animator::ResolveLayer(int hash, int layer) const {
    if (layer >= 0) return layer < layerCount() && IndexOf(layer, hash) >= 0 ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (IndexOf(i, hash) >= 0) return i;
    return -1;
}

float Animator::StateLength(const AnimatorState* s) const {
    return s && s->clip ? s->clip->length() : 0.0f;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    if (ResolveLayer(hash, layer) < 0) {
        Log::Warning("Animator on '{}': no state '{}' to play", name(), stateName);
        return false;
    }
    return Play(hash, layer, normalizedTime);
}

bool Animator::Play(int hash, int layer, float normalizedTime) {
    const int l = ResolveLayer(hash, layer);
    if (l < 0) {
        Log::Warning("Animator on '{}': no state with hash {} to play", name(), hash);
        return false;
    }
    LayerState& s = layers_[static_cast<size_t>(l)];
    const int index = IndexOf(l, hash);
    if (std::isnan(normalizedTime)) {
        // Keep the time of the state already playing.
        if (s.inTransition && s.next.state == index) {
            s.current = s.next;
        } else if (s.current.state != index) {
            s.current = Playback{index, 0.0f, true};
        }
    } else {
        s.current = Playback{index, std::isfinite(normalizedTime) ? normalizedTime : 0.0f, true};
    }
    s.inTransition = false;
    s.transitionElapsed = 0.0f;
    ++s.serial;
    return true;
}

bool Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float offset) {
    return StartCrossFade(StringToHash(stateName), stateName, 0.0f, true, normalizedDuration, layer, offset);
}

bool Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
    return StartCrossFade(StringToHash(stateName), stateName, seconds, false, 0.0f, layer, offset);
}

bool Animator::StartCrossFade(int hash, std::string_view shownName, float seconds, bool normalized,
                              float normalizedDuration, int layer, float offset) {
    const int l = ResolveLayer(hash, layer);
    if (l < 0) {
        Log::Warning("Animator on '{}': no state '{}' to cross-fade to", name(), shownName);
        return false;
    }
    LayerState& s = layers_[static_cast<size_t>(l)];
    const int index = IndexOf(l, hash);
    if (s.inTransition ? s.next.state == index : s.current.state == index) return true;
    // A cross-fade that interrupts another starts from the state being faded in.
    if (s.inTransition) s.current = s.next;
    // The game's cross-fades give their length as a fraction of the state being faded in.
    if (normalized) seconds = normalizedDuration * StateLength(StateAt(l, index));
    const float start = std::isfinite(offset) ? offset : 0.0f;
    if (!(seconds > 0.0f) || s.current.state < 0) {
        s.current = Playback{index, start, true};
        s.inTransition = false;
    } else {
        s.next = Playback{index, start, true};
        s.inTransition = true;
        s.transitionDuration = seconds;
        s.transitionElapsed = 0.0f;
    }
    ++s.serial;
    return true;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const AnimatorState* st = StateAt(layer, p.state);
    if (!st) return info;
    info.shortNameHash = st->nameHash;
    info.fullPathHash = StringToHash(GetLayerName(layer) + "." + st->name);
    info.normalizedTime = p.time;
    info.length = StateLength(st);
    info.loop = st->clip && st->clip->isLooping();
    info.speed = st->speed;
    info.name = st->name;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoOf(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

float Animator::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0.0f;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    return std::clamp(s.transitionElapsed / s.transitionDuration, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int hash) const {
    return IndexOf(layer, hash) >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    const auto* l = controller_ ? controller_->layer(layer) : nullptr;
    return l ? l->name : std::string();
}

int Animator::GetLayerIndex(std::string_view n) const {
    return controller_ ? controller_->GetLayerIndex(n) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < layerCount())
        layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float dt) {
    if (!controller_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    const float scaled = dt * speed_;
    Handle<Component> self(this);
    const bool wasOn = isActiveAndEnabled();
    for (int l = 0; l < layerCount(); ++l) {
        // A handler switched the animator or its object off: the other layers wait for it.
        if (wasOn && !isActiveAndEnabled()) return;
        LayerState* s = &layers_[static_cast<size_t>(l)];
        const uint64_t serial = s->serial;
        if (s->inTransition) {
            // The state being left advances silently; only the target fires events.
            AdvancePlayback(l, s->current, scaled, false);
            s->transitionElapsed += scaled;
            Playback next = s->next;
            AdvancePlayback(l, next, scaled, true);
            if (!self.IsAlive() || !controller_ || l >= layerCount()) return;
            s = &layers_[static_cast<size_t>(l)];
            if (s->serial != serial) continue;
            s->next = next;
            if (s->transitionElapsed >= s->transitionDuration) {
                s->current = s->next;
                s->inTransition = false;
            }
        } else {
            Playback cur = s->current;
            AdvancePlayback(l, cur, scaled, true);
            if (!self.IsAlive() || !controller_ || l >= layerCount()) return;
            s = &layers_[static_cast<size_t>(l)];
            // A handler that played or cross-faded has set the layer itself.
            if (s->serial == serial) s->current = cur;
        }
    }
}

Animator::Fired Animator::AdvancePlayback(int layer, Playback& p, float dt, bool fireEvents) {
    const AnimatorState* st = StateAt(layer, p.state);
    if (!st) return Fired::Done;
    const float length = std::max(StateLength(st), MinClipLength);
    const float stateSpeed = std::isfinite(st->speed) && st->speed > 0.0f ? st->speed : 0.0f;
    const float t0 = p.time, t1 = t0 + dt * stateSpeed / length;
    const bool inclusive = p.fromStart;
    p.time = t1;
    // A step that does not move (speed 0) leaves the start still to be crossed.
    if (t1 > t0) p.fromStart = false;
    if (!fireEvents || !st->clip || st->clip->events().empty() || t1 <= t0) return Fired::Done;

    // Copy what the loop needs: a handler may swap the controller and free the state.
    const std::shared_ptr<AnimationClip> clip = st->clip;
    const std::string stateName = st->name;
    const uint64_t serial = layers_[static_cast<size_t>(layer)].serial;
    const bool loop = clip->isLooping();
    const int firstLoop = loop ? static_cast<int>(std::floor(std::max(t0, 0.0f))) : 0;
    const int lastLoop =
        loop ? std::min(static_cast<int>(std::floor(t1)), firstLoop + MaxLoopsPerFrame - 1) : 0;
    // Layer's playback is updated before handlers run so they read the new time.
    for (int k = firstLoop; k <= lastLoop; ++k) {
        // By index: a handler may add events to the clip.
        for (size_t i = 0; i < clip->events().size(); ++i) {
            const float at = static_cast<float>(k) + clip->events()[i].normalizedTime;
            if (!((at > t0 || (inclusive && at >= t0)) && at <= t1)) continue;
            AnimationEvent delivered = clip->events()[i];
            delivered.animator = this;
            delivered.stateName = stateName;
            delivered.layer = layer;
            LayerState& s = layers_[static_cast<size_t>(layer)];
            (s.inTransition ? s.next : s.current).time = t1;
            if (!Deliver(std::move(delivered), layer, serial)) return Fired::Interrupted;
        }
    }
    return Fired::Done;
}

bool Animator::Deliver(AnimationEvent event, int layer, uint64_t serial) {
    Handle<Component> self(this);
    std::vector<IAnimationEventReceiver*> receivers;
    gameObject().GetComponents(receivers);
    std::vector<std::pair<IAnimationEventReceiver*, Handle<Component>>> targets;
    for (auto* r : receivers)
        if (auto* c = dynamic_cast<Component*>(r)) targets.emplace_back(r, Handle<Component>(c));
    if (targets.empty() && warnedNoReceiver_.insert(event.functionName).second)
        Log::Warning("Animator on '{}': event '{}' has no receiver", name(), event.functionName);
    for (auto& [receiver, handle] : targets) {
        if (!handle.IsAlive()) continue;
        receiver->OnAnimationEvent(event);
        // The handler may have destroyed us, switched us off, or changed this layer's state.
        if (!self.IsAlive() || !isActiveAndEnabled() || !controller_ || layer >= layerCount() ||
            layers_[static_cast<size_t>(layer)].serial != serial)
            return false;
    }
    return true;
}

} // namespace engine
