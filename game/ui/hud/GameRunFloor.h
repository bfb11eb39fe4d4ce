// The run flows' floor as the game holds it: the scene's floor, its agent and the game flow.
#pragma once

#include "game/ui/hud/IRunFloor.h"

class GameRunFloor : public IRunFloor {
public:
    const Tarnwick::TableStage* StageRow() const override;
    bool HasBoss() const override;
    bool HasAgent() const override;
    void ReviveAgent(std::function<void()> onDone) override;
    void ResumePlay() override;
    void StartSubStage() override;
    void RunVibration(int milliseconds) override;
};
