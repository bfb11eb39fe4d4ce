// The tests' game scene, built piece by piece in the current engine with what a test names: a data
// folder with its designer tables, the managers, the agent's body, a ground slab, sounds and the ads flow
// over a recording ad network.
#pragma once

#include "Configured.h"
#include "DataFolder.h"

#include "../engine/store/TempFolder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/RecordingAdNetwork.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/core/GameSetting.h"
#include "game/core/GameSettingSharedInfo.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/ServiceBackends.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"

#include <memory>

namespace game_test {

// A fresh engine, the current one from then on, its screen the phone's portrait screen.
inline std::unique_ptr<engine::Engine> PortraitEngine() {
    auto engine = std::make_unique<engine::Engine>();
    engine->GetApplication().ScreenWidth = 720;
    engine->GetApplication().ScreenHeight = 1280;
    return engine;
}

// How the agent's body is made; the default is a bare unit with nothing else on its object.
struct AgentBody {
    enum class Shape {
        Bare,
        Capsule,      // the template's capsule, for sight and hits
        Mover,        // the template's character mover, set as the unit's Controller
        KinematicBox, // a small box moved by hand, for triggers
    };
    Shape Collider = Shape::Bare;
    // Tagged and layered as the agent's template makes it.
    bool Tagged = false;
    // A "Spine" child at this height; none when negative.
    float SpineHeight = -1.0f;
    // CurrHp and MaxHp, left as the unit has them when 0.
    float Hp = 0.0f;
    // The floor's current agent, when the scene has a floor.
    bool OnFloor = true;
};

// Each step makes its piece in the current engine at once, so a fixture keeps the order of creation its
// scene needs; the data folder and the installed back ends are let go with the builder.
class TestScene {
public:
    TestScene() = default;
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene() {
        if (backendsInstalled_) ServiceBackends::Install({});
        if (folder_) UnbindDataFolder();
    }

    // A fresh data folder bound as the game data's stores, with the tables (none: the tables the build
    // generated); the save store.
    std::shared_ptr<engine::SaveStore> BindData(const TableSet& tables = {}) {
        folder_ = std::make_unique<engine::testing::TempFolder>();
        if (!tables.empty()) folder_->Write("tables.json", TablesJson(tables));
        save_ = BindDataFolder(folder_->Path(), tables.empty() ? "" : folder_->Path() / "tables.json").Save;
        return save_;
    }
    const std::filesystem::path& Folder() const { return folder_->Path(); }

    // The services' back ends: the given ones, a recording ad network and the data folder's save store.
    std::shared_ptr<engine::RecordingAdNetwork> InstallBackends(ServiceBackends backends = {}) {
        backends.AdNetwork = ads_ = std::make_shared<engine::RecordingAdNetwork>();
        backends.Save = save_;
        ServiceBackends::Install(backends);
        backendsInstalled_ = true;
        return ads_;
    }
    // The studio's ads manager on a fresh game setting, its flags set by `setup`.
    template <typename F> Orvane::AdsManager* AddAdsManager(F&& setup) {
        auto setting = std::make_shared<Orvane::GameSetting>();
        setting->SharedInfo = std::make_shared<Orvane::GameSettingSharedInfo>();
        return MakeConfigured<Orvane::AdsManager>("Orvane.AdsManager", [&](Orvane::AdsManager& m) {
            m.kGameSetting = setting;
            std::forward<F>(setup)(m);
        });
    }
    // The game's ads helper, set up, and the recording network's SDK started.
    GameAdsHelper* AddAdsHelper() {
        GameAdsHelper* helper = MakeConfigured<GameAdsHelper>("GameAdsHelper", [](GameAdsHelper&) {});
        helper->Init();
        ads_->Initialized = true;
        ads_->Emit(engine::AdEventType::SdkInitialized);
        return helper;
    }

