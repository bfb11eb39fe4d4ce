/*
 * Turns trigger callbacks for the agent into found and lost reports to the owner. The renderer's
 * shared material is the only memory of the found state, so the stay handler compares it with the
 * agent's cloak to notice changes between entry and exit.
 */
#include "game/enemies/BaseVisionCircle.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level_objects/BaseCamUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

namespace {

bool IsAgent(const engine::Collider& other) {
    return other.CompareTag("PlayerUnit");
}

bool IsAgentCloaked() {
    const MapUnit* map = MapUnit::Instance();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    return agent && agent->IsCloakingState;
}

} // namespace

void BaseVisionCircle::Init(BaseCamUnit* owner) {
    OwnerUnit = owner;
    SetCircleFound(false);
}

void BaseVisionCircle::SetCircleFound(bool found) {
    engine::MeshRenderer* renderer = RenderCircle.Get();
    if (!renderer) return;
    const ResourceManager* resources = ResourceManager::Instance();
    renderer->SetSharedMaterial(resources ? (found ? resources->ResPrefabBundle.MatVisionRed
                                                   : resources->ResPrefabBundle.MatVisionWhite)
                                          : nullptr);
}

bool BaseVisionCircle::IsCircleFound() const {
    const engine::MeshRenderer* renderer = RenderCircle.Get();
    const ResourceManager* resources = ResourceManager::Instance();
    // Without the check for a loaded red material, a renderer with no material would compare equal
    // to it and count as found.
    if (!renderer || !resources || !resources->ResPrefabBundle.MatVisionRed) return false;
    return renderer->SharedMaterial() == resources->ResPrefabBundle.MatVisionRed;
}

void BaseVisionCircle::ReportTarget(bool found) {
    // The colour changes before the owner is told, so an owner that queries the circle during the
    // call sees the new state.
    SetCircleFound(found);
    if (BaseCamUnit* owner = OwnerUnit.Get()) owner->OnTriggerTarget(found);
}

void BaseVisionCircle::OnTriggerEnter(engine::Collider& other) {
    if (!IsAgent(other) || IsAgentCloaked()) return;
    ReportTarget(true);
}

void BaseVisionCircle::OnTriggerStay(engine::Collider& other) {
    if (!IsAgent(other)) return;
    const bool cloaked = IsAgentCloaked();
    if (IsCircleFound()) {
        // Cloaking inside the circle counts as a loss without any exit.
        if (cloaked) ReportTarget(false);
    } else if (!cloaked) {
        // Also covers an agent that entered cloaked and uncloaks inside, which the enter handler
        // ignored.
        ReportTarget(true);
    }
    // On the step that finds the agent, the owner gets the found report first and this call
    // second.
    if (!cloaked)
        if (BaseCamUnit* owner = OwnerUnit.Get()) owner->OnTriggerStayTarget();
}

void BaseVisionCircle::OnTriggerExit(engine::Collider& other) {
    if (!IsAgent(other)) return;
    // An agent that cloaks on its way out of a circle that had found it is still lost.
    if (!IsAgentCloaked() || IsCircleFound()) ReportTarget(false);
}
