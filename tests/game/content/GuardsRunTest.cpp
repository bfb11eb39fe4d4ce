// The game scene, headless and drawn, on a small test floor with one guard: the guard walks its route, the
// agent walks on the screen's stick into its cone, the guard turns on it and shoots, then chases it when
// it steps out of sight; frames show the cone white while the guard patrols and red while it attacks.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// A 12 x 20 room; the guard walks from (-3, 0, 3) to (3, 0, 3) facing +x and back.
FloorConfigData GuardFloor() {
    FloorConfigData f;
    f.PlayerGenPoint = {5, 0, -6};
    f.GroundDataList.emplace_back(1, Vector3(0, 0, 0), Vector3(90, 0, 0), Vector3(12, 20, 1));
    EnemyData guard;
    guard.EnemyIdx = 1;
    guard.IsPartrolEnemy = true;
    guard.EnemyStartEuler = {0, 90, 0};
    guard.EnemyPatrolStartPos = {-3, 0, 3};
    guard.EnemyPatrolDestPos = {3, 0, 3};
    guard.IsTurnClockwiseOnDest = true;
    f.EnemyDataList.push_back(guard);
    return f;
}

class GuardsRunTest : public FloorRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLobby());
        layout = GuardFloor();
        ASSERT_NO_FATAL_FAILURE(LayOut());
        ASSERT_EQ(map->CurrEnemyUnitList.size(), 1u);
        guard = map->CurrEnemyUnitList.front().Get();
        GameMainManager& main = *scene.Main.Get();
        main.IsGamePlaying = true;
        main.IsReadyPlaying = true;
    }
    bool Near(Vector3 target, float within) const {
        Vector3 d = target - agent->GetTransform().Position();
        d.y = 0;
        return d.Magnitude() < within;
    }
    // The colour drawn 2 units in front of the guard, in the middle of its cone.
    Color32 ConeColour(const engine::FrameImage& frame) const {
        const engine::Camera& view = *scene.MainCamera.Get();
        const engine::Transform& t = guard->GetTransform();
        const Vector3 s = view.WorldToScreenPoint(t.Position() + t.Forward() * 2.0f + Vector3(0, 0.02f, 0));
        const int x = static_cast<int>(std::floor(s.x)), y = 1280 - 1 - static_cast<int>(std::floor(s.y));
        EXPECT_TRUE(x >= 0 && x < 720 && y >= 0 && y < 1280) << x << ", " << y;
        return frame.At(std::clamp(x, 0, 719), std::clamp(y, 0, 1279));
    }
    static void Save(const engine::FrameImage& frame, const std::string& name) {
        const char* dir = std::getenv("STEALTH_SCREENSHOT_DIR");
        frame.WritePng(
            (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name)
                .string());
    }

    EnemyUnit* guard = nullptr;
};

TEST_F(GuardsRunTest, AGuardPatrolsSeesTheAgentWalkInShootsAndChases) {
    // The guard walks its route while the agent stands out of reach.
    const Vector3 start = guard->GetTransform().Position();
    Frames(60);
    EXPECT_EQ(guard->GetCurrState(), EnemyState::Patrol);
    ASSERT_TRUE(guard->ExclamationIcon);
    EXPECT_FALSE(guard->ExclamationIcon->ActiveInHierarchy());
    EXPECT_GT(Vector3::Distance(guard->GetTransform().Position(), start), 0.5f);
    const Color32 white = ConeColour(platform->Capture());

    // The agent walks up beside the route's far end, into the guard's way.
    const float before = agent->CurrHp;
    const Vector3 post{5, 0, 3};
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, StickCentre);
    Frames(1);
    for (int i = 0; i < 300 && !Near(post, 0.4f) && guard->GetCurrState() != EnemyState::Attack; ++i)
        SteerTowards(post);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, StickCentre);
    bool attacked = guard->GetCurrState() == EnemyState::Attack;
    for (int i = 0; i < 600 && !attacked; ++i) {
        Frames(1);
        attacked = guard->GetCurrState() == EnemyState::Attack;
    }
    ASSERT_TRUE(attacked) << "the guard never noticed the agent";
    ASSERT_TRUE(guard->ExclamationIcon);
    EXPECT_TRUE(guard->ExclamationIcon->ActiveInHierarchy())
        << "the alert icon shows over the attacking guard";
    EXPECT_FALSE(guard->QuestionIcon->ActiveInHierarchy());
    Frames(3);
    const engine::FrameImage frame = platform->Capture();
    Save(frame, "guards_run.png");
    const Color32 red = ConeColour(frame);
    EXPECT_GT(red.r, red.g + 50) << "the attacking guard's cone is red";
    EXPECT_LT(std::abs(white.r - white.g), 25) << "the patrolling guard's cone is white";
    for (int i = 0; i < 120 && agent->CurrHp >= before; ++i)
        Frames(1);
    EXPECT_LT(agent->CurrHp, before) << "the guard's shots hit the agent";

    // The agent runs off, out of the guard's sight: the guard chases where it last saw it.
    const Vector3 away{5, 0, -8};
    bool chased = false;
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, StickCentre);
    Frames(1);
    for (int i = 0; i < 300 && !chased && !agent->IsDied(); ++i) {
        SteerTowards(away);
        chased = guard->GetCurrState() == EnemyState::Chase;
    }
    EXPECT_TRUE(chased);
}

} // namespace
