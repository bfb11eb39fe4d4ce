/*
 * Adds the floor alarm to the base camera's sighting: a find starts the buzzer through MapUnit,
 * and each stay callback sets its remaining time back to full. Without a map only the base
 * behaviour runs.
 */
#include "game/level_objects/SecureCamUnit.h"

#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/stage/MapUnit.h"

void SecureCamUnit::OnRelease() {
    BaseCamUnit::OnRelease();
}

void SecureCamUnit::Init(const BaseCamData* data) {
    BaseCamUnit::Init(data);
}

void SecureCamUnit::OnTriggerTarget(bool found) {
    BaseCamUnit::OnTriggerTarget(found);
    // Losing the agent ends here, after the base has handled it, so an alarm already raised keeps
    // its remaining time.
    if (!found) return;
    if (MapUnit* map = MapUnit::Instance()) map->OnBuzzerAlert(true, nullptr);
}

void SecureCamUnit::OnBlackOutControl(bool on) {
    BlackOutInRange(on);
}

void SecureCamUnit::OnTriggerStayTarget() {
    BaseCamUnit::OnTriggerStayTarget();
    MapUnit* map = MapUnit::Instance();
    const GameDataManager* data = GameDataManager::Instance();
    // Without game data the duration is the tuning default.
    if (map) map->RemainBuzzerAlertTime = data ? data->BuzzerAlertDuration() : 8.0f;
}

void SecureCamUnit::Update() {
    if (const engine::Transform* eye = TransVisionPoint.Get()) FollowGround(eye->Forward());
}
