// The agent's scene of PlayerFixture.h with tables for every ally skill, the floor and the pools (the
// game's bullet templates), the sound manager with a source per id, and the HUD's gold label.
#pragma once

#include "PlayerFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/TableDataFile.h"
#include "engine/ui/Text.h"
#include "game/content/GameLayers.h"
#include "game/content/UnitTemplates.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <memory>

namespace player_test {

// Allies: 1 MoveSpeed x1.1 (DEF 0.5, HP 20), 2 Unbeatable at 0.3 for 2 s, 3 HpRecovery 0.25 for 3 s,
// 4 Shield after 3 kills with 2 charges, 5 BlackOut for 2 s, 6 Gold x2, 7 Gold x1.5, 8 Cloacking,
// 9 no skill; HP 100 and DEF 1 unless said. Buffs: 1 SpeedUp, 2 DefUp 0.8, 3 HpUp, 4 Hide, 5 ExtraLife
// (not at index 4). Poison and Burning: 3 a second for 2.5 s. Revive: half the hit points, 2 s of
// invulnerability. MoveSpeed stacks up to 3.
inline game_test::TableSet HitPointTables() {
    game_test::TableSet tables = PlayerTables;
    tables["Tarnwick.TableAlly"] = R"({
  "1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "HP": 20, "DEF": 0.5, "SKILL_TYPE": 1, "SKILL_VALUE": 1.1},
  "2": {"ALLY_INDEX": 2, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 3, "SKILL_VALUE": 0.3, "SKILL_PLAY_TIME": 2},
  "3": {"ALLY_INDEX": 3, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 4, "SKILL_VALUE": 0.25, "SKILL_PLAY_TIME": 3},
  "4": {"ALLY_INDEX": 4, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 5, "SKILL_VALUE": 3, "SKILL_PLAY_TIME": 2},
  "5": {"ALLY_INDEX": 5, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 2, "SKILL_VALUE": 7, "SKILL_PLAY_TIME": 2},
  "6": {"ALLY_INDEX": 6, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 8, "SKILL_VALUE": 2},
  "7": {"ALLY_INDEX": 7, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 8, "SKILL_VALUE": 1.5},
  "8": {"ALLY_INDEX": 8, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 6},
  "9": {"ALLY_INDEX": 9, "PRICE_TYPE": 0, "HP": 100, "DEF": 1, "SKILL_TYPE": 0}})";
    tables["Tarnwick.TableBuff"] = R"({
  "1": {"BUFF_INDEX": 1, "BUFF_TYPE": 1, "BUFF_VALUE_MIN": 1.2},
  "2": {"BUFF_INDEX": 2, "BUFF_TYPE": 2, "BUFF_VALUE_MIN": 0.8},
  "3": {"BUFF_INDEX": 3, "BUFF_TYPE": 4, "BUFF_VALUE_MIN": 0.5},
  "4": {"BUFF_INDEX": 4, "BUFF_TYPE": 5, "BUFF_VALUE_MIN": 1},
  "5": {"BUFF_INDEX": 5, "BUFF_TYPE": 3, "BUFF_VALUE_MIN": 1}})";
    tables["Tarnwick.TableDebuff"] = R"({
  "1": {"DEBUFF_INDEX": 1, "DEBUFF_DURATION": 2, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 0.5},
  "2": {"DEBUFF_INDEX": 2, "DEBUFF_DURATION": 2.5, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 3},
  "3": {"DEBUFF_INDEX": 3, "DEBUFF_DURATION": 2.5, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 3}})";
    tables["Tarnwick.TableConfig"] = R"({"1": {"CONFIG_INDEX": 1, "PLAYER_BASE_MOVE_SPEED": 5,
        "REVIVE_HP_RATIO": 0.5, "MOVE_SKILL_MAX_LV": 3, "REVIVE_UNBEATABLE_TIME": 2}})";
    return tables;
}

