/*
 * Keeps an agent's plan current and walks its object along it. A new destination, a restart or
 * OnEnable raises dirty_; the next running Update, or a direct SearchPath call, turns that into a
 * search on NavGraph. SearchPath resets the corner list, next_, pathEnd_ and pathY_ together, and
 * Advance then consumes corners by raising next_ and pathY_. lastPosition_ holds where the agent
 * left its object, so a difference at the start of Update means that other code moved it.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float MoveEpsilon = 1e-4f;

float FlatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

void NavAgent::SetDestination(Vector3 point) {
    // Setting the same target each frame costs no replan. The comparison is with the stored point,
    // so small steps add up until they pass the threshold.
    if (hasDestination_ && Vector3::SqrDistance(point, destination_) <= MoveEpsilon * MoveEpsilon) return;
    destination_ = point;
    hasDestination_ = true;
    dirty_ = true;
    // A new target may log one failure of its own; repeated replans to the same target stay quiet.
    loggedFailure_ = false;
}

void NavAgent::SetIsStopped(bool stopped) {
    if (stopped == isStopped_) return;
    isStopped_ = stopped;
    if (stopped) {
        // With an acceleration set, the agent starts from rest again after a stop.
        speed_ = 0.0f;
        velocity_ = Vector3::Zero();
    } else {
        dirty_ = true; // it may have been moved while stopped
    }
}

void NavAgent::OnEnable() {
    dirty_ = true;
    // Room for the longest path at once, so a search in play never grows these.
    searched_.Corners.reserve(NavMesh::MaxPathCorners);
    corners_.reserve(NavMesh::MaxPathCorners);
}

void NavAgent::OnDisable() {
    speed_ = 0.0f;
    velocity_ = Vector3::Zero();
    // Without this, a position from before the pause would be compared with the one after it.
    hasLastPosition_ = false;
}

float NavAgent::HeightTolerance() const {
    return NavGraph::Instance().Settings().Build.AgentHeight;
}

float NavAgent::ArrivalSlack() const {
    // The mesh ends one agent radius before a wall, so a target at the wall lies about that far
    // off it. With the defaults the slack is 0.5 + 0.2 = 0.7.
    return NavGraph::Instance().Settings().Build.AgentRadius + endReachedDistance_;
}

bool NavAgent::PathPending() const {
    return hasDestination_ && (dirty_ || graphVersion_ != NavGraph::Instance().Version());
}

bool NavAgent::ReachedEndOfPath() const {
    if (!hasDestination_ || !planned_ || PathPending()) return false;
    const Vector3 pos = GetTransform().Position();
    return FlatDistance(pos, pathEnd_) <= endReachedDistance_ &&
           Mathf::Abs(pos.y - pathEnd_.y) <= HeightTolerance();
}

bool NavAgent::ReachedDestination() const {
    if (!hasDestination_) return false;
    const Vector3 pos = GetTransform().Position();
    const float tolerance = HeightTolerance();
    // Standing at the target is enough, whatever the state of the plan.
    if (FlatDistance(pos, destination_) <= endReachedDistance_ &&
        Mathf::Abs(pos.y - destination_.y) <= tolerance)
        return true;
    return pathStatus_ == NavPathStatus::Complete && ReachedEndOfPath() &&
           FlatDistance(pathEnd_, destination_) <= ArrivalSlack() &&
           Mathf::Abs(pathEnd_.y - destination_.y) <= tolerance;
}

float NavAgent::RemainingDistance() const {
    if (!hasDestination_) return std::numeric_limits<float>::infinity();
    const Vector3 pos = GetTransform().Position();
    if (dirty_ || !planned_) return Vector3::Distance(pos, destination_);
    if (next_ >= corners_.size()) return FlatDistance(pos, pathEnd_);
    // The first leg ignores height, because the object's origin may sit above the path; later legs
    // run between corners and include it.
    float sum = FlatDistance(pos, corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i)
        sum += Vector3::Distance(corners_[i - 1], corners_[i]);
    return sum;
}

void NavAgent::SearchPath() {
    NavGraph& graph = NavGraph::Instance();
    const Vector3 pos = GetTransform().Position();
    // Cleared before the search can fail, so a failed plan is not retried each frame but waits for
    // the next replan event or interval.
    dirty_ = false;
    planned_ = true;
    plannedAt_ = Time::GetTime();
    graphVersion_ = graph.Version();
    lastPosition_ = pos;
    hasLastPosition_ = true;
    corners_.clear();
    next_ = 0;
    pathStatus_ = NavPathStatus::None;
    // The early returns below leave an empty path that ends at the agent.
    pathEnd_ = pos;
    if (!hasDestination_) return;

    NavPath& path = searched_;
    graph.FindPath(pos, destination_, path);
    if (path.Status == NavPathStatus::None) {
        // Nothing to walk: the path ends where the agent stands.
        if (!loggedFailure_) {
            loggedFailure_ = true;
            Log::Warning(
                "NavAgent on \"{}\": no path from ({:.2f}, {:.2f}, {:.2f}) to ({:.2f}, {:.2f}, {:.2f}){}.",
                GetGameObject().Name(), pos.x, pos.y, pos.z, destination_.x, destination_.y, destination_.z,
                graph.IsEmpty() ? "; the navigation graph is empty" : "");
        }
        return;
    }
    pathStatus_ = path.Status;
    corners_.assign(path.Corners.begin(), path.Corners.end());
    pathEnd_ = path.End;
    // A status other than None comes with at least one corner, so front() is valid here.
    pathY_ = corners_.front().y;
}

void NavAgent::Advance(Vector3& position, float step, Vector3& moveDir) {
    // One step can pass several corners: with 0.35 to go and a corner 0.2 away, the remaining 0.15
    // is spent on the next leg. Lengths are horizontal, so slopes do not slow the agent.
    while (step > 0.0f && next_ < corners_.size()) {
        const Vector3 target = corners_[next_];
        const float dx = target.x - position.x, dz = target.z - position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        // A corner right under the agent, often the first one, gives no direction and keeps the
        // previous value.
        if (d > 1e-6f) moveDir = Vector3(dx / d, 0.0f, dz / d);
        if (d <= step) {
            // Heights follow the path's changes, so a flat floor keeps the object's own height.
            position = Vector3(target.x, position.y + target.y - pathY_, target.z);
            pathY_ = target.y;
            step -= d;
            ++next_;
        } else {
            // With the path rising from 1 to 2 and f = 0.25, an object at height 1.9 moves to
            // 2.15.
            const float f = step / d;
            const float y = pathY_ + (target.y - pathY_) * f;
            position = Vector3(position.x + dx * f, position.y + y - pathY_, position.z + dz * f);
            pathY_ = y;
            step = 0.0f;
        }
    }
}

void NavAgent::Update() {
    if (isStopped_) return;
    Transform& t = GetTransform();
    const float dt = Time::DeltaTime();
    Vector3 pos = t.Position();

    const bool movedOutside =
        hasLastPosition_ && Vector3::SqrDistance(pos, lastPosition_) > MoveEpsilon * MoveEpsilon;
    const bool due = repathInterval_ > 0.0f && Time::GetTime() - plannedAt_ >= repathInterval_;
    if (hasDestination_ &&
        (dirty_ || movedOutside || due || !planned_ || graphVersion_ != NavGraph::Instance().Version()))
        SearchPath();

    // Reset before the early return, so an idle agent reports no movement.
    velocity_ = Vector3::Zero();
    lastPosition_ = pos;
    hasLastPosition_ = true;
    // The dt test also protects the division by dt below.
    if (!hasDestination_ || next_ >= corners_.size() || dt <= 0.0f) {
        speed_ = 0.0f;
        return;
    }

    if (acceleration_ > 0.0f) {
        speed_ = Mathf::Min(maxSpeed_, speed_ + acceleration_ * dt);
        // Highest speed that can still brake to zero in the distance left, v = sqrt(2as): at 2
        // units/s^2 with 1 unit left, 2 units/s.
        speed_ = Mathf::Min(speed_, std::sqrt(2.0f * acceleration_ * RemainingDistance()));
    } else {
        speed_ = maxSpeed_;
    }
    Vector3 moveDir;
    const Vector3 before = pos;
    Advance(pos, speed_ * dt, moveDir);
    if (pos != before) t.SetPosition(pos);
    velocity_ = (pos - before) / dt;
    // Read back from the transform, so that a difference between the requested and the stored
    // position does not count as an outside move.
    lastPosition_ = t.Position();

    Quaternion facing;
    if (moveDir != Vector3::Zero() && Quaternion::TryLookRotation(moveDir, facing)) {
        if (angularSpeed_ > 0.0f)
            facing = Quaternion::RotateTowards(t.Rotation(), facing, angularSpeed_ * dt);
        t.SetRotation(facing);
    }
}

} // namespace engine
