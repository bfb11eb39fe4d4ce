// The game flow's scene: game data over small tables and a save folder of its own, the floor and its
// pools with an agent template, the main camera with its controller, the HUD, the ads flow over a
// recording ad network and a recording vibrator, and the game flow itself. Start() makes it afresh.
#pragma once

#include "../TestScene.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/RecordingAdNetwork.h"
#include "engine/services/RecordingServices.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/VelmoraInterstitialAdsController.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/GameCameraManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace stage_test {

// Tests drive the flow by hand: Start() or StartPlaying() builds the scene, Frames() and Seconds()
// let time pass, and the recorders and managers below show what happened. A test may start several
// scenes in turn, so a pointer read before a Start() must not be used after it.
class FlowTest : public ::testing::Test {
protected:
    struct Options {
        // Every stage's sub-stage list.
        std::string SubStages = "F1/S1";
        int Stage = 1;
        // Counts from 1 along SubStages: with "F1/S1", 2 is the supply stop S1.
        int SubStage = 1;
        bool RemoveAd = false;
        bool AgentTemplate = true;
        bool Sounds = false;
    };

    // Ends the engine while the fixture's members are all still alive; the floor lookup set in
    // Start() captures this fixture and reads floors.
    void TearDown() override { engine.reset(); }

    // A new application on a new save folder, up to the first frame (the start sequence) excluded.
    void Start(const Options& o) {
        floors.clear();
        // The old engine must be gone before the next is built; make_unique alone would construct
        // the new one first and destroy the old one on assignment.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        std::string stages;
        // Four stages although the tests start at stage 3 at most: winning its last sub-stage
        // moves on to stage 4. Doubled braces in the format are literal ones, so stage 2 gives
        // "2": {"STAGE_INDEX": 2, "SUB_STAGES": "F1/S1"}.
        for (int s = 1; s <= 4; ++s)
            stages += (s > 1 ? "," : "") +
                      fmt::format(R"("{0}": {{"STAGE_INDEX": {0}, "SUB_STAGES": "{1}"}})", s, o.SubStages);
        save = scene.BindData({{"Tarnwick.TableStage", "{" + stages + "}"},
                               {"Tarnwick.TableSupply", R"({"1": {"SUPPLY_INDEX": 1}})"}});
        ServiceBackends backends;
        backends.Vibrator = vibrator = std::make_shared<engine::RecordingVibrator>();
        ads = scene.InstallBackends(backends);

        data = scene.AddData();
        data->SetCurrStage(o.Stage);
        data->SetCurrSubStage(o.SubStage);
        data->SetRemoveAD(o.RemoveAd);
        // Looked up at call time, so floors added further down are found. A number without a floor
        // gives null, which is how "F7" stands for a layout that is not loaded.
        data->Hooks.GetLoadedFloorConfigData = [this](int n) -> FloorConfig* {
            auto it = floors.find(n);
            return it == floors.end() ? nullptr : it->second;
        };

        map = scene.AddMap();
        auto* start = engine::GameObject::Create("StartPoint");
        map->TransStartPoint = &start->GetTransform();
        pools = scene.AddPools();
        if (o.AgentTemplate)
            pools->ResPrefabBundle.GoResPlayerList.emplace_back("Agent", [](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create("Agent", parent);
                // A value of its own, so a test can tell that LastHp was taken from the agent.
                go->AddComponent<PlayerUnit>()->CurrHp = 42;
                return go;
            });
        pools->ResPrefabBundle.GoResBossList.emplace_back("Boss", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Boss", parent);
            go->AddComponent<BossUnit>()->BossIndex = 1;
            auto controller = engine::AnimatorController::Create();
            controller->AddState("idle", engine::AnimationClip::Create("idle", 1.0f, true));
            controller->AddState("roar", engine::AnimationClip::Create("roar", 1.5f));
            go->AddComponent<engine::Animator>()->SetController(controller);
            return go;
        });
        // F1 is a floor without a boss; F2 carries one, so it brings the intro and the boss music.
        AddFloor(1, FloorConfigData(1));
        FloorConfigData bossFloor(2);
        BossData boss;
        boss.BossIndex = 1;
        boss.BossPosList = {{0, 0, 6}};
        boss.BossEulerList = {{0, 180, 0}};
        bossFloor.BossEnemyData = boss;
        AddFloor(2, bossFloor);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cam = cameraObject->AddComponent<GameCameraManager>();

        hud = scene.AddHud();
        hud->GoInGameUI = engine::GameObject::Create("InGameUI");
        hud->GoLoadingUI = engine::GameObject::Create("LoadingUI");

        scene.AddAdsManager([](Orvane::AdsManager& m) { m.kIsInterstitialActive = true; });
        // Every request may show one.
        Make<VelmoraInterstitialAdsController>("Interstitials", [](VelmoraInterstitialAdsController& c) {
            c.ProjectKey = "flow";
            c.DataList = {{1, 0, 1, 0.0f}};
        });
        adsHelper = scene.AddAdsHelper();
        ads->InterstitialReady = true;

        if (o.Sounds) scene.AddSynthesisedSounds();
        main = scene.AddMain();
    }

    // Adding the same number again redirects the lookup to the newer floor.
    void AddFloor(int n, FloorConfigData layout) {
        FloorConfig* floor = engine::GameObject::Create("F" + std::to_string(n))->AddComponent<FloorConfig>();
        floor->ConfigData = std::move(layout);
        floors[n] = floor;
    }

    // The start sequence, and the floor's build when the sub-stage is one, up to play at the start door.
    void StartPlaying(const Options& o) {
        Start(o);
        // Enough for the start sequence and the build; after 10 frames the build is still running.
        Frames(22);
        ASSERT_TRUE(main->IsGamePlaying);
        ASSERT_FALSE(main->IsReadyPlaying);
    }

    template <typename T, typename F> T* Make(const char* name, F&& setup) {
        return game_test::MakeConfigured<T>(name, std::forward<F>(setup));
    }

    void Frames(int n) { engine->RunFrames(n); }
    // Takes 60 frames to a second and rounds to the nearest, so a product just below a whole
    // number does not lose a frame: 1.6 s is 96 frames. Game time passes more slowly while the
    // time scale is below 1.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Counts since the last Start(), which installs a fresh recorder. The prefix match ignores
    // whatever follows the call's name.
    int InterstitialsShown() const {
        int n = 0;
        for (const std::string& call : ads->Calls)
            n += call.starts_with("ShowInterstitial");
        return n;
    }

    game_test::TestScene scene;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::SaveStore> save;
    std::shared_ptr<engine::RecordingAdNetwork> ads;
    std::shared_ptr<engine::RecordingVibrator> vibrator;
    // Not owned; cleared in Start() before the engine that holds the floors goes.
    std::map<int, FloorConfig*> floors;
    // These point into the current engine's scene: null before the first Start(), replaced by
    // every Start(), dangling after TearDown().
    GameDataManager* data = nullptr;
    MapUnit* map = nullptr;
    ResourceManager* pools = nullptr;
    GameCameraManager* cam = nullptr;
    GameUIManager* hud = nullptr;
    GameAdsHelper* adsHelper = nullptr;
    GameMainManager* main = nullptr;
};

} // namespace stage_test
