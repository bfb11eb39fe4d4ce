// A small floor for the watchers and traps: the game's layers, designer tables with their tuning row
// and one ally, the floor, the game flow playing, the synthesised sounds, the pools with the real
// content, a ground slab and an agent that the tests move about.
#pragma once

#include "../DataFolder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace watch_test {

using engine::GameObject;
using engine::Vector3;

// Ally 1's BlackOut range is 3. Turret hits 2 every second, the laser 3 every second, the electric
// floor 4 every second, the alarm lasts 8 s.
inline const char* WatchTables = R"({
 "Tarnwick.TableAlly": {
  "1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 2, "SKILL_VALUE": 3}
 },
 "Tarnwick.TableWeapon": {"1": {"WEAPON_INDEX": 1, "ATK_DIST": 1.5, "ATK_DELAY": 0.5}},
 "Tarnwick.TableConfig": {"1": {"CONFIG_INDEX": 1, "TURRET_ATK": 2, "TURRET_TICK": 1, "LASERTRAP_ATK": 3,
   "LASERTRAP_TICK": 1, "ELECTRAP_ATK": 4, "ELECTRAP_TICK": 1, "BUZZER_ALERT_DURATION": 8}}
})";

class WatchTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    static constexpr Vector3 Away{0, 0, -40};

    void SetUp() override {
        folder = game_test::FreshFolder("watch_test_");
        std::ofstream(folder / "tables.json") << WatchTables;
        game_test::BindDataFolder(folder);
        GameLayers::Register();
        data = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        data->SetCurrAllyCharacter(1);
        main = GameObject::Create("GameMainManager")->AddComponent<GameMainManager>();
        sound = GameSoundManager::CreateWithSynthesisedSounds();
        pools = GameObject::Create("Resources")->AddComponent<ResourceManager>();
        pools->ResPrefabBundle = ContentBundles::MakePrefabBundle();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(GameLayers::Ground);
        ground->GetTransform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 1, 200));
        // The game flow's start finds no floor yet, so it builds none and the floor stays the test's.
        engine.Step();
        map = GameObject::Create("Map")->AddComponent<MapUnit>();
        MakeAgent();
        engine.Step();
        main->IsGamePlaying = true;
        main->IsReadyPlaying = true;
    }

    void TearDown() override {
        game_test::UnbindDataFolder();
        std::filesystem::remove_all(folder);
    }

    // Tagged and layered as the agent's template makes it, with its mover as the only collider.
    void MakeAgent() {
        GameObject* go = GameObject::Create("Player");
        go->SetTag("PlayerUnit");
        go->SetLayer(GameLayers::PlayerUnit);
        go->GetTransform().SetPosition(Away);
        auto* mover = go->AddComponent<engine::CharacterController>();
        mover->SetRadius(0.35f);
        mover->SetHeight(1.6f);
        mover->SetCenter({0, 0.8f, 0});
        agent = go->AddComponent<PlayerUnit>();
        agent->Controller = mover;
        agent->MaxHp = agent->CurrHp = 100;
        agent->CurrDef = 1;
        map->CurrPlayer = agent;
    }

    void MoveAgent(Vector3 to) { agent->GetTransform().SetPosition(to); }
    void Step(int frames = 1) { engine.RunFrames(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
    float Lost() const { return agent->MaxHp - agent->CurrHp; }
    bool Playing(SoundType id) const { return sound->IsPlaying(id); }

    engine::Engine engine;
    std::filesystem::path folder;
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
