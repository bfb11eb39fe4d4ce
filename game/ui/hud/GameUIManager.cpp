#include "game/ui/hud/GameUIManager.h"

// The shop, supply and character screens that refresh on a currency change come with the menus.
void GameUIManager::OnChangeGold() {}

void GameUIManager::OnChangeDiamond() {}

// The alert icons come with the HUD's enemy alerts; until then there are none to hide.
void GameUIManager::DisableUnusedEnemyEmotionImg() {}

void GameUIManager::DisposePooledEnemyEmotionImg() {}
