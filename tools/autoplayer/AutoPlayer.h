// Test code: plays the current floor the way a player would, only through the joystick. It presses the
// screen and drags toward the next corner of a navigation path: to the green start button, over every
// other door button, within reach of each enemy still standing (the agent shoots on its own), to the
// boss, and into the finish door. It reads the game's state to choose its way and never changes it.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>
#include <string>

struct GameScene;

class AutoPlayer {
public:
    enum class Outcome { Won, Lost, TimedOut };

    // `frame` runs one frame of the game.
    AutoPlayer(GameScene& scene, std::function<void()> frame);

    // Plays from the current state until the sub-stage or stage number changes (won), the agent dies
    // (lost) or `maxFrames` have run.
    Outcome PlayFloor(int maxFrames);

    // What it was doing when it stopped, for failure messages.
    std::string LastGoal() const { return goal_ + "; " + where_; }
    int FramesRun() const { return frames_; }

private:
    // The point to walk to now, or none to stand (waiting for the build, or shooting).
    std::optional<engine::Vector3> ChooseGoal();
    // One frame of stick input toward `goal` (or released when none).
    void Steer(std::optional<engine::Vector3> goal);
    void Release();

    GameScene& scene_;
    std::function<void()> frame_;
    bool touching_ = false;
    engine::Vector2 anchor_{360, 400};
    std::string goal_;
    std::string where_;
    int frames_ = 0;
    // Stuck detection: where the agent was some frames ago.
    engine::Vector3 lastCheck_;
    int sinceCheck_ = 0;
    int unstickFrames_ = 0;
    engine::Vector3 unstickDir_;
};
