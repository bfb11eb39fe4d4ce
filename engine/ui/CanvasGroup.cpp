/*
 * Answers how the canvas groups on an object and its ancestors combine. Three queries share one
 * upward walk and differ only in their visitor: alpha multiplies through every visited group,
 * while the two flags stop at the first group that says no. With no enabled group the results are
 * 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from object upwards, stopping after one that ignores its parents; the
// visitor returns false to stop early.
template <typename F> void VisitGroups(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->IsAlive() || !group->Enabled()) continue;
            if (!visit(*group)) return;
            // Only remembered here, so other groups on this same object are still visited before
            // the walk ends.
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        // Plain assignment works as a logical and, because the walk stops at the first false.
        allowed = g.Interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        blocks = g.BlocksRaycasts;
        return blocks;
    });
    return blocks;
}

} // namespace engine