    // The game data, with the ally chosen when one is given.
    GameDataManager* AddData(int ally = 0) {
        auto* data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        if (ally > 0) data->SetCurrAllyCharacter(ally);
        return data;
    }
    GameMainManager* AddMain() {
        main_ = engine::GameObject::Create("GameMainManager")->AddComponent<GameMainManager>();
        return main_;
    }
    // The game flow as at play after the start door.
    void Play() {
        main_->IsGamePlaying = true;
        main_->IsReadyPlaying = true;
    }
    MapUnit* AddMap() {
        map_ = engine::GameObject::Create("Map")->AddComponent<MapUnit>();
        return map_;
    }
    // The pools, with the game's own templates and materials when asked.
    ResourceManager* AddPools(bool gameContent = false) {
        auto* pools = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        if (gameContent) pools->ResPrefabBundle = ContentBundles::MakePrefabBundle();
        return pools;
    }
    // The sound manager with the game's synthesised sounds.
    GameSoundManager* AddSynthesisedSounds() { return GameSoundManager::CreateWithSynthesisedSounds(); }
    // The sound manager with a silent source for each of the first `count` ids, long enough that no sound
    // ends within a test.
    GameSoundManager* AddSilentSounds(int count = SoundTypeCount) {
        auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<GameSoundManager>();
        SetSilentSources(*sounds, count);
        return sounds;
    }
    // The manager's sources replaced by silent ones as AddSilentSounds makes them.
    static void SetSilentSources(GameSoundManager& sounds, int count = SoundTypeCount) {
        sounds.SoundList.clear();
        const auto clip = engine::AudioSynth::Silence("clip", 30.0f, 8000);
        for (int i = 0; i < count; ++i) {
            auto* source = engine::GameObject::Create("Sound", &sounds.GetTransform())
                               ->AddComponent<engine::AudioSource>();
            source->SetClip(clip);
            sounds.SoundList.emplace_back(source);
        }
    }
    GameUIManager* AddHud() {
        return engine::GameObject::Create("GameUIManager")->AddComponent<GameUIManager>();
    }

    // A static slab on the ground layer, its top at height 0.
    static engine::GameObject* AddGround(engine::Vector3 size = {200, 1, 200}) {
        engine::GameObject* go = engine::GameObject::Create("Ground");
        go->SetLayer(GameLayers::Ground);
        go->GetTransform().SetPosition({0, -size.y / 2, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    // The agent at the point.
    PlayerUnit* AddAgent(engine::Vector3 at = {}, const AgentBody& body = {}) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        if (body.Tagged) {
            go->SetTag("PlayerUnit");
            go->SetLayer(GameLayers::PlayerUnit);
        }
        go->GetTransform().SetPosition(at);
        engine::CharacterController* mover = nullptr;
        switch (body.Collider) {
        case AgentBody::Shape::Bare:
            break;
        case AgentBody::Shape::Capsule:
            Shape(*go->AddComponent<engine::CapsuleCollider>());
            break;
        case AgentBody::Shape::Mover:
            Shape(*(mover = go->AddComponent<engine::CharacterController>()));
            break;
        case AgentBody::Shape::KinematicBox:
            go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
            break;
        }
        auto* agent = go->AddComponent<PlayerUnit>();
        if (mover) agent->Controller = mover;
        if (body.Hp > 0) agent->CurrHp = agent->MaxHp = body.Hp;
        if (body.SpineHeight >= 0) {
            agent->TransSpine = &engine::GameObject::Create("Spine", &go->GetTransform())->GetTransform();
            agent->TransSpine->SetLocalPosition({0, body.SpineHeight, 0});
        }
        if (map_ && body.OnFloor) map_->CurrPlayer = agent;
        return agent;
    }

private:
    // The agent template's body: 1.6 tall, 0.35 round.
    template <typename C> static void Shape(C& collider) {
        collider.SetRadius(0.35f);
        collider.SetHeight(1.6f);
        collider.SetCenter({0, 0.8f, 0});
    }

    std::unique_ptr<engine::testing::TempFolder> folder_;
    std::shared_ptr<engine::SaveStore> save_;
    std::shared_ptr<engine::RecordingAdNetwork> ads_;
    GameMainManager* main_ = nullptr;
    MapUnit* map_ = nullptr;
    bool backendsInstalled_ = false;
};

} // namespace game_test
