// The asset an Animator plays: layers of named states, each with a clip and a speed.
#pragma once

#include "engine/render/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string Name;
    int NameHash = 0;
    std::shared_ptr<AnimationClip> Clip;
    float Speed = 1.0f;
};

struct AnimatorControllerLayer {
    std::string Name;
    std::vector<AnimatorState> States;
    int DefaultState = 0;
    float DefaultWeight = 1.0f;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");
    static std::shared_ptr<AnimatorController> Create(std::string name = "Controller") {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    const std::string& Name() const { return name_; }
    // Layer 0 ("Base Layer") always exists.
    int AddLayer(std::string name, float weight = 1.0f);
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const AnimatorControllerLayer* Layer(int index) const;
    int GetLayerIndex(std::string_view name) const;

    // Adds a state with that clip; the first state of a layer is its default. A state with the same
    // name on the layer is replaced. Returns the state's index, or -1 for a missing layer.
    int AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0, float speed = 1.0f);
    // Adds a state named after the clip.
    int AddClip(std::shared_ptr<AnimationClip> clip, int layer = 0) {
        std::string n = clip ? clip->Name() : std::string();
        return AddState(std::move(n), std::move(clip), layer);
    }
    void SetDefaultState(int layer, std::string_view stateName);
    const AnimatorState* FindState(int layer, int nameHash) const;
    const AnimatorState* FindState(int layer, std::string_view name) const;

    // Every distinct clip, in the order first used.
    const std::vector<std::shared_ptr<AnimationClip>>& AnimationClips() const { return clips_; }
    std::shared_ptr<AnimationClip> GetClip(int index) const;
    // The first clip whose name equals name without regard to case.
    std::shared_ptr<AnimationClip> FindClipIgnoreCase(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
};

} // namespace engine
