#include "game/stage/ResourceManager.h"

FloorConfig* ResourceManager::GetLoadedFloorConfigData(int n) const {
    if (n < 1 || static_cast<size_t>(n) > FloorConfigList.size()) return nullptr;
    return FloorConfigList[static_cast<size_t>(n - 1)].Get();
}
