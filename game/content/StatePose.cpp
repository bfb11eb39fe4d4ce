/*
 * Works out a local offset and rotation from the state's name and time in every late update and
 * writes both to the visual. Nothing is carried over between frames, so a state without a pose
 * puts the visual back at rest.
 */
#include "game/content/StatePose.h"

#include "engine/core/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

void StatePose::LateUpdate() {
    engine::Transform* visual = Visual.Get();
    const engine::Animator* anim = Anim.Get();
    if (!visual || !anim) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    // A state is named by its pose word, alone or followed by "_" and a weapon ("run_rifle").
    const std::string_view name = state.Name;
    // "run" and "run_rifle" match the word "run"; "runner" does not, as no "_" follows the word.
    const auto is = [&](std::string_view word) {
        return name == word ||
               (name.size() > word.size() && name.starts_with(word) && name[word.size()] == '_');
    };
    const float t = state.NormalizedTime;
    // Only the fraction of the time counts: 2.25 gives a quarter turn, where the sine is 1.
    const float phase = (t - std::floor(t)) * 2.0f * engine::Mathf::PI;
    engine::Vector3 offset = engine::Vector3::Zero();
    engine::Vector3 euler = engine::Vector3::Zero();
    if (is("idle")) {
        offset.y = 0.03f * std::sin(phase);
    } else if (is("walk")) {
        offset.y = 0.06f * std::fabs(std::sin(phase));
        euler.z = 4.0f * std::sin(phase);
    } else if (is("run")) {
        offset.y = 0.1f * std::fabs(std::sin(phase));
        euler.x = 12.0f;
    } else if (is("roar")) {
        // The clamp ends the rearing at sin(PI), upright again.
        euler.x = -18.0f * std::sin(std::min(t, 1.0f) * engine::Mathf::PI);
        offset.y = 0.08f * std::fabs(std::sin(phase * 3.0f));
    } else if (is("attack")) {
        euler.x = -10.0f * std::max(0.0f, std::sin(phase));
    } else if (is("hit")) {
        euler.x = -25.0f * (1.0f - std::min(t, 1.0f));
    } else if (is("die")) {
        // The fall is over at half the clip and then holds, keeping the body down.
        const float fall = std::min(t * 2.0f, 1.0f);
        euler.x = -90.0f * fall;
        offset.y = 0.25f * fall;
    }
    visual->SetLocalPosition(offset);
    visual->SetLocalEulerAngles(euler);
}
