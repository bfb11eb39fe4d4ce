#include "AutoPlayer.h"

#include "engine/input/Input.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "game/content/GameScene.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/FinishDoorPortalTrigger.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LaserTrapBeam.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int FingerId = 7;
// How far the finger is dragged from where it pressed: past the stick's full deflection.
constexpr float DragPixels = 160.0f;
constexpr float CellSize = 0.25f;
// The agent's half width and a little room: how far a hazard's edge is kept from its centre.
constexpr float Clearance = 0.6f;
// What a unit of route through a hazard costs, in units of safe walking.
constexpr float SightCost = 60.0f;
constexpr float BurnCost = 80.0f;
// Where sight may turn soon (a patrol's turn at its end, a sweep at a post): only a detour's worth.
constexpr float TurnCost = 15.0f;
// A beam hurts at every tick, each beam of a trap on its own: kept off at nearly any cost.
constexpr float BeamCost = 400.0f;
// How far ahead a hazard on the route makes the agent stop and wait, and for how long at most.
constexpr float WaitDistance = 1.0f;
constexpr int MaxWaitFrames = 60 * 6;
constexpr int GoThroughFrames = 60 * 2;
// Frames a chosen enemy is kept before the cheapest one is chosen again.
constexpr int KeepTargetFrames = 90;
// How near an enemy that has found the agent must be for the agent to turn on it.
constexpr float FightDistance = 6.0f;
constexpr int PlanEvery = 3;
// How far from the green button the agent stands while it looks the floor over.
constexpr float LobbyStandDistance = 1.5f;
// Frames of standing within reach without a shot before the agent goes nearer, and how near at most.
constexpr int StandBeforeNearer = 45;
constexpr float MinReachScale = 0.2f;
constexpr float Infinite = std::numeric_limits<float>::max();

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }

float FlatDistance(Vector3 a, Vector3 b) { return Flat(b - a).Magnitude(); }

bool Shown(const engine::Component& c) { return c.GetGameObject().ActiveInHierarchy(); }

// The union of the solid or trigger colliders under a unit, flat.
std::optional<engine::Bounds> FootprintOf(const engine::GameObject& go, bool triggers) {
    std::vector<engine::Collider*> colliders;
    go.GetComponentsInChildren(colliders);
    std::optional<engine::Bounds> all;
    for (const engine::Collider* c : colliders) {
        if (c->IsTrigger() != triggers) continue;
        const engine::Bounds b = c->GetBounds();
        if (!all) {
            all = b;
        } else {
            engine::Bounds u;
            u.SetMinMax(Vector3::Min(all->Min(), b.Min()), Vector3::Max(all->Max(), b.Max()));
            all = u;
        }
    }
    return all;
}

// A door lets the agent through once both panels have slid most of the way open.
bool IsDoorClosed(const BaseDoorUnit& door) {
    for (const VelmoraTweenPosition* panel : {door.DctPosDoorLeft.Get(), door.DctPosDoorRight.Get()})
        if (panel && std::abs(panel->GetTransform().LocalPosition().x) < 0.8f) return true;
    return false;
}

float SightLength(const BaseEnemyUnit& unit) {
    if (const auto* enemy = dynamic_cast<const EnemyUnit*>(&unit))
        return enemy->TableData ? enemy->TableData->VISION_LENGTH : 0.0f;
    if (const auto* boss = dynamic_cast<const BossUnit*>(&unit))
        return boss->TableData ? boss->TableData->VISION_LENGTH : 0.0f;
    return 0.0f;
}

float SightCos(const BaseEnemyUnit& unit) {
    if (const auto* enemy = dynamic_cast<const EnemyUnit*>(&unit)) return enemy->VisionCosThreshold;
    if (const auto* boss = dynamic_cast<const BossUnit*>(&unit)) return boss->VisionCosHalfAngle;
    return 1.0f;
}

} // namespace

AutoPlayer::AutoPlayer(GameScene& scene, std::function<void()> frame) : scene_(scene), frame_(std::move(frame)) {}

AutoPlayer::Outcome AutoPlayer::PlayFloor(int maxFrames) {
    GameDataManager* data = scene_.Data.Get();
    const int stage = data ? data->CurrStage() : 0;
    const int subStage = data ? data->CurrSubStage() : 0;
    for (int i = 0; i < maxFrames; ++i) {
        Steer(ChooseGoal());
        frame_();
        ++frames_;
        if (data && (data->CurrStage() != stage || data->CurrSubStage() != subStage)) {
            Release();
            frame_();
            return Outcome::Won;
        }
        const MapUnit* map = scene_.Map.Get();
        const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
        if (agent && agent->IsDied()) {
            Release();
            goal_ = "dead while: " + goal_;
            return Outcome::Lost;
        }
    }
    Release();
    return Outcome::TimedOut;
}

