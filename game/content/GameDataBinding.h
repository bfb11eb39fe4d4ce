// Connects game data to the play layer: fills the data manager's hooks with the sound manager, the
// floor's agent, the HUD's currency counters and the pools' floor layouts. The game scene's builder
// runs it once the managers exist; each hook finds its manager when it runs.
#pragma once

struct GameDataHooks;

// Fills every hook; usually the data manager's own (GameDataManager::Hooks).
void BindGameDataHooks(GameDataHooks& hooks);
