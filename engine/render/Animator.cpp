/*
 * Steps each layer's playback by the frame's time and hands the clip events it crosses to
 * receivers on the same object. Update picks the clock and calls Advance, which moves states
 * through AdvancePlayback and calls handlers through Deliver. A handler may play a state, swap the
 * controller or destroy the animator, so code that runs after one looks the layer up again and
 * compares its Serial with the value saved before. Names become hashes and hashes become state
 * indices.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/ScratchList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {
// A step from 0 to 1000 fires the events of loops 0 to 63 only, yet the time still ends at 1000.
constexpr int MaxLoopsPerFrame = 64;
// Floor for the divisor in AdvancePlayback: a state without a clip has length 0 and so gains 1000
// in normalised time per second at speed 1.
constexpr float MinClipLength = 1e-3f;
} // namespace

namespace {
constexpr uint32_t HashStart = 2166136261u;
// Works byte by byte, so hashing "Base Layer", "." and "Run" in turn gives the same value as
// hashing "Base Layer.Run" whole.
uint32_t HashAppend(uint32_t h, std::string_view text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}
} // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a; the empty name hashes to 0 so that "no state" compares unequal to every state.
    if (name.empty()) return 0;
    return static_cast<int>(HashAppend(HashStart, name));
}

int Animator::FullPathHashOf(int layer, const AnimatorState& state) const {
    // The hash of "<layer name>.<state name>", without building the text.
    const auto* l = controller_ ? controller_->Layer(layer) : nullptr;
    const std::string_view layerName = l ? std::string_view(l->Name) : std::string_view();
    return static_cast<int>(HashAppend(HashAppend(HashAppend(HashStart, layerName), "."), state.Name));
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // An info without a state has both hashes at 0, which an empty name would match but for the
    // zero test.
    const int h = Animator::StringToHash(stateName);
    return h != 0 && (h == ShortNameHash || h == FullPathHash);
}

// The constructor only stores the controller. Layers that SetController has already built are
// kept, with whatever was played on them.
void Animator::Awake() {
    if (controller_ && layers_.empty()) ResetLayers();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    ResetLayers();
}

// Fixes the layer count: a layer added to the controller later is not played until the next reset.
// The old layers must last through the loop, which reads their Serial.
void Animator::ResetLayers() {
    std::vector<LayerState> fresh;
    if (controller_) {
        for (int i = 0; i < controller_->LayerCount(); ++i) {
            const auto* l = controller_->Layer(i);
            LayerState s;
            s.Weight = i == 0 ? 1.0f : l->DefaultWeight;
            // A default index past the end takes the last state, so 5 becomes 2 with three states;
            // a layer without states stays at -1.
            if (!l->States.empty())
                s.Current.State = std::clamp(l->DefaultState, 0, int(l->States.size()) - 1);
            // Counting on from the old Serial makes a swap inside an event handler visible to
            // Advance and Deliver.
            s.Serial =
                (i < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(i)].Serial : 0) + 1;
            fresh.push_back(s);
        }
    }
    layers_ = std::move(fresh);
}

const AnimatorState* Animator::StateAt(int layer, int index) const {
    if (!controller_ || index < 0) return nullptr;
    const auto* l = controller_->Layer(layer);
    if (!l || index >= static_cast<int>(l->States.size())) return nullptr;
    return &l->States[static_cast<size_t>(index)];
}

int Animator::IndexOf(int layer, int hash) const {
    const auto* l = controller_ ? controller_->Layer(layer) : nullptr;
    if (!l) return -1;
    for (size_t i = 0; i < l->States.size(); ++i)
        if (l->States[i].NameHash == hash) return static_cast<int>(i);
    return -1;
}

int Animator::ResolveLayer(int hash, int layer) const {
    if (layer >= 0) return layer < LayerCount() && IndexOf(layer, hash) >= 0 ? layer : -1;
    for (int i = 0; i < LayerCount(); ++i)
        if (IndexOf(i, hash) >= 0) return i;
    return -1;
}

float Animator::StateLength(const AnimatorState* s) const {
    return s && s->Clip ? s->Clip->Length() : 0.0f;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    if (ResolveLayer(hash, layer) < 0) {
        Log::Warning("Animator on '{}': no state '{}' to play", Name(), stateName);
        return false;
    }
    return Play(hash, layer, normalizedTime);
}

bool Animator::Play(int hash, int layer, float normalizedTime) {
    const int l = ResolveLayer(hash, layer);
    if (l < 0) {
        Log::Warning("Animator on '{}': no state with hash {} to play", Name(), hash);
        return false;
    }
    LayerState& s = layers_[static_cast<size_t>(l)];
    const int index = IndexOf(l, hash);
    // NaN is the value of Unspecified, meaning no time was asked for. An infinite time takes the
    // other branch and starts from 0.
    if (std::isnan(normalizedTime)) {
        // Keep the time of the state already playing.
        if (s.InTransition && s.Next.State == index) {
            s.Current = s.Next;
        } else if (s.Current.State != index) {
            s.Current = Playback{index, 0.0f, true};
        }
    } else {
        s.Current = Playback{index, std::isfinite(normalizedTime) ? normalizedTime : 0.0f, true};
    }
    // Also drops a running fade when the state asked for is the one being left, which then carries
    // on from its own time.
    s.InTransition = false;
    s.TransitionElapsed = 0.0f;
    // Raised even if the state stays the same, so a handler that calls Play ends the delivery of
    // that step's remaining events.
    ++s.Serial;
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
        Log::Warning("Animator on '{}': no state '{}' to cross-fade to", Name(), shownName);
        return false;
    }
    LayerState& s = layers_[static_cast<size_t>(l)];
    const int index = IndexOf(l, hash);
    // Leaves Serial alone, so asking for the same target every frame neither restarts the fade nor
    // cuts off its events.
    if (s.InTransition ? s.Next.State == index : s.Current.State == index) return true;
    // A cross-fade that interrupts another starts from the state being faded in.
    if (s.InTransition) s.Current = s.Next;
    // The game's cross-fades give their length as a fraction of the state being faded in.
    if (normalized) seconds = normalizedDuration * StateLength(StateAt(l, index));
    const float start = std::isfinite(offset) ? offset : 0.0f;
    // A fraction of 0.25 on a 2 second clip gives 0.5 seconds; a state without a clip gives 0 and
    // switches at once. The negated test catches a NaN duration too.
    if (!(seconds > 0.0f) || s.Current.State < 0) {
        s.Current = Playback{index, start, true};
        s.InTransition = false;
    } else {
        s.Next = Playback{index, start, true};
        s.InTransition = true;
        s.TransitionDuration = seconds;
        s.TransitionElapsed = 0.0f;
    }
    ++s.Serial;
    return true;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const AnimatorState* st = StateAt(layer, p.State);
    if (!st) return info;
    info.ShortNameHash = st->NameHash;
    info.FullPathHash = FullPathHashOf(layer, *st);
    info.NormalizedTime = p.Time;
    info.Length = StateLength(st);
    info.Loop = st->Clip && st->Clip->IsLooping();
    info.Speed = st->Speed;
    info.Name = st->Name;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, layers_[static_cast<size_t>(layer)].Current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers_[static_cast<size_t>(layer)].Next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].InTransition;
}

float Animator::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0.0f;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    // StartCrossFade begins a fade only with a duration above 0, so the divisor is not zero here.
    return std::clamp(s.TransitionElapsed / s.TransitionDuration, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int hash) const {
    return IndexOf(layer, hash) >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    const auto* l = controller_ ? controller_->Layer(layer) : nullptr;
    return l ? l->Name : std::string();
}

int Animator::GetLayerIndex(std::string_view n) const {
    return controller_ ? controller_->GetLayerIndex(n) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].Weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount())
        layers_[static_cast<size_t>(layer)].Weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float dt) {
    // Zero, negative, NaN and infinite steps end here. As speed_ is never negative either,
    // playback does not run backwards.
    if (!controller_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    const float scaled = dt * speed_;
    // Once a handler has destroyed the animator no member may be read; this local handle can still
    // be asked.
    Handle<Component> self(this);
    const bool wasOn = IsActiveAndEnabled();
    for (int l = 0; l < LayerCount(); ++l) {
        // A handler switched the animator or its object off: the other layers wait for it.
        if (wasOn && !IsActiveAndEnabled()) return;
        LayerState* s = &layers_[static_cast<size_t>(l)];
        const uint64_t serial = s->Serial;
        if (s->InTransition) {
            // The state being left advances silently; only the target fires events.
            AdvancePlayback(l, s->Current, scaled, false);
            // Counts time already multiplied by the animator's speed: at speed 2, a 1 second fade
            // ends after 0.5 seconds.
            s->TransitionElapsed += scaled;
            // A copy, because a handler that swaps the controller replaces layers_ and would leave
            // a reference into it dangling.
            Playback next = s->Next;
            AdvancePlayback(l, next, scaled, true);
            if (!self.IsAlive() || !controller_ || l >= LayerCount()) return;
            s = &layers_[static_cast<size_t>(l)];
            if (s->Serial != serial) continue;
            s->Next = next;
            if (s->TransitionElapsed >= s->TransitionDuration) {
                s->Current = s->Next;
                s->InTransition = false;
            }
        } else {
            Playback cur = s->Current;
            AdvancePlayback(l, cur, scaled, true);
            if (!self.IsAlive() || !controller_ || l >= LayerCount()) return;
            s = &layers_[static_cast<size_t>(l)];
            // A handler that played or cross-faded has set the layer itself.
            if (s->Serial == serial) s->Current = cur;
        }
    }
}

// Takes dt in seconds. With a looping 0.5 second clip at state speed 1, a dt of 1.2 moves the time
// from 0.25 to 2.65, so loops 0 to 2 are visited and an event at 0.5 fires at 0.5, 1.5 and 2.5.
Animator::Fired Animator::AdvancePlayback(int layer, Playback& p, float dt, bool fireEvents) {
    const AnimatorState* st = StateAt(layer, p.State);
    if (!st) return Fired::Done;
    const float length = std::max(StateLength(st), MinClipLength);
    const float stateSpeed = std::isfinite(st->Speed) && st->Speed > 0.0f ? st->Speed : 0.0f;
    const float t0 = p.Time, t1 = t0 + dt * stateSpeed / length;
    const bool inclusive = p.FromStart;
    p.Time = t1;
    // A step that does not move (speed 0) leaves the start still to be crossed.
    if (t1 > t0) p.FromStart = false;
    if (!fireEvents || !st->Clip || st->Clip->Events().empty() || t1 <= t0) return Fired::Done;

    // Copy what the loop needs: a handler may swap the controller and free the state.
    const std::shared_ptr<AnimationClip> clip = st->Clip;
    const std::string stateName = st->Name;
    const uint64_t serial = layers_[static_cast<size_t>(layer)].Serial;
    const bool loop = clip->IsLooping();
    // A negative start time still begins at loop 0. A clip that does not loop has pass 0 alone, so
    // its events stay quiet once the time is past 1.
    const int firstLoop = loop ? static_cast<int>(std::floor(std::max(t0, 0.0f))) : 0;
    const int lastLoop =
        loop ? std::min(static_cast<int>(std::floor(t1)), firstLoop + MaxLoopsPerFrame - 1) : 0;
    // Layer's playback is updated before handlers run so they read the new time.
    for (int k = firstLoop; k <= lastLoop; ++k) {
        // By index: a handler may add events to the clip.
        for (size_t i = 0; i < clip->Events().size(); ++i) {
            const float at = static_cast<float>(k) + clip->Events()[i].NormalizedTime;
            // The start is excluded and the end included, so an event on a frame boundary fires
            // once: a step from 0.4 to 0.5 fires the event at 0.5 and the next step does not. The
            // first step after a start includes its start too, or an event at 0 would be missed.
            if (!((at > t0 || (inclusive && at >= t0)) && at <= t1)) continue;
            // A copy, as adding events to the clip can move the stored ones while a handler is
            // still reading.
            AnimationEvent delivered = clip->Events()[i];
            delivered.Animator = this;
            delivered.StateName = stateName;
            delivered.Layer = layer;
            LayerState& s = layers_[static_cast<size_t>(layer)];
            (s.InTransition ? s.Next : s.Current).Time = t1;
            if (!Deliver(std::move(delivered), layer, serial)) return Fired::Interrupted;
        }
    }
    return Fired::Done;
}

// Returns false once a handler has ended this step; the receivers not yet called then miss the
// event too.
bool Animator::Deliver(AnimationEvent event, int layer, uint64_t serial) {
    Handle<Component> self(this);
    // Kept lists: an event a frame must not cost an allocation.
    ScratchList<IAnimationEventReceiver*> receivers;
    GetGameObject().GetComponents(*receivers);
    ScratchList<std::pair<IAnimationEventReceiver*, Handle<Component>>> scratchTargets;
    auto& targets = *scratchTargets;
    // The list is fixed before the first call, and the handles let the loop skip a receiver that
    // an earlier one destroyed.
    for (auto* r : *receivers)
        if (auto* c = dynamic_cast<Component*>(r)) targets.emplace_back(r, Handle<Component>(c));
    // insert tells whether the name is new, so each function name is logged at most once per
    // animator.
    if (targets.empty() && warnedNoReceiver_.insert(event.FunctionName).second)
        Log::Warning("Animator on '{}': event '{}' has no receiver", Name(), event.FunctionName);
    for (auto& [receiver, handle] : targets) {
        if (!handle.IsAlive()) continue;
        receiver->OnAnimationEvent(event);
        // The handler may have destroyed us, switched us off, or changed this layer's state.
        if (!self.IsAlive() || !IsActiveAndEnabled() || !controller_ || layer >= LayerCount() ||
            layers_[static_cast<size_t>(layer)].Serial != serial)
            return false;
    }
    return true;
}

} // namespace engine
