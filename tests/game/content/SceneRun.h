// A fixture for runs of the game scene on a headless screen, built in a fresh data folder.
#pragma once

#include "../HeadlessRun.h"

#include "game/content/GameScene.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"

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
