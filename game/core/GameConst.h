// The game's fixed tuning values that are not in the designer tables, and three small shared rules.
#pragma once

#include "game/core/WeaponType.h"

#include <cstdint>

class GameConst {
public:
    static constexpr float CurrencyTweenDuration = 1.0f;
    static constexpr float SupplySlotShowTime = 0.6f;
    static constexpr float CamFadeDuration = 0.4f;
    static constexpr float CamFadeDelay = 0.5f;
    static constexpr float SightEyeHeight = 0.6f;
    static constexpr float ShotTargetHoldTime = 0.5f;
    static constexpr float TurnSecondsPerDegree = 0.01667f;
    static constexpr float MissileSpeed = 50.0f;
    static constexpr float ExplosionRadiusSqr = 6.25f;
    static constexpr float ElecTrapOnTime = 3.2f;
    static constexpr float ElecTrapOffTime = 3.2f;
    static constexpr float GoldMagnetRadius = 2.4f;
    static constexpr float GoldPickupDistance = 0.5f;
    static constexpr int GoldPerCoin = 1;
    static constexpr float HangAroundDistance = 3.0f;

    // Fly-back distance of a hit boss by weapon; times 0.6 when the boss survives the hit.
    static float GetKnockDistance(WeaponType weapon, bool reduced);
    // 1.35 for the rocket weapons, 1.0 otherwise.
    static float GetDeathJumpPower(WeaponType weapon);
    // "Wall", "ButtonDoor", "FinishDoor", "BombBarrel", "CrashProp" and, when asked, "Glass". Read from the
    // layer table at each call; a name missing from it adds no bit and logs an error.
    static std::uint32_t GetObstacleLayerMask(bool withGlass);
};
