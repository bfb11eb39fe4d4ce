// What the run flows ask of the floor and the game flow below them, so the flows can be played against
// a floor of a test's own.
#pragma once

#include "game/data/TableStage.h"

#include <functional>

class IRunFloor {
public:
    virtual ~IRunFloor() = default;

    // The stage row of the floor being played, or none.
    virtual const Tarnwick::TableStage* StageRow() const = 0;
    virtual bool HasBoss() const = 0;
    virtual bool HasAgent() const = 0;
    // The agent brought back through its own fade; `onDone` runs once it stands again.
    virtual void ReviveAgent(std::function<void()> onDone) = 0;
    // Play goes on at once, the start door open.
    virtual void ResumePlay() = 0;
    // The saved sub-stage set up anew.
    virtual void StartSubStage() = 0;
    // Unless vibration is switched off.
    virtual void RunVibration(int milliseconds) = 0;
};
