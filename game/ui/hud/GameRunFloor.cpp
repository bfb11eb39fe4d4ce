/*
 * Answers the run flows from the map and game-flow singletons, looked up anew on each call so that
 * no pointer is kept between floors. When the singleton or the wanted object is absent, the
 * queries give null or false and the actions do nothing.
 */
#include "game/ui/hud/GameRunFloor.h"

#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

const Tarnwick::TableStage* GameRunFloor::StageRow() const {
    const MapUnit* map = MapUnit::Instance();
    return map && map->CurrStageData ? &*map->CurrStageData : nullptr;
}

bool GameRunFloor::HasBoss() const {
    const MapUnit* map = MapUnit::Instance();
    return map && map->CurrBoss;
}

bool GameRunFloor::HasAgent() const {
    const MapUnit* map = MapUnit::Instance();
    return map && map->CurrPlayer;
}

// Without an agent onDone is dropped uncalled, so a flow that waits on it needs HasAgent to hold
// first.
void GameRunFloor::ReviveAgent(std::function<void()> onDone) {
    MapUnit* map = MapUnit::Instance();
    if (PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr) agent->Revive(true, std::move(onDone));
}

void GameRunFloor::ResumePlay() {
    if (GameMainManager* main = GameMainManager::Instance()) {
        main->IsReadyPlaying = true;
        main->IsGamePlaying = true;
    }
}

void GameRunFloor::StartSubStage() {
    if (GameMainManager* main = GameMainManager::Instance()) main->OnSubStageStart();
}

void GameRunFloor::RunVibration(int milliseconds) {
    if (GameMainManager* main = GameMainManager::Instance()) main->RunVibration(milliseconds);
}
