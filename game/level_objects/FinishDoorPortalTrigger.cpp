/*
 * Ends the floor when the agent enters the portal: sound, ending effect, hidden agent, then the
 * result, in that order.
 */
#include "game/level_objects/FinishDoorPortalTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

void FinishDoorPortalTrigger::OnTriggerEnter(engine::Collider& other) {
    GameMainManager* main = GameMainManager::Instance();
    if (!other.CompareTag("PlayerUnit") || !main || !main->IsGamePlaying) return;
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::EnterPortal, 0);
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    // Without a registered agent, the object that entered stands in for it, so the floor can still
    // be won.
    engine::GameObject& agentObject = agent ? agent->GetGameObject() : other.GetGameObject();
    if (ResourceManager* pools = ResourceManager::Instance())
        pools->OnPlayPlayerEndingFx(agentObject.GetTransform().Position());
    // The position for the effect has been read by now, and the agent is gone from view before the
    // result is handled.
    agentObject.SetActive(false);
    main->OnResultGame(true);
}
