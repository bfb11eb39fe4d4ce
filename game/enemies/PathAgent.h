// The units' side of path finding: the four moves an enemy or the boss makes with the engine's NavAgent
// on its object. Without an agent a unit never moves by path: the moves do nothing and nothing is reached.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class PathAgent : public engine::Component {
public:
    // Copied into the agent's destination every frame while set; unit templates leave it empty, since it
    // would overwrite every destination the unit sets.
    engine::Handle<engine::Transform> FollowTarget;

    void SetDestination(engine::Vector3 point);
    // Resumes towards the current destination.
    void RunMove();
    // Halts where the unit stands and keeps the destination.
    void StopMove();
    // The agent reports its destination reached or, with alsoEndOfPath, the end of its path (also one
    // that stops short of an unreachable destination). False without an agent.
    bool IsReachedDestination(bool alsoEndOfPath) const;

    // The agent on the same object, or none (units set its maximum speed through it).
    engine::NavAgent* GetAgent() const;

    void OnEnable() override;
    void Update() override;

private:
    // Found when enabled, or at the first use after that when a template adds the agent later.
    mutable engine::Handle<engine::NavAgent> agent_;
};