// ---- the grid ----

int AutoPlayer::CellOf(Vector3 p) const {
    const int x = static_cast<int>(std::floor((p.x - origin_.x) / CellSize));
    const int z = static_cast<int>(std::floor((p.z - origin_.z) / CellSize));
    if (x < 0 || z < 0 || x >= cols_ || z >= rows_) return -1;
    return z * cols_ + x;
}

Vector3 AutoPlayer::CenterOf(int cell) const {
    return Vector3(origin_.x + (static_cast<float>(cell % cols_) + 0.5f) * CellSize, 0,
                   origin_.z + (static_cast<float>(cell / cols_) + 0.5f) * CellSize);
}

bool AutoPlayer::Passable(int cell) const {
    if (cell < 0 || !walkable_[static_cast<std::size_t>(cell)]) return false;
    const int door = doorOf_[static_cast<std::size_t>(cell)];
    return door < 0 || !doorClosed_[static_cast<std::size_t>(door)];
}

void AutoPlayer::BuildGrid() {
    const engine::NavGraph& graph = engine::NavGraph::Instance();
    gridVersion_ = graph.Version();
    const engine::Bounds bounds = graph.GetBounds();
    origin_ = Vector3(bounds.Min().x, 0, bounds.Min().z);
    cols_ = std::max(1, static_cast<int>(std::ceil(bounds.Size().x / CellSize)));
    rows_ = std::max(1, static_cast<int>(std::ceil(bounds.Size().z / CellSize)));
    const auto cells = static_cast<std::size_t>(cols_ * rows_);
    walkable_.assign(cells, 0);
    for (std::size_t i = 0; i < cells; ++i) {
        const Vector3 center = CenterOf(static_cast<int>(i));
        Vector3 onMesh;
        if (graph.SamplePosition(center, onMesh) && FlatDistance(center, onMesh) < CellSize * 0.75f)
            walkable_[i] = 1;
    }

    const MapUnit* map = scene_.Map.Get();
    const auto mark = [&](std::vector<int>& of, const engine::Bounds& b, float grow, int index) {
        for (float z = b.Min().z - grow; z <= b.Max().z + grow; z += CellSize * 0.5f)
            for (float x = b.Min().x - grow; x <= b.Max().x + grow; x += CellSize * 0.5f)
                if (const int cell = CellOf(Vector3(x, 0, z)); cell >= 0) of[static_cast<std::size_t>(cell)] = index;
    };
    doorOf_.assign(cells, -1);
    doorClosed_.clear();
    doors_.clear();
    elecOf_.assign(cells, -1);
    elecs_.clear();
    if (!map) return;
    doors_.clear();
    for (const auto& handle : map->CurrButtonDoorUnitList)
        if (const ButtonDoorUnit* door = handle.Get(); door && Shown(*door)) doors_.push_back(door);
    if (const FinishDoorUnit* finish = map->CurrFinishDoorUnit.Get()) doors_.push_back(finish);
    for (const BaseDoorUnit* door : doors_) {
        if (const auto b = FootprintOf(door->GetGameObject(), false))
            mark(doorOf_, *b, Clearance * 0.5f, static_cast<int>(doorClosed_.size()));
        doorClosed_.push_back(true);
    }
    // A whole glass pane stops the agent like a closed door (though not the enemies' sight).
    glasses_.clear();
    for (const auto& handle : map->CurrGlassUnitList) {
        const GlassUnit* glass = handle.Get();
        const engine::GameObject* pane = glass ? glass->GoGlass.Get() : nullptr;
        if (!glass || !pane || !Shown(*glass)) continue;
        if (const auto b = FootprintOf(*pane, false))
            mark(doorOf_, *b, Clearance * 0.5f, static_cast<int>(doorClosed_.size()));
        doorClosed_.push_back(true);
        glasses_.push_back(glass);
    }
    for (const auto& handle : map->CurrElecTrapUnitList) {
        const ElecTrapUnit* trap = handle.Get();
        if (!trap || !Shown(*trap)) continue;
        if (const auto b = FootprintOf(trap->GetGameObject(), true))
            mark(elecOf_, *b, Clearance, static_cast<int>(elecs_.size()));
        elecs_.push_back({trap, false, std::nullopt});
    }
}

