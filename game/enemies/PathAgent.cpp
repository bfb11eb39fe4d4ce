/*
 * Passes each move on to the NavAgent found on the same object; every method goes through
 * GetAgent, so a missing agent is handled by one null test.
 */
#include "game/enemies/PathAgent.h"

#include "engine/scene/Transform.h"

void PathAgent::OnEnable() {
    agent_ = GetComponent<engine::NavAgent>();
}

engine::NavAgent* PathAgent::GetAgent() const {
    // A handle that is empty or whose agent has died is looked up again, even in const calls,
    // hence the mutable field.
    if (!agent_.IsAlive()) agent_ = GetComponent<engine::NavAgent>();
    return agent_.Get();
}

void PathAgent::Update() {
    engine::Transform* target = FollowTarget.Get();
    if (!target) return;
    SetDestination(target->Position());
}

void PathAgent::SetDestination(engine::Vector3 point) {
    if (engine::NavAgent* agent = GetAgent()) agent->SetDestination(point);
}

void PathAgent::RunMove() {
    if (engine::NavAgent* agent = GetAgent()) agent->SetIsStopped(false);
}

void PathAgent::StopMove() {
    if (engine::NavAgent* agent = GetAgent()) agent->SetIsStopped(true);
}

bool PathAgent::IsReachedDestination(bool alsoEndOfPath) const {
    const engine::NavAgent* agent = GetAgent();
    if (!agent) return false;
    if (agent->ReachedDestination()) return true;
    return alsoEndOfPath && agent->ReachedEndOfPath();
}
