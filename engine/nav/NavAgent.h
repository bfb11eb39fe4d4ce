// A path-following agent: plans over the current NavGraph towards its destination and, in its frame
// update, moves and turns its object along the straight path at its speed. No crowd: agents steer
// alone and pass through each other.
//
// Defaults: maxSpeed 3.5 units/s, acceleration 0 (full speed at once, no braking), angularSpeed 720
// degrees/s, endReachedDistance 0.2 (horizontal, with a vertical tolerance of the graph's agent height),
// repathInterval 0.5 s. Stopped agents do not move and accept moves from outside; when they run again
// they replan from where they stand. A replan also happens when the destination changes, when the
// object was moved from outside while running, after each scan of the graph and every repathInterval.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class NavAgent : public Component {
public:
    // The point the agent heads for; a change makes it replan (in its next update while running).
    Vector3 Destination() const { return destination_; }
    void SetDestination(Vector3 point);
    bool HasDestination() const { return hasDestination_; }

    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    float MaxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed < 0.0f ? 0.0f : speed; }
    // Units/s^2; 0 means full speed at once. With a value the agent also brakes before the path's end.
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float a) { acceleration_ = a < 0.0f ? 0.0f : a; }
    // Degrees/s towards the direction of motion; 0 means it faces that way at once.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) {
        angularSpeed_ = degreesPerSecond < 0.0f ? 0.0f : degreesPerSecond;
    }
    float EndReachedDistance() const { return endReachedDistance_; }
    void SetEndReachedDistance(float d) { endReachedDistance_ = d < 0.0f ? 0.0f : d; }
    // Seconds between replans while running; 0 or less plans only on the events above.
    float RepathInterval() const { return repathInterval_; }
    void SetRepathInterval(float seconds) { repathInterval_ = seconds; }

    // Within endReachedDistance of the destination, or at the end of a complete path whose end is within
    // the agent radius plus that distance of it (a destination just off the mesh by a wall). False without
    // a destination and for an unreachable one.
    bool ReachedDestination() const;
    // At the end of the current path, also when it stops short of an unreachable destination or when no
    // path could be found (the path then ends where the agent stood). False while a replan is pending.
    bool ReachedEndOfPath() const;
    // A destination change, a run after a stop or a rescan has not been planned for yet.
    bool PathPending() const;
    // Along the rest of the path; straight-line distance to the destination while a plan is pending,
    // infinity without a destination.
    float RemainingDistance() const;
    // Movement of the last frame update (zero while stopped).
    Vector3 Velocity() const { return velocity_; }
    NavPathStatus PathStatus() const { return pathStatus_; }
    const std::vector<Vector3>& PathCorners() const { return corners_; }

    // Plans now from the object's position (normally done in the frame update).
    void SearchPath();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(Vector3& position, float step, Vector3& moveDir);
    float HeightTolerance() const;
    float ArrivalSlack() const;

    Vector3 destination_;
    bool hasDestination_ = false;
    bool isStopped_ = false;
    float maxSpeed_ = 3.5f;
    float acceleration_ = 0.0f;
    float angularSpeed_ = 720.0f;
    float endReachedDistance_ = 0.2f;
    float repathInterval_ = 0.5f;

    // The current plan.
    bool dirty_ = true;
    bool planned_ = false;
    bool loggedFailure_ = false;
    NavPathStatus pathStatus_ = NavPathStatus::None;
    std::vector<Vector3> corners_;
    // The last search's result, kept so that a new search allocates nothing.
    NavPath searched_;
    size_t next_ = 0;
    Vector3 pathEnd_;
    float pathY_ = 0.0f; // height of the path at the agent's progress along it
    float plannedAt_ = 0.0f;
    uint64_t graphVersion_ = 0;

    Vector3 lastPosition_; // where this agent last put or found its object while running
    bool hasLastPosition_ = false;
    float speed_ = 0.0f;
    Vector3 velocity_;
};

} // namespace engine
