// An enemy's chase and attack: the end of a chase, the attacking frame, the shot fired by the "attack"
// animation (one ray from the muzzle that breaks what it meets first or hurts the agent), its fading
// trail, and the end of each attack cycle, which chases an agent out of sight.
#pragma once

class EnemyUnit;
class PlayerUnit;

class EnemyAttack {
public:
    explicit EnemyAttack(EnemyUnit& unit) : unit_(unit) {}

    // The chase has arrived: a corpse's place is searched, else the unit goes back to its post.
    void OnChaseArrived();
    // A frame of the attack: locked on the agent (when there is one) and facing it.
    void UpdateAttack(PlayerUnit* agent);
    // The shot, at the moment the animation fires it; only an attacking unit with an agent shoots.
    void OnAttack();
    // The end of an attack cycle: back to the post when the agent is gone or dead, a chase when it is
    // out of sight.
    void OnAttackEnd();
    // The agent was revived (or blacked out the unit): an attack on it stops and the unit goes back to
    // its post; any other state goes on.
    void DropAttack();
    // The trail is hidden and its fade stopped.
    void StopAttackLine();
    // The trail's ends follow its points (so a trail whose end is on a moving body follows it).
    void UpdateTrail();

private:
    EnemyUnit& unit_;
};
