#include "AutoPlayer.h"

#include "engine/input/Input.h"
#include "engine/nav/NavGraph.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/FinishDoorPortalTrigger.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

#include <fmt/format.h>

#include <limits>

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int FingerId = 7;
// How far the finger is dragged from where it pressed: past the stick's full deflection.
constexpr float DragPixels = 160.0f;
constexpr float CornerReached = 0.35f;

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }

float FlatDistance(Vector3 a, Vector3 b) { return Flat(b - a).Magnitude(); }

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

std::optional<Vector3> AutoPlayer::ChooseGoal() {
    const MapUnit* map = scene_.Map.Get();
    const GameMainManager* main = scene_.Main.Get();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!map || !main || !agent || !main->IsGamePlaying) {
        goal_ = "waiting for the floor";
        return std::nullopt;
    }
    const Vector3 at = agent->GetTransform().Position();
    const auto nearest = [&](auto&& list, auto&& wanted) -> const engine::Component* {
        const engine::Component* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& handle : list) {
            const auto* unit = handle.Get();
            if (!unit || !unit->GetGameObject().ActiveInHierarchy() || !wanted(*unit)) continue;
            const float d = FlatDistance(at, unit->GetTransform().Position());
            if (d < bestDistance) bestDistance = d, best = unit;
        }
        return best;
    };

    if (!main->IsReadyPlaying) {
        goal_ = "the green button";
        const auto* green = nearest(map->CurrDoorButtonUnitList, [](const DoorButtonUnit& b) {
            return b.DoorType == DoorType::Green && !b.IsPushed();
        });
        return green ? std::optional(green->GetTransform().Position()) : std::nullopt;
    }
    if (const auto* button = nearest(map->CurrDoorButtonUnitList, [](const DoorButtonUnit& b) {
            return b.DoorType != DoorType::None && !b.IsPushed();
        })) {
        goal_ = "a door button";
        return button->GetTransform().Position();
    }

    // Standing still while the agent has a target lets it shoot.
    if (agent->CurrTarget) {
        goal_ = "shooting";
        return std::nullopt;
    }
    const float reach = agent->AttackDist() * 0.7f;
    const auto standing = [](const BaseEnemyUnit& e) { return !e.IsDied(); };
    if (const auto* enemy = nearest(map->CurrEnemyUnitList, standing)) {
        goal_ = "an enemy";
        if (FlatDistance(at, enemy->GetTransform().Position()) > reach || sinceCheck_ > 90)
            return enemy->GetTransform().Position();
        return std::nullopt;
    }
    if (const BossUnit* boss = map->CurrBoss.Get(); boss && !boss->IsDied()) {
        goal_ = "the boss";
        if (FlatDistance(at, boss->GetTransform().Position()) > reach) return boss->GetTransform().Position();
        return std::nullopt;
    }
    if (const FinishDoorUnit* finish = map->CurrFinishDoorUnit.Get()) {
        goal_ = "the finish door";
        // Through the opened door into the portal behind it.
        const auto* portal = finish->GetGameObject().GetComponentInChildren<FinishDoorPortalTrigger>();
        return (portal ? portal->GetTransform() : finish->GetTransform()).Position();
    }
    goal_ = "nothing left to do";
    return std::nullopt;
}

void AutoPlayer::Steer(std::optional<Vector3> goal) {
    const MapUnit* map = scene_.Map.Get();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!goal || !agent) {
        Release();
        return;
    }
    const Vector3 at = agent->GetTransform().Position();
    where_ = fmt::format("agent at ({:.1f}, {:.1f}), goal at ({:.1f}, {:.1f})", at.x, at.z, goal->x, goal->z);

    // Unstuck: when the agent has hardly moved for a second while walking, walk sideways a while.
    if (++sinceCheck_ >= 60) {
        if (FlatDistance(at, lastCheck_) < 0.3f && touching_) {
            unstickFrames_ = 30;
            const Vector3 toward = Flat(*goal - at).Normalized();
            unstickDir_ = (frames_ / 60) % 2 ? Vector3(toward.z, 0, -toward.x) : Vector3(-toward.z, 0, toward.x);
        }
        lastCheck_ = at;
        sinceCheck_ = 0;
    }

    Vector3 direction;
    if (unstickFrames_ > 0) {
        --unstickFrames_;
        direction = unstickDir_;
    } else {
        Vector3 corner = *goal;
        const engine::NavPath path = engine::NavGraph::Instance().FindPath(at, *goal);
        for (const Vector3& c : path.Corners)
            if (FlatDistance(at, c) > CornerReached) {
                corner = c;
                break;
            }
        direction = Flat(corner - at).Normalized();
    }
    if (direction.SqrMagnitude() == 0.0f) {
        Release();
        return;
    }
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