// ---- hazards ----

void AutoPlayer::AddHazardDisc(Vector3 center, float radius, float cost) {
    for (float z = center.z - radius; z <= center.z + radius; z += CellSize)
        for (float x = center.x - radius; x <= center.x + radius; x += CellSize) {
            const int cell = CellOf(Vector3(x, 0, z));
            if (cell < 0 || FlatDistance(CenterOf(cell), center) > radius) continue;
            float& h = hazard_[static_cast<std::size_t>(cell)];
            h = std::max(h, cost);
        }
}

void AutoPlayer::AddHazardSegment(Vector3 a, Vector3 b, float radius, float cost) {
    a = Flat(a);
    b = Flat(b);
    const Vector3 ab = b - a;
    const float lengthSq = std::max(ab.SqrMagnitude(), 1e-6f);
    const Vector3 low = Vector3::Min(a, b) - Vector3(radius, 0, radius);
    const Vector3 high = Vector3::Max(a, b) + Vector3(radius, 0, radius);
    for (float z = low.z; z <= high.z + CellSize; z += CellSize)
        for (float x = low.x; x <= high.x + CellSize; x += CellSize) {
            const int cell = CellOf(Vector3(x, 0, z));
            if (cell < 0) continue;
            const Vector3 p = CenterOf(cell);
            const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
            if (FlatDistance(p, a + ab * t) > radius) continue;
            float& h = hazard_[static_cast<std::size_t>(cell)];
            h = std::max(h, cost);
        }
}

void AutoPlayer::AddHazardCone(Vector3 eye, Vector3 forward, float cosHalf, float length, float cost) {
    // A fan of rays finds how far the sight reaches past walls in each direction.
    constexpr int Rays = 24;
    const float half = std::acos(std::clamp(cosHalf, -1.0f, 1.0f)) + 0.15f;
    const Vector3 f = Flat(forward).Normalized();
    const float yaw = std::atan2(f.x, f.z);
    float reach[Rays + 1];
    const std::uint32_t mask = GameConst::GetObstacleLayerMask(false);
    for (int i = 0; i <= Rays; ++i) {
        const float a = yaw - half + 2 * half * static_cast<float>(i) / Rays;
        const Vector3 dir(std::sin(a), 0, std::cos(a));
        engine::RaycastHit hit;
        reach[i] = engine::Physics::Raycast(Vector3(eye.x, GameConst::SightEyeHeight, eye.z), dir, hit, length, mask)
                       ? hit.Distance
                       : length;
    }
    const float outer = length + Clearance;
    for (float z = eye.z - outer; z <= eye.z + outer; z += CellSize)
        for (float x = eye.x - outer; x <= eye.x + outer; x += CellSize) {
            const int cell = CellOf(Vector3(x, 0, z));
            if (cell < 0) continue;
            const Vector3 d = Flat(CenterOf(cell) - eye);
            const float distance = d.Magnitude();
            if (distance > outer) continue;
            float offset = std::atan2(d.x, d.z) - yaw;
            while (offset > engine::Mathf::PI) offset -= 2 * engine::Mathf::PI;
            while (offset < -engine::Mathf::PI) offset += 2 * engine::Mathf::PI;
            // Right in front of the eyes even the cone's edge sees the agent's body.
            if (distance > 1.0f && std::abs(offset) > half) continue;
            if (distance <= 1.0f && std::abs(offset) > half + 0.5f) continue;
            const int ray = std::clamp(static_cast<int>(std::lround((offset + half) / (2 * half) * Rays)), 0, Rays);
            if (distance > reach[ray] + Clearance) continue;
            float& h = hazard_[static_cast<std::size_t>(cell)];
            h = std::max(h, cost);
        }
}

