// An enemy's sight and search: the test that sees the agent or a corpse, the search for unreported
// corpses (which raises the floor's alarm), and the step-by-step search around a suspicious point.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Collider;
} // namespace engine

class EnemyUnit;
enum class ChaseTargetType : int;

class EnemySight {
public:
    explicit EnemySight(EnemyUnit& unit) : unit_(unit) {}

    // Range (strict), cone (strict) and one ray that must first meet the target's tag. A success sends
    // the path agent to the point and marks what is chased.
    bool CanSeeTarget(engine::Vector3 point, float rayHeight, ChaseTargetType type);
    // The nearest unreported corpse in sight, reported to the floor (which raises the alarm), or none.
    EnemyUnit* FindVisibleDiedEnemy();
    int CompareByDistance(const EnemyUnit& a, const EnemyUnit& b) const;
    // One search step: 3 units ahead, 45 degrees left at step 0 and 90 degrees right later; from step 3
    // on without a running alarm the unit goes back to its post instead.
    void HangAround(int step);
    // A searcher that touches a wall, a door, a barrel or a pane takes its next step.
    void OnSearchTouch(const engine::Collider& other);
    // The way to the search point is blocked; never before the unit has searched on this floor.
    bool IsBlockedWay() const;
    // A new floor: no search step and no search point yet.
    void ForgetSearch();

private:
    EnemyUnit& unit_;
    // The unit has set a search point on this floor.
    bool HasSearchPoint = false;
};
