/*
 * Builds the data an Animator reads: clips with sorted events, and layers whose states are found
 * by index, name or name hash. AddState fills a layer and also collects the clips, which GetClip
 * and FindClipIgnoreCase then search. Failed lookups give -1 or null.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"

#include <algorithm>
#include <cctype>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent e) {
    e.NormalizedTime = std::isfinite(e.NormalizedTime) ? std::clamp(e.NormalizedTime, 0.0f, 1.0f) : 0.0f;
    // upper_bound finds the place after all equal times: with events at 0.2 and 0.5, another at
    // 0.5 goes last. Animator walks the list in order and relies on this to fire events in time
    // order.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.NormalizedTime,
                               [](float t, const AnimationEvent& x) { return t < x.NormalizedTime; });
    events_.insert(at, std::move(e));
}

void AnimationClip::AddEvent(float normalizedTime, std::string functionName) {
    AnimationEvent e;
    e.NormalizedTime = normalizedTime;
    e.FunctionName = std::move(functionName);
    AddEvent(std::move(e));
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.push_back({"Base Layer", {}, 0, 1.0f});
}

int AnimatorController::AddLayer(std::string name, float weight) {
    layers_.push_back({std::move(name), {}, 0, weight});
    return LayerCount() - 1;
}

// The pointer goes into layers_, so adding a layer may invalidate it.
const AnimatorControllerLayer* AnimatorController::Layer(int index) const {
    return index >= 0 && index < LayerCount() ? &layers_[static_cast<size_t>(index)] : nullptr;
}

int AnimatorController::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (layers_[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layerIndex,
                                 float speed) {
    if (layerIndex < 0 || layerIndex >= LayerCount()) {
        Log::Error("AnimatorController '{}': no layer {} for state '{}'", name_, layerIndex, name);
        return -1;
    }
    // Must come before clip is moved into the state below. A clip stays in this list even if its
    // state is later replaced.
    if (clip && std::find(clips_.begin(), clips_.end(), clip) == clips_.end()) clips_.push_back(clip);
    auto& states = layers_[static_cast<size_t>(layerIndex)].States;
    AnimatorState state{name, Animator::StringToHash(name), std::move(clip), speed};
    for (size_t i = 0; i < states.size(); ++i) {
        // Replacing in place keeps the indices stable, which the layer's DefaultState and the
        // animators' playback refer to. With Idle and Run present, adding Run again returns 1.
        if (states[i].Name == state.Name) {
            states[i] = std::move(state);
            return static_cast<int>(i);
        }
    }
    states.push_back(std::move(state));
    return static_cast<int>(states.size()) - 1;
}

// An unknown name leaves the default as it was. Animators take up the default when they reset
// their layers, so one already playing is not moved.
void AnimatorController::SetDefaultState(int layerIndex, std::string_view stateName) {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return;
    auto& l = layers_[static_cast<size_t>(layerIndex)];
    for (size_t i = 0; i < l.States.size(); ++i)
        if (l.States[i].Name == stateName) l.DefaultState = static_cast<int>(i);
}

const AnimatorState* AnimatorController::FindState(int layerIndex, int nameHash) const {
    const auto* l = Layer(layerIndex);
    if (!l) return nullptr;
    for (const auto& s : l->States)
        if (s.NameHash == nameHash) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(int layerIndex, std::string_view name) const {
    return FindState(layerIndex, Animator::StringToHash(name));
}

std::shared_ptr<AnimationClip> AnimatorController::GetClip(int index) const {
    return index >= 0 && index < static_cast<int>(clips_.size()) ? clips_[static_cast<size_t>(index)]
                                                                 : nullptr;
}

std::shared_ptr<AnimationClip> AnimatorController::FindClipIgnoreCase(std::string_view name) const {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& c : clips_) {
        const std::string& n = c->Name();
        // The sizes must be compared first, because std::equal reads as many characters from name
        // as n has. The casts matter too: tolower is undefined for most negative values.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [&](char a, char b) {
                return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b));
            }))
            return c;
    }
    return nullptr;
}

} // namespace engine