void AutoPlayer::MarkHazards() {
    std::fill(hazard_.begin(), hazard_.end(), 0.0f);
    const MapUnit* map = scene_.Map.Get();
    if (!map) return;
    const float now = engine::Time::GetTime();
    const float dt = std::max(now - lastMarkTime_, 1e-4f);
    lastMarkTime_ = now;

    for (std::size_t i = 0; i < doors_.size(); ++i) doorClosed_[i] = IsDoorClosed(*doors_[i]);
    for (std::size_t i = 0; i < glasses_.size(); ++i) doorClosed_[doors_.size() + i] = !glasses_[i]->IsBroken();
    for (ElecWatch& watch : elecs_) {
        const bool flowing = watch.Trap->IsFlowElectric();
        if (watch.Trap->DelayStart >= 0) watch.FlowStart = now + watch.Trap->DelayStart;
        if (flowing && !watch.WasFlowing) watch.FlowStart = now;
        watch.WasFlowing = flowing;
    }

    // Moving watchers: where each is now and, from where it was a frame ago, where it is going.
    watchPositions_.clear();
    std::size_t watcher = 0;
    const auto ahead = [&](Vector3 now3, float seconds) {
        const Vector3 was = watcher < lastWatchPositions_.size() ? lastWatchPositions_[watcher] : now3;
        watchPositions_.push_back(now3);
        ++watcher;
        const Vector3 velocity = Flat(now3 - was) / dt;
        return velocity.Magnitude() > 20.0f ? now3 : now3 + velocity * seconds;
    };

    // A beam spans its corridor, so it cannot be walked round, and it hurts the agent at every tick while
    // it stays on it: it is crossed only head-on while it slides fast towards the
    // agent's side, so that it sweeps over the agent at once. At other times the band it slides over is
    // kept out of; an agent inside the band is free to leave it, away from the beam.
    const PlayerUnit* agent = map->CurrPlayer.Get();
    const Vector3 agentAt = agent ? Flat(agent->GetTransform().Position()) : Vector3::Zero();
    for (const auto& handle : map->CurrLaserTrapUnitList) {
        const LaserTrapUnit* trap = handle.Get();
        if (!trap || !Shown(*trap)) continue;
        const VelmoraTweenPosition* slide = trap->DctPos.Get();
        std::vector<LaserTrapBeam*> beams;
        trap->GetGameObject().GetComponentsInChildren(beams);
        const Vector3 from = slide ? Flat(slide->StartPosition) : Vector3::Zero();
        const Vector3 axis = slide ? Flat(slide->EndPosition) - from : Vector3::Zero();
        const float span = axis.Magnitude();
        const Vector3 emitter = slide ? Flat(slide->GetTransform().Position()) : Vector3::Zero();
        const Vector3 moved = Flat(ahead(emitter, 0.4f) - emitter);
        const float beamAt = span > 0 ? Vector3::Dot(emitter - from, axis) / (span * span) : 0.0f;
        const float agentSide = span > 0 ? Vector3::Dot(agentAt - from, axis) / (span * span) : 0.0f;
        const float heading = Vector3::Dot(moved, axis);
        const bool inside = agentSide >= 0.0f && agentSide <= 1.0f;
        const bool open = !inside && beamAt > 0.2f && beamAt < 0.8f && (agentSide < 0 ? heading < 0 : heading > 0);
        for (const LaserTrapBeam* beam : beams) {
            const engine::LineRenderer* line = beam->LineRender.Get();
            if (!beam->IsDamageBeam || !line || line->PositionCount() < 2) continue;
            const Vector3 a = Flat(line->GetPosition(0));
            const Vector3 b = Flat(line->GetPosition(1));
            if (open) continue;
            if (!inside && span > 0)
                for (int i = 0; i <= 8; ++i) {
                    const Vector3 shift = from + axis * (static_cast<float>(i) / 8) - emitter;
                    AddHazardSegment(a + shift, b + shift, Clearance, BeamCost);
                }
            AddHazardSegment(a, b, Clearance, BeamCost);
            AddHazardSegment(a + moved, b + moved, Clearance, BeamCost);
        }
    }
    const auto addCircle = [&](const BaseCamUnit& cam, float cost) {
        const engine::Transform* marker = cam.TransTargetPoint.Get();
        if (!marker || !marker->GetGameObject().ActiveInHierarchy()) return;
        const float radius = marker->LocalScale().x * 0.5f + Clearance;
        const Vector3 center = marker->Position();
        AddHazardDisc(center, radius, cost);
        AddHazardDisc(ahead(center, 0.5f), radius, cost);
    };
    for (const auto& handle : map->CurrSecureCamUnitList)
        if (const SecureCamUnit* cam = handle.Get(); cam && Shown(*cam)) addCircle(*cam, SightCost);
    for (const auto& handle : map->CurrTurretUnitUnitList)
        if (const TurretUnit* turret = handle.Get(); turret && Shown(*turret)) addCircle(*turret, BurnCost);
    lastWatchPositions_ = watchPositions_;

    const auto yawed = [](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return Vector3(std::sin(r), 0, std::cos(r));
    };
    const auto sweep = [&](Vector3 eye, float cosHalf, float length, float yaw, float angle) {
        for (int i = 0; i <= 4; ++i)
            AddHazardCone(eye, yawed(yaw - angle / 2 + angle * static_cast<float>(i) / 4), cosHalf, length, TurnCost);
    };
    const auto addSight = [&](const BaseEnemyUnit& unit) {
        if (unit.IsDied() || !Shown(unit)) return;
        const engine::Transform& t = unit.GetTransform();
        const Vector3 eye = t.Position();
        AddHazardCone(eye, t.Forward(), SightCos(unit), SightLength(unit), SightCost);
        if (const auto* enemy = dynamic_cast<const EnemyUnit*>(&unit); enemy && enemy->CurrEnemyData && enemy->TableData) {
            const EnemyData& placed = *enemy->CurrEnemyData;
            if (unit.GetCurrState() == EnemyState::Patrol) {
                // Near an end of its route the patrol turns round: all about it may be seen.
                if (FlatDistance(eye, placed.EnemyPatrolStartPos) < 1.0f || FlatDistance(eye, placed.EnemyPatrolDestPos) < 1.0f) {
                    const Vector3 f = Flat(t.Forward()).Normalized();
                    sweep(eye, SightCos(unit), SightLength(unit), std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg, 360.0f);
                }
            } else if (unit.GetCurrState() == EnemyState::LookAround) {
                sweep(eye, SightCos(unit), SightLength(unit), placed.EnemyStartEuler.y, enemy->TableData->INP_PATROL_ANGLE);
            }
        }
        if (const auto* boss = dynamic_cast<const BossUnit*>(&unit); boss && boss->CurrBossData && boss->TableData &&
                                                                       unit.GetCurrState() == EnemyState::LookAround) {
            const auto& eulers = boss->CurrBossData->BossEulerList;
            if (!eulers.empty()) {
                const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(boss->BossOrder, 0)), eulers.size() - 1);
                sweep(eye, SightCos(unit), SightLength(unit), eulers[at].y, boss->TableData->INP_PATROL_ANGLE);
            }
        }
    };
    for (const auto& handle : map->CurrEnemyUnitList)
        if (const EnemyUnit* enemy = handle.Get()) addSight(*enemy);
    if (const BossUnit* boss = map->CurrBoss.Get()) addSight(*boss);
}

