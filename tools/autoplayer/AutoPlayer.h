// Test code: plays the current floor the way a careful player would, only through the joystick. It
// presses the screen and drags toward the next point of a route it plans over the floor's navigation
// graph: to the green start button, within reach of each enemy still standing (the agent attacks on its
// own) or of the boss, and into the finish door, pushing a door button when a closed door is in the way.
// The route keeps clear of what would hurt or betray the agent at the time it would get there: electric
// patches while their current flows, laser beams, the circles of cameras and turrets and the sight of
// enemies and the boss; when only a watched way is left it waits in safety for the way to clear. It reads
// the game's state to choose its way and never changes it.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct GameScene;
class BaseDoorUnit;
class ElecTrapUnit;
class GlassUnit;

class AutoPlayer {
public:
    enum class Outcome { Won, Lost, TimedOut };

    // `frame` runs one frame of the game.
    AutoPlayer(GameScene& scene, std::function<void()> frame);

    // Plays from the current state until the sub-stage or stage number changes (won), the agent dies
    // (lost) or `maxFrames` have run.
    Outcome PlayFloor(int maxFrames);

    // Before pushing the green button, stand this many frames two steps short of it, looking the floor
    // over the way a new player does (a long-reaching weapon then has guards within its reach).
    void SetLobbyFrames(int frames) { lobbyFrames_ = frames; }

    // What it was doing when it stopped, for failure messages.
    std::string LastGoal() const { return goal_ + "; " + where_; }
    int FramesRun() const { return frames_; }

private:
    // Where to go and how close counts as there.
    struct Goal {
        engine::Vector3 Point;
        float Radius = 0.4f;
        // Walk onto the point itself once the route ends (a button, the portal).
        bool Touch = false;
    };
    // The start of an electric patch's flow, watched so its coming cycles can be foretold.
    struct ElecWatch {
        const ElecTrapUnit* Trap = nullptr;
        bool WasFlowing = false;
        std::optional<float> FlowStart;
    };

    // The goal now, or none to stand (waiting for the build, or attacking).
    std::optional<Goal> ChooseGoal();
    // One frame of stick input toward `goal` along a planned route (or released when none).
    void Steer(const std::optional<Goal>& goal);
    void Push(engine::Vector3 direction);
    void Release();

    // The walkable cells of the navigation graph and the footprints of doors and electric patches;
    // rebuilt when the graph is.
    void BuildGrid();
    // The cost of being seen or hurt on each cell now, and the electric patches' timing.
    void MarkHazards();
    // Costs of the cheapest routes from the agent's cell to every cell (time-aware for electric patches).
    void FloodFrom(engine::Vector3 at);
    // The reached cell within the goal's radius with the cheapest route, or -1.
    int BestCellNear(const Goal& goal) const;
    bool ElecFlowsAt(int trapIndex, float time) const;

    int CellOf(engine::Vector3 p) const;
    engine::Vector3 CenterOf(int cell) const;
    bool Passable(int cell) const;
    void AddHazardDisc(engine::Vector3 center, float radius, float cost);
    void AddHazardSegment(engine::Vector3 a, engine::Vector3 b, float radius, float cost);
    void AddHazardCone(engine::Vector3 eye, engine::Vector3 forward, float cosHalf, float length, float cost);

    GameScene& scene_;
    std::function<void()> frame_;
    bool touching_ = false;
    engine::Vector2 anchor_{360, 400};
    std::string goal_;
    std::string where_;
    int frames_ = 0;

    // The grid over the floor.
    std::uint64_t gridVersion_ = 0;
    engine::Vector3 origin_;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> walkable_;
    std::vector<int> doorOf_;
    std::vector<int> elecOf_;
    std::vector<const BaseDoorUnit*> doors_;
    std::vector<const GlassUnit*> glasses_;
    // Closed doors, then whole panes.
    std::vector<bool> doorClosed_;
    std::vector<ElecWatch> elecs_;
    std::vector<float> hazard_;
    std::vector<float> cost_;
    std::vector<float> walked_;
    std::vector<int> parent_;
    // Where the moving watchers (laser emitters, camera and turret circles) were last frame.
    std::vector<engine::Vector3> lastWatchPositions_;
    std::vector<engine::Vector3> watchPositions_;
    float lastMarkTime_ = 0.0f;

    int lobbyFrames_ = 0;
    // The enemy gone for, kept a while so the agent does not waver between two.
    const void* target_ = nullptr;
    int targetFrames_ = 0;
    // A long reach can end the walk where a wall hides the enemy: standing there without a shot, the
    // agent goes nearer.
    float reachScale_ = 1.0f;
    int standFrames_ = 0;
    bool fighting_ = false;
    int waitFrames_ = 0;
    int pushOnFrames_ = 0;
    // Stuck detection: where the agent was some frames ago.
    engine::Vector3 lastCheck_;
    int sinceCheck_ = 0;
    int unstickFrames_ = 0;
    engine::Vector3 unstickDir_;
};
