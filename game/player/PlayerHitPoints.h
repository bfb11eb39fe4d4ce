// The agent's hit points: the hits it takes (through the shield charges and the Unbeatable threshold),
// the hurt sound and hit reaction, heals and the electric-trap look.
#pragma once

class PlayerUnit;

class PlayerHitPoints {
public:
    explicit PlayerHitPoints(PlayerUnit& unit) : unit_(unit) {}

    // Hit points never leave 0 to the maximum, whatever a table's values make of a change (a negative
    // attack or tick heals, a revive share above 1).
    static float WithinHpRange(float hp, float maxHp);

    // True when the hit took hit points (the killing hit too).
    bool OnDamage(float damage, bool isDebuffTick, bool playHit);
    void OnHealBuff(float ratio);
    void OnElecDamaged();
    // Counts down the rest between hit reactions; every frame, in every state.
    void Update();

private:
    PlayerUnit& unit_;
    // Counts down from a hit reaction's start; no new reaction while above 0.
    float hitReactionRest_ = 0;
};
