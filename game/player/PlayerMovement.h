// Runs the agent with the floating joystick on its character mover, at the speed the data, the buffs,
// the MoveSpeed skill and the Frozen debuff give, with the run animation's rate following the speed.
#pragma once

class PlayerUnit;

class PlayerMovement {
public:
    explicit PlayerMovement(PlayerUnit& unit) : unit_(unit) {}

    // One frame of play in Idle or Run: sets Run or Idle, moves and turns the agent; true while it moves.
    bool Update();

private:
    PlayerUnit& unit_;
};