bool AutoPlayer::ElecFlowsAt(int trapIndex, float time) const {
    const ElecWatch& watch = elecs_[static_cast<std::size_t>(trapIndex)];
    if (!watch.FlowStart) return watch.Trap->IsFlowElectric();
    constexpr float Margin = 0.4f;
    constexpr float Period = GameConst::ElecTrapOnTime + GameConst::ElecTrapOffTime;
    const float since = time - *watch.FlowStart;
    if (since < 0) return since > -Margin;
    const float phase = std::fmod(since, Period);
    return phase < GameConst::ElecTrapOnTime + Margin || phase > Period - Margin;
}

// ---- routes ----

void AutoPlayer::FloodFrom(Vector3 at) {
    const auto cells = static_cast<std::size_t>(cols_ * rows_);
    cost_.assign(cells, Infinite);
    parent_.assign(cells, -1);
    walked_.assign(cells, Infinite);
    std::vector<float>& walked = walked_;
    int start = CellOf(at);
    if (!Passable(start)) {
        // Beside a wall the agent's centre may sit just off the mesh: start from the nearest open cell.
        float best = Infinite;
        for (int dz = -3; dz <= 3; ++dz)
            for (int dx = -3; dx <= 3; ++dx) {
                const int cell = CellOf(at + Vector3(static_cast<float>(dx) * CellSize, 0, static_cast<float>(dz) * CellSize));
                if (!Passable(cell)) continue;
                const float d = FlatDistance(CenterOf(cell), at);
                if (d < best) best = d, start = cell;
            }
        if (best == Infinite) return;
    }
    const MapUnit* map = scene_.Map.Get();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    const float speed = std::max(agent ? agent->PlayerMoveSpeed() : 0.0f, 1.0f);
    const float now = engine::Time::GetTime();

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost_[static_cast<std::size_t>(start)] = 0;
    walked[static_cast<std::size_t>(start)] = 0;
    open.push({0.0f, start});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        if (cost > cost_[static_cast<std::size_t>(cell)]) continue;
        const int cx = cell % cols_;
        const int cz = cell / cols_;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dz) continue;
                const int nx = cx + dx;
                const int nz = cz + dz;
                if (nx < 0 || nz < 0 || nx >= cols_ || nz >= rows_) continue;
                const int next = nz * cols_ + nx;
                if (!Passable(next)) continue;
                // No cutting of corners past a wall.
                if (dx && dz && (!Passable(cz * cols_ + nx) || !Passable(nz * cols_ + cx))) continue;
                const float step = (dx && dz ? 1.41421356f : 1.0f) * CellSize;
                const auto n = static_cast<std::size_t>(next);
                const float distance = walked[static_cast<std::size_t>(cell)] + step;
                float weight = 1.0f + hazard_[n];
                if (const int trap = elecOf_[n]; trap >= 0 && ElecFlowsAt(trap, now + distance / speed))
                    weight = std::max(weight, 1.0f + BurnCost);
                const float total = cost + step * weight;
                if (total >= cost_[n]) continue;
                cost_[n] = total;
                walked[n] = distance;
                parent_[n] = cell;
                open.push({total, next});
            }
    }
}

