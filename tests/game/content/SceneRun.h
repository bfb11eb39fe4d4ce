// A fixture for runs of the game scene on a headless screen, built in a fresh data folder.
#pragma once

#include "../HeadlessRun.h"

#include "engine/input/Input.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/FloorConfigData.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"

#include <optional>

class SceneRun : public HeadlessRun {
protected:
    // The game scene in the current engine, its saves in the fixture's folder, the repository's floors.
    void BuildScene() { scene = GameScene::Build({folder.Path(), {}}); }
    // The stage's first sub-stage opens the character panel and the weapon choice on the first frame;
    // closed as a player leaves them, so the stick steers the agent.
    void CloseLobbyMenus() {
        scene.Hud.Get()->PnCharacter->GetGameObject().SetActive(false);
        scene.Hud.Get()->PnSupply->GetGameObject().SetActive(false);
    }

    GameScene scene;
};

// A run on a floor of the test's choosing, the agent steered by touches on the screen's stick.
class FloorRun : public SceneRun {
protected:
    void TearDown() override {
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, StickCentre);
        SceneRun::TearDown();
    }
    // The scene on the screen after its start sequence (which builds the saved floor), the lobby menus
    // closed.
    void StartPastTheLobby() {
        ASSERT_NO_FATAL_FAILURE(StartScreen());
        BuildScene();
        Frames(25);
        CloseLobbyMenus();
    }
    // The floor built again from the layout in its stage 1 (two frames); a fatal failure without an agent
    // on it.
    void LayOut() {
        map = scene.Map.Get();
        map->SyncInit(&*layout, scene.Data.Get()->GetStageData(1));
        Frames(2);
        ASSERT_TRUE(map->CurrPlayer);
        agent = map->CurrPlayer.Get();
    }
    // The stick held towards a ground point (the screen's up is the floor's +z), for a frame.
    void SteerTowards(engine::Vector3 target) {
        engine::Vector3 d = target - agent->GetTransform().Position();
        d.y = 0;
        const engine::Vector3 dir = d.Normalized();
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved,
                                   StickCentre + engine::Vector2(dir.x, dir.z) * 100.0f);
        Frames(1);
    }

    static constexpr engine::Vector2 StickCentre{360, 400};
    std::optional<FloorConfigData> layout;
    MapUnit* map = nullptr;
    PlayerUnit* agent = nullptr;
};
