// A small floor for the watchers and traps: the game's layers, designer tables with their tuning row
// and one ally, the floor, the game flow playing, the synthesised sounds, the pools with the real
// content, a ground slab and an agent that the tests move about.
#pragma once

#include "../TestScene.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/GameLayers.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace watch_test {

using engine::GameObject;
using engine::Vector3;

// Ally 1's BlackOut range is 3. Turret hits 2 every second, the laser 3 every second, the electric
// floor 4 every second, the alarm lasts 8 s.
inline const game_test::TableSet WatchTables = {
    {"Tarnwick.TableAlly",
     R"({"1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 2, "SKILL_VALUE": 3}})"},
    {"Tarnwick.TableWeapon", game_test::WeaponReachRows},
    {"Tarnwick.TableConfig",
     R"({"1": {"CONFIG_INDEX": 1, "TURRET_ATK": 2, "TURRET_TICK": 1, "LASERTRAP_ATK": 3,
               "LASERTRAP_TICK": 1, "ELECTRAP_ATK": 4, "ELECTRAP_TICK": 1, "BUZZER_ALERT_DURATION": 8}})"}};

class WatchTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    static constexpr Vector3 Away{0, 0, -40};

    void SetUp() override {
        scene.BindData(WatchTables);
        GameLayers::Register();
        data = scene.AddData(1);
        main = scene.AddMain();
        sound = scene.AddSynthesisedSounds();
        pools = scene.AddPools(true);
        game_test::TestScene::AddGround();
        // The game flow's start finds no floor yet, so it builds none and the floor stays the test's.
        engine.Step();
        map = scene.AddMap();
        MakeAgent();
        engine.Step();
        scene.Play();
    }

    // Tagged and layered as the agent's template makes it, with its mover as the only collider.
    void MakeAgent() {
        agent = scene.AddAgent(Away, {game_test::AgentBody::Shape::Mover, true, -1.0f, 100});
        agent->CurrDef = 1;
    }

    void MoveAgent(Vector3 to) { agent->GetTransform().SetPosition(to); }
    void Step(int frames = 1) { engine.RunFrames(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
    float Lost() const { return agent->MaxHp - agent->CurrHp; }
    bool Playing(SoundType id) const { return sound->IsPlaying(id); }

    engine::Engine engine;
    game_test::TestScene scene;
    GameDataManager* data = nullptr;
    GameMainManager* main = nullptr;
    MapUnit* map = nullptr;
    GameSoundManager* sound = nullptr;
    ResourceManager* pools = nullptr;
    PlayerUnit* agent = nullptr;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace watch_test