int AutoPlayer::BestCellNear(const Goal& goal) const {
    int best = -1;
    float bestCost = Infinite;
    const float radius = std::max(goal.Radius, CellSize);
    for (float z = goal.Point.z - radius; z <= goal.Point.z + radius + 1e-3f; z += CellSize)
        for (float x = goal.Point.x - radius; x <= goal.Point.x + radius + 1e-3f; x += CellSize) {
            const int cell = CellOf(Vector3(x, 0, z));
            if (cell < 0 || FlatDistance(CenterOf(cell), goal.Point) > radius) continue;
            const float c = cost_[static_cast<std::size_t>(cell)];
            if (c < bestCost) bestCost = c, best = cell;
        }
    return best;
}

// ---- choosing ----

std::optional<AutoPlayer::Goal> AutoPlayer::ChooseGoal() {
    const MapUnit* map = scene_.Map.Get();
    const GameMainManager* main = scene_.Main.Get();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!map || !main || !agent || !main->IsGamePlaying || engine::NavGraph::Instance().IsEmpty()) {
        goal_ = "waiting for the floor";
        return std::nullopt;
    }
    if (walkable_.empty() || gridVersion_ != engine::NavGraph::Instance().Version()) BuildGrid();
    // The floor is read and the routes are planned every few frames; in between the agent keeps to them.
    if (hazard_.size() != walkable_.size() || frames_ % PlanEvery == 0) {
        hazard_.resize(walkable_.size());
        MarkHazards();
        FloodFrom(agent->GetTransform().Position());
    }
    const auto reachable = [&](const Goal& g) {
        const int cell = BestCellNear(g);
        return cell >= 0 && cost_[static_cast<std::size_t>(cell)] < Infinite;
    };
    const auto costTo = [&](const Goal& g) {
        const int cell = BestCellNear(g);
        return cell >= 0 ? cost_[static_cast<std::size_t>(cell)] : Infinite;
    };
    // A goal behind a closed door: the cheapest button still to push instead.
    const auto throughDoors = [&](Goal g) -> Goal {
        if (reachable(g)) return g;
        std::optional<Goal> best;
        float bestCost = Infinite;
        for (const auto& handle : map->CurrDoorButtonUnitList) {
            const DoorButtonUnit* button = handle.Get();
            if (!button || !Shown(*button) || button->IsPushed() || button->DoorType == DoorType::None) continue;
            const Goal push{button->GetTransform().Position(), 0.4f, true};
            if (const float c = costTo(push); c < bestCost) bestCost = c, best = push;
        }
        if (best) goal_ += " (by a door button)";
        return best.value_or(g);
    };

    if (!main->IsReadyPlaying) {
        goal_ = "the green button";
        for (const auto& handle : map->CurrDoorButtonUnitList)
            if (const DoorButtonUnit* b = handle.Get();
                b && Shown(*b) && b->DoorType == DoorType::Green && !b->IsPushed()) {
                const Vector3 button = b->GetTransform().Position();
                if (lobbyFrames_ <= 0) return Goal{button, 0.4f, true};
                goal_ = "a look over the floor from the lobby";
                if (FlatDistance(agent->GetTransform().Position(), button) < LobbyStandDistance + 0.3f)
                    --lobbyFrames_;
                return Goal{button, LobbyStandDistance, false};
            }
        return std::nullopt;
    }

    // Standing still while the agent has a target lets it strike.
    if (agent->CurrTarget) {
        goal_ = "attacking";
        return std::nullopt;
    }
    // Standing within reach a while without taking a shot: a wall is in the way, so nearer.
    if (!touching_ && !agent->CurrTarget && agent->AttackTimer >= agent->AttackDelay()) {
        if (++standFrames_ > StandBeforeNearer) {
            reachScale_ = std::max(MinReachScale, reachScale_ * 0.7f);
            standFrames_ = 0;
        }
    } else {
        standFrames_ = 0;
    }
    const float reach = agent->AttackDist() * 0.7f * reachScale_;
    // An enemy that has found the agent, or was hit and knocked back, is finished off before anything
    // else: turning away from it only takes more shots.
    fighting_ = false;
    {
        const EnemyUnit* foe = nullptr;
        float foeDistance = FightDistance;
        for (const auto& handle : map->CurrEnemyUnitList) {
            const EnemyUnit* enemy = handle.Get();
            if (!enemy || enemy->IsDied() || !Shown(*enemy)) continue;
            const EnemyState state = enemy->GetCurrState();
            if (state != EnemyState::Hit && state != EnemyState::Attack && state != EnemyState::Chase) continue;
            // Only one the agent can walk up to: a shot through glass is answered by leaving its sight.
            const int cell = BestCellNear(Goal{enemy->GetTransform().Position(), reach, false});
            if (cell < 0) continue;
            if (const float d = walked_[static_cast<std::size_t>(cell)]; d < foeDistance) foeDistance = d, foe = enemy;
        }
        if (foe) {
            fighting_ = true;
            goal_ = "fighting an enemy";
            return Goal{foe->GetTransform().Position(), reach, false};
        }
    }
    if (const BossUnit* boss = map->CurrBoss.Get(); boss && !boss->IsDied() && Shown(*boss)) {
        goal_ = "the boss";
        return throughDoors(Goal{boss->GetTransform().Position(), reach, false});
    }

    // The enemy with the cheapest way to it, kept a while once chosen.
    const EnemyUnit* chosen = nullptr;
    float chosenCost = Infinite;
    for (const auto& handle : map->CurrEnemyUnitList) {
        const EnemyUnit* enemy = handle.Get();
        if (!enemy || enemy->IsDied() || !Shown(*enemy)) continue;
        if (enemy == target_ && targetFrames_ < KeepTargetFrames) {
            chosen = enemy;
            break;
        }
        if (const float c = costTo(Goal{enemy->GetTransform().Position(), reach, false}); c < chosenCost || !chosen)
            chosenCost = c, chosen = enemy;
    }
    if (chosen) {
        if (chosen != target_) targetFrames_ = 0, reachScale_ = 1.0f;
        target_ = chosen;
        ++targetFrames_;
        goal_ = "an enemy";
        return throughDoors(Goal{chosen->GetTransform().Position(), reach, false});
    }
    if (const FinishDoorUnit* finish = map->CurrFinishDoorUnit.Get()) {
        goal_ = "the finish door";
        // Through the opened door into the portal behind it.
        const auto* portal = finish->GetGameObject().GetComponentInChildren<FinishDoorPortalTrigger>();
        return throughDoors(Goal{(portal ? portal->GetTransform() : finish->GetTransform()).Position(), 0.4f, true});
    }
    goal_ = "nothing left to do";
    return std::nullopt;
}

