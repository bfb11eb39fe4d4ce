// The agent's death and revive: the extra life or the lost floor after the death animation, and the
// revive behind a fade with its window of invulnerability.
#pragma once

#include "engine/scene/Routine.h"

#include <functional>

class PlayerUnit;

class PlayerRevive {
public:
    explicit PlayerRevive(PlayerUnit& unit) : unit_(unit) {}

    void OnDeathEndAnimEvent();
    void Revive(bool withAds, std::function<void()> callbackFadeOut);

private:
    void AfterFadeOut(bool withAds, const std::function<void()>& callbackFadeOut);
    static engine::Routine ReviveUnbeatableRoutine(PlayerUnit& unit);

    PlayerUnit& unit_;
};
