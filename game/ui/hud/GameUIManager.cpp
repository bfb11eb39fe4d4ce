#include "game/ui/hud/GameUIManager.h"

// The shop, supply and character screens that refresh on a currency change come with the menus.
void GameUIManager::OnChangeGold() {}

void GameUIManager::OnChangeDiamond() {}
