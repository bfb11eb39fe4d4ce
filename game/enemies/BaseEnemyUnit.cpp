#include "game/enemies/BaseEnemyUnit.h"

void BaseEnemyUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
