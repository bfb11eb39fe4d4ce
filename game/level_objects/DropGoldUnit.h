// A gold coin. A placed coin (from the floor layout) waits until the agent comes near with nothing in
// between; a dropped coin (scattered by a killed enemy) bursts outward, then flies to the agent at
// once. A coin reaching the agent's spine pays its gold and goes back to its pool.
#pragma once

#include "engine/core/Vector3.h"
#include "game/core/BaseBehaviour.h"

struct DropGoldData;
class BaseEnemyUnit;

class DropGoldUnit : public BaseBehaviour {
public:
    static constexpr float MinMagnetSpeed = 9.0f;
    static constexpr float BurstDuration = 0.75f;

    bool IsMagnetOn = false;
    bool IsPlacedCoin = false;
    // The approach rate of the current frame.
    float MagnetSpeed = 0.0f;

    // A coin dropped by this enemy: from its chest it bursts to a random point 1.2 to 2 units away at
    // the chest's height, then flies. No enemy: straight back to the pool.
    void Init(const BaseEnemyUnit* enemy);
    // A placed coin, waiting. No record: straight back to the pool.
    void Init(const DropGoldData* data);
    // Kills the burst without completing it (so the coin never starts flying) and hides the coin.
    void OnRelease();

    engine::Vector3 GetGroundPosition() const;
    // No agent, or something on the obstacle layers (glass included) within the magnet's reach on the
    // line from the coin towards the agent's spine.
    bool IsBlockedToPlayer() const;

    // The rate for an agent at this speed: 9 times its share of the base speed, never below 9 (and 9
    // when the base speed is not positive).
    static float MagnetSpeedFor(float playerMoveSpeed, float baseMoveSpeed);

    void Update() override;

private:
    void GiveBack();
    void StartMagnet();
};
