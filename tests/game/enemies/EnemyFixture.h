// A floor-less scene for the enemies: small designer tables in a save folder of their own, the main
// flow's flags, the floor with an agent body, the pools with the game's bundle, and enemies made from
// the game's own templates.
#pragma once

#include "../TestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/content/GameLayers.h"
#include "game/content/UnitTemplates.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/PathAgent.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace enemy_test {

using engine::GameObject;
using engine::Vector3;

// Enemy 1: vision 60 degrees and 8 long, 0.25 s per unit walking, sweep 90, reward 5, ATK 2.
// Enemy 2: the same with sweep 0 and reward 1. Enemy 3: reward 4 and a 1 s turn after a hit.
// Ally 1 blacks out within 5 units.
inline const game_test::TableSet EnemyTables = {
    {"Tarnwick.TableEnemy", R"({
  "1": {"ENEMY_INDEX": 1, "KILL_REWARD": 5, "INP_PATROL_ANGLE": 90, "VISION_ANGLE": 60, "VISION_LENGTH": 8,
        "WALK_SPEED": 0.25, "RUN_SPEED": 4, "ATK": 2, "ROTATE_MAX_TIME": 1},
  "2": {"ENEMY_INDEX": 2, "KILL_REWARD": 1, "INP_PATROL_ANGLE": 0, "VISION_ANGLE": 60, "VISION_LENGTH": 8,
        "WALK_SPEED": 0.25, "RUN_SPEED": 4, "ATK": 2, "ROTATE_MAX_TIME": 1},
  "3": {"ENEMY_INDEX": 3, "KILL_REWARD": 4, "INP_PATROL_ANGLE": 90, "VISION_ANGLE": 60, "VISION_LENGTH": 8,
        "WALK_SPEED": 0.25, "RUN_SPEED": 4, "ATK": 2, "ROTATE_MAX_TIME": 1}})"},
    {"Tarnwick.TableAlly",
     R"({"1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "HP": 20, "DEF": 1, "SKILL_TYPE": 2, "SKILL_VALUE": 5}})"},
    {"Tarnwick.TableWeapon", game_test::WeaponReachRows},
    {"Tarnwick.TableBuff", R"({"1": {"BUFF_INDEX": 1, "BUFF_TYPE": 5, "BUFF_VALUE_MIN": 1}})"},
    {"Tarnwick.TableConfig",
     R"({"1": {"CONFIG_INDEX": 1, "PLAYER_BASE_MOVE_SPEED": 5, "LOOK_AROUND_SPEED": 0.05,
               "BUZZER_ALERT_DURATION": 10, "ENEMY_KNOCK_BACK_DISTANCE": 3.5}})"}};

class EnemyTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        scene.BindData(EnemyTables);
        GameLayers::Register();
        data = scene.AddData(1);
        main = scene.AddMain();
        map = scene.AddMap();
        pools = scene.AddPools(true);
        engine.Step();
        // The flow's start sequence builds an empty floor over several frames; it is built at once here
        // instead (which ends that build), and each test places its own agent.
        map->SyncInit(nullptr, nullptr);
        if (PlayerUnit* agent = map->CurrPlayer.Get()) engine::DestroyImmediate(&agent->GetGameObject());
        map->CurrPlayer.Reset();
        scene.Play();
    }

    // The agent's body: a capsule tagged and layered as the agent, with its spine point; not set up.
    PlayerUnit* MakeAgent(Vector3 at) {
        return scene.AddAgent(at, {game_test::AgentBody::Shape::Capsule, true, 1.1f});
    }

    // A patrol record from start to dest, facing yaw.
    static EnemyData Record(Vector3 start, Vector3 dest, float yaw, bool patrol = true, bool cwStart = false,
                            bool cwDest = false, ShieldLevelType shield = ShieldLevelType::None) {
        EnemyData r;
        r.IsPartrolEnemy = patrol;
        r.EnemyPatrolStartPos = start;
        r.EnemyPatrolDestPos = dest;
        r.EnemyStartEuler = {0, yaw, 0};
        r.IsTurnClockwiseOnStart = cwStart;
        r.IsTurnClockwiseOnDest = cwDest;
        r.EnemyShieldLevel = shield;
        return r;
    }

    // An enemy of the kind from the game's template, set up with the record and listed on the floor.
    EnemyUnit* MakeEnemy(const EnemyData& record, int kind = 1) {
        GameObject* go = UnitTemplates::Enemy(kind).Instantiate();
        EnemyUnit* enemy = go->GetComponent<EnemyUnit>();
        enemy->Init(&record);
        map->CurrEnemyUnitList.emplace_back(enemy);
        return enemy;
    }
    // A guard at the origin looking along +z, standing at its post.
    EnemyUnit* MakeGuard(float yaw = 0, int kind = 1) {
        return MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, yaw, false), kind);
    }

    static GameObject* MakeBox(int layer, const char* tag, Vector3 center, Vector3 size) {
        GameObject* go = GameObject::Create(tag);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->GetTransform().SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    void Seconds(float s) { engine.RunFrames(static_cast<int>(std::lround(s / Dt))); }
    static float Yaw(const EnemyUnit& e) { return e.GetTransform().EulerAngles().y; }
    static std::string AnimState(const EnemyUnit& e) {
        const engine::Animator* anim = e.AnimUnit.Get();
        if (!anim) return {};
        const engine::AnimatorStateInfo next = anim->GetNextAnimatorStateInfo(0);
        return next.Valid() ? next.Name : anim->GetCurrentAnimatorStateInfo(0).Name;
    }
    // Signed smallest difference b - a in degrees.
    static float DeltaYaw(float a, float b) {
        float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
        return d;
    }

    engine::Engine engine;
    game_test::TestScene scene;
    GameDataManager* data = nullptr;
    GameMainManager* main = nullptr;
    MapUnit* map = nullptr;
    ResourceManager* pools = nullptr;
};

} // namespace enemy_test