// An enemy that records what the agent, the bullets and the floor ask of it, and dies at its first hit
// when told to.
class RecordingEnemy : public EnemyUnit {
public:
    std::vector<Vector3> Hits;
    std::vector<bool> BlackOuts;
    int Revives = 0;
    bool DiesOnHit = false;

    void Live() { CurrState = EnemyState::Patrol; }
    void OnDamage(Vector3 hitOrigin) override {
        Hits.push_back(hitOrigin);
        if (DiesOnHit) CurrState = EnemyState::Die;
    }
    void OnBlackOutControl(bool on) override { BlackOuts.push_back(on); }
    void OnRevivePlayer() override { ++Revives; }
};

class HitPointsTest : public PlayerTest {
public:
    void SetUp() override {
        PlayerTest::SetUp();
        GameLayers::Register();
        data->LoadTables(engine::TableDataFile::FromText(game_test::TablesJson(HitPointTables())));
        map = scene.AddMap();
        pools = scene.AddPools();
        for (int n = 1; n <= 2; ++n)
            pools->ResPrefabBundle.GoResBulletList.push_back(UnitTemplates::Bullet(static_cast<BulletType>(n)));
        pools->ResPrefabBundle.MatAndroidNormal = std::make_shared<engine::Material>("Normal");
        pools->ResPrefabBundle.MatAndroidCloaking = std::make_shared<engine::Material>("Cloaking");
        // The one the scene may already have made.
        sound = GameSoundManager::Instance();
        game_test::TestScene::SetSilentSources(*sound);
        GameObject* labelGo = GameObject::Create("GainGold");
        label = labelGo->AddComponent<engine::Text>();
        GainGoldFrame* frame = labelGo->AddComponent<GainGoldFrame>();
        frame->TxtGain = label;
        GameUIManager::Instance()->GainGoldInfo = frame;
        Step();
    }

    // A set-up agent of the ally with a body mesh, standing on the floor as its current agent.
    Agent MakeAlly(int ally, Vector3 at = Vector3::Zero()) {
        data->SetCurrAllyCharacter(ally);
        Agent a = MakeAgent(at);
        GameObject& go = a.Unit->GetGameObject();
        go.SetTag("PlayerUnit");
        go.SetLayer(GameLayers::PlayerUnit);
        body = GameObject::Create("Mesh", &go.GetTransform())->AddComponent<engine::MeshRenderer>();
        a.Unit->RenderBodyMeshList = {body};
        EXPECT_TRUE(a.Unit->Init(stick));
        map->CurrPlayer = a.Unit;
        return a;
    }

    RecordingEnemy* MakeEnemy(Vector3 at) {
        GameObject* go = GameObject::Create("Enemy");
        go->SetTag("EnemyUnit");
        go->SetLayer(GameLayers::EnemyUnit);
        go->GetTransform().SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        auto* enemy = go->AddComponent<RecordingEnemy>();
        enemy->TransChestPoint = GameObject::Create("Chest", &go->GetTransform());
        enemy->TransChestPoint->GetTransform().SetLocalPosition({0, 1.0f, 0});
        enemy->Live();
        map->CurrEnemyUnitList.emplace_back(enemy);
        return enemy;
    }

    void StopSounds() {
        for (const auto& s : sound->SoundList)
            if (engine::AudioSource* source = s.Get()) source->Stop();
    }
    bool Plays(SoundType id) const { return sound->IsPlaying(id); }
    bool HurtSoundPlays() const {
        for (int id = static_cast<int>(SoundType::OnPlayerDamage_1); id <= static_cast<int>(SoundType::OnPlayerDamage_1) + 4; ++id)
            if (sound->IsPlaying(static_cast<SoundType>(id))) return true;
        return false;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    MapUnit* map = nullptr;
    ResourceManager* pools = nullptr;
    GameSoundManager* sound = nullptr;
    engine::Text* label = nullptr;
    engine::MeshRenderer* body = nullptr;
};

} // namespace player_test
