// One floor layout: where the agent starts, the finish door, one list of placement records per kind and
// the boss.
#pragma once

#include "engine/core/Vector3.h"
#include "game/stage/BaseCamData.h"
#include "game/stage/BombBarrelData.h"
#include "game/stage/BossData.h"
#include "game/stage/BuzzerData.h"
#include "game/stage/CrashPropData.h"
#include "game/stage/DoorButtonData.h"
#include "game/stage/DoorData.h"
#include "game/stage/DropGoldData.h"
#include "game/stage/ElecTrapData.h"
#include "game/stage/EnemyData.h"
#include "game/stage/GlassData.h"
#include "game/stage/GroundData.h"
#include "game/stage/LaserTrapData.h"
#include "game/stage/LightData.h"
#include "game/stage/PropData.h"
#include "game/stage/WallData.h"

#include <optional>
#include <vector>

struct FloorConfigData {
    // A label only: layouts are looked up by their place in the pools' list.
    int Floor = 1;
    engine::Vector3 PlayerGenPoint = engine::Vector3::Zero();
    engine::Vector3 PlayerGenEuler = engine::Vector3::Zero();
    // Absent, or of DoorType None: the floor has no finish door.
    std::optional<DoorData> FinishDoorData;
    std::vector<GroundData> GroundDataList;
    std::vector<WallData> WallDataList;
    std::vector<GlassData> GlassDataList;
    std::vector<DoorData> ButtonDoorDataList;
    std::vector<DoorButtonData> DoorButtonDataList;
    std::vector<ElecTrapData> ElecTrapDataList;
    std::vector<LaserTrapData> LaserTrapDataList;
    std::vector<CrashPropData> CrashPropDataList;
    std::vector<DropGoldData> DropGoldDataList;
    std::vector<BombBarrelData> BombBarrelDataList;
    std::vector<BuzzerData> BuzzerDataList;
    std::vector<BaseCamData> SecureCamDataList;
    std::vector<BaseCamData> TurretDataList;
    std::vector<EnemyData> EnemyDataList;
    std::vector<LightData> LightDataList;
    std::vector<PropData> PropDataList;
    // The boss, when present and valid.
    std::optional<BossData> BossEnemyData;

    FloorConfigData() = default;
    explicit FloorConfigData(int floor) : Floor(floor) {}

    bool HasFinishDoor() const { return FinishDoorData && FinishDoorData->DoorType != DoorType::None; }
    bool HasBoss() const { return BossEnemyData && BossEnemyData->IsValidBoss(); }

    bool operator==(const FloorConfigData&) const = default;
};