// ---- steering ----

void AutoPlayer::Steer(const std::optional<Goal>& goal) {
    const MapUnit* map = scene_.Map.Get();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!goal || !agent) {
        Release();
        return;
    }
    const Vector3 at = agent->GetTransform().Position();
    where_ = fmt::format("agent at ({:.1f}, {:.1f}) with {:.0f} hp, goal at ({:.1f}, {:.1f})", at.x, at.z,
                         agent->CurrHp, goal->Point.x, goal->Point.z);

    // Unstuck: when the agent has hardly moved for a second while walking, walk sideways a while.
    if (++sinceCheck_ >= 60) {
        if (FlatDistance(at, lastCheck_) < 0.3f && touching_) {
            unstickFrames_ = 20;
            const Vector3 toward = Flat(goal->Point - at).Normalized();
            unstickDir_ = (frames_ / 60) % 2 ? Vector3(toward.z, 0, -toward.x) : Vector3(-toward.z, 0, toward.x);
        }
        lastCheck_ = at;
        sinceCheck_ = 0;
    }
    if (unstickFrames_ > 0) {
        --unstickFrames_;
        Push(unstickDir_);
        return;
    }

    const int end = BestCellNear(*goal);
    if (end < 0 || cost_[static_cast<std::size_t>(end)] == Infinite) {
        // No route on the grid: the navigation graph's own path.
        const engine::NavPath path = engine::NavGraph::Instance().FindPath(at, goal->Point);
        Vector3 corner = goal->Point;
        for (const Vector3& c : path.Corners)
            if (FlatDistance(at, c) > 0.35f) {
                corner = c;
                break;
            }
        Push(Flat(corner - at));
        return;
    }
    std::vector<int> route;
    for (int cell = end; cell >= 0; cell = parent_[static_cast<std::size_t>(cell)]) route.push_back(cell);
    std::reverse(route.begin(), route.end());

    // At the end of the route: onto the point itself, or stand within reach.
    if (route.size() <= 1) {
        if (goal->Touch && FlatDistance(at, goal->Point) > 0.05f) Push(Flat(goal->Point - at));
        else Release();
        waitFrames_ = 0;
        return;
    }

    // A hazard just ahead while the agent stands safe: wait for it to pass, for a while.
    const auto stepCost = [&](std::size_t i) {
        return cost_[static_cast<std::size_t>(route[i])] - cost_[static_cast<std::size_t>(route[i - 1])];
    };
    // A step through sight, a circle, a beam or a live patch; a foreseen turn of sight is only avoided.
    const auto hazardous = [&](std::size_t i) {
        const float length = FlatDistance(CenterOf(route[i]), CenterOf(route[i - 1]));
        return stepCost(i) > length * (2.0f + TurnCost);
    };
    const bool safeHere = route.size() > 1 && !hazardous(1) && hazard_[static_cast<std::size_t>(route[0])] < SightCost;
    bool hazardAhead = false;
    bool beamAhead = false;
    for (std::size_t i = 1; i < route.size(); ++i) {
        if (FlatDistance(at, CenterOf(route[i])) > WaitDistance) break;
        if (hazardous(i)) hazardAhead = true;
        if (hazard_[static_cast<std::size_t>(route[i])] >= BeamCost) beamAhead = true;
    }
    if (pushOnFrames_ > 0) {
        --pushOnFrames_;
    } else if (safeHere && hazardAhead && (!fighting_ || beamAhead)) {
        if (++waitFrames_ < MaxWaitFrames) {
            goal_ += " (waiting)";
            Release();
            return;
        }
        pushOnFrames_ = GoThroughFrames;
    }
    if (!hazardAhead) waitFrames_ = 0;

    // The farthest point of the route within a short look ahead that a straight walk reaches without
    // leaving the route's open cells.
    std::size_t aim = 1;
    for (std::size_t i = 1; i < route.size() && i <= 8; ++i) {
        const Vector3 to = CenterOf(route[i]);
        bool clear = true;
        const float length = FlatDistance(at, to);
        for (float s = 0; s < length && clear; s += CellSize * 0.5f) {
            const int cell = CellOf(at + Flat(to - at) * (s / length));
            clear = Passable(cell) && hazard_[static_cast<std::size_t>(cell)] <=
                                          hazard_[static_cast<std::size_t>(route[i])];
        }
        if (!clear) break;
        aim = i;
    }
    Push(Flat(CenterOf(route[aim]) - at));
}

void AutoPlayer::Push(Vector3 direction) {
    direction = Flat(direction);
    if (direction.SqrMagnitude() < 1e-6f) {
        Release();
        return;
    }
    direction = direction.Normalized();
    if (!touching_) {
        engine::Input::InjectTouch(FingerId, engine::TouchPhase::Began, anchor_);
        touching_ = true;
        return; // the stick appears under the finger this frame; the drag follows
    }
    engine::Input::InjectTouch(FingerId, engine::TouchPhase::Moved,
                               anchor_ + Vector2(direction.x, direction.z) * DragPixels);
}

void AutoPlayer::Release() {
    if (!touching_) return;
    engine::Input::InjectTouch(FingerId, engine::TouchPhase::Ended, anchor_);
    touching_ = false;
}
