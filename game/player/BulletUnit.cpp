#include "game/player/BulletUnit.h"

void BulletUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
