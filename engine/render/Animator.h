// Plays the states of an AnimatorController: one current state per layer, cross-fades between states
// and the clips' events delivered by name to IAnimationEventReceiver components on the same object.
// State changes take effect at once; time advances in the per-frame update with scaled time.
//
// Events: the clip's event at normalised time e fires when the state's time crosses k + e for each
// loop k (once only, in the first pass, for a clip that does not loop). A frame that crosses several
// loops fires it once per loop crossed (at most 64 loops per frame), in time order. A state's events
// fire from its start time inclusive. Once a cross-fade away from a state begins, that state's events
// no longer fire; an event handler that changes the layer's state stops the rest of that frame's
// events of the old state.
#pragma once

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    int ShortNameHash = 0;
    int FullPathHash = 0; // hash of "<layer name>.<state name>"
    // Grows past 1: the integer part counts completed loops.
    float NormalizedTime = 0.0f;
    float Length = 0.0f; // seconds of the clip
    bool Loop = false;
    float Speed = 1.0f;
    std::string Name;

    bool IsName(std::string_view stateName) const;
    bool Valid() const { return ShortNameHash != 0 || !Name.empty(); }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static constexpr float Unspecified = std::numeric_limits<float>::quiet_NaN();

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller) : controller_(std::move(controller)) {}

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // Swaps the controller: every layer starts its default state from 0. The same controller again
    // changes nothing.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return speed_; }
    // Negative or non-finite speeds count as 0.
    void SetSpeed(float s) { speed_ = std::isfinite(s) && s > 0.0f ? s : 0.0f; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    // Jumps to the state. Layer -1 takes the first layer that has it. Without a normalised time the
    // state starts from 0, unless it is already the layer's state (then it goes on). A missing state
    // logs a warning and changes nothing; returns whether it played.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = Unspecified);
    bool Play(int stateNameHash, int layer = -1, float normalizedTime = Unspecified);
    // Blends into the state over a duration given as a fraction of the target state's length. The
    // state that is already current (or already the target) is left alone. A duration of 0, or a
    // layer with no state yet, switches at once.
    bool CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Unspecified);
    bool CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = Unspecified);

    // During a cross-fade the current state is the one being left and the next is its target.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // 0..1 through the running cross-fade, 0 when there is none.
    float GetTransitionProgress(int layer) const;
    bool HasState(int layer, int stateNameHash) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Advances every layer by dt seconds times the speed and fires the events crossed.
    void Advance(float dt);

    void Awake() override;
    void Update() override;

private:
    struct Playback {
        int State = -1;        // index into the controller layer's states
        float Time = 0.0f;     // normalised
        bool FromStart = true; // the next advance includes the start time for events
    };
    struct LayerState {
        Playback Current;
        Playback Next;
        bool InTransition = false;
        float TransitionDuration = 0.0f; // seconds
        float TransitionElapsed = 0.0f;
        float Weight = 1.0f;
        uint64_t Serial = 0; // changes on every play, cross-fade or controller swap
    };
    enum class Fired { Done, Interrupted };

    void ResetLayers();
    int ResolveLayer(int stateNameHash, int layer) const;
    const AnimatorState* StateAt(int layer, int index) const;
    int IndexOf(int layer, int stateNameHash) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& p) const;
    int FullPathHashOf(int layer, const AnimatorState& state) const;
    float StateLength(const AnimatorState* s) const;
    bool StartCrossFade(int stateNameHash, std::string_view shownName, float seconds,
                        bool durationIsNormalized, float normalizedDuration, int layer, float offset);
    Fired AdvancePlayback(int layer, Playback& p, float dt, bool fireEvents);
    bool Deliver(AnimationEvent event, int layer, uint64_t serial);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::set<std::string, std::less<>> warnedNoReceiver_;
};

} // namespace engine
