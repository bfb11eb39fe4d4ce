// The table of unit kinds: every kind that a floor layout places or the pools keep, one row each. The
// layout reader, the pools and the floor build walk it, so none of them names each kind. A new kind
// is a row here, its list in FloorConfigData and its template in ResourcePrefabBundle.
#pragma once

#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/BulletUnit.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/UnitKind.h"
#include "game/stage/WallUnit.h"

#include <tuple>
#include <type_traits>

namespace unit_kinds {
using B = ResourcePrefabBundle;
using F = FloorConfigData;

// In the order the pools give units back between floors; each list is placed at its own build step.
// Columns: name, list key in a floor file, the layout's list, build step, templates, the key a record
// asks for, the key a unit goes back under (no keys: one template and one queue).
// clang-format off
inline constexpr std::tuple Table{
    UnitKind<GroundUnit, GroundData>{"ground", "GroundDataList", &F::GroundDataList, 1,
        TemplateList(&B::GoResGroundList, &B::GetGroundTemplate),
        [](const GroundData& r) { return B::GroundKey(r.GroundIndex); },
        [](const GroundUnit& u) { return u.GroundIndex; }},
    UnitKind<GlassUnit, GlassData>{"glass", "GlassDataList", &F::GlassDataList, 4,
        OneTemplate(&B::GoResGlassWall), nullptr, nullptr},
    UnitKind<ElecTrapUnit, ElecTrapData>{"electric trap", "ElecTrapDataList", &F::ElecTrapDataList, 8,
        OneTemplate(&B::GoResElecTrap), nullptr, nullptr},
    UnitKind<LaserTrapUnit, LaserTrapData>{"laser trap", "LaserTrapDataList", &F::LaserTrapDataList, 9,
        OneTemplate(&B::GoResLaserTrap), nullptr, nullptr},
    UnitKind<DropGoldUnit, DropGoldData>{"gold", "DropGoldDataList", &F::DropGoldDataList, 11,
        OneTemplate(&B::GoResDropGold), nullptr, nullptr},
    UnitKind<BuzzerUnit, BuzzerData>{"buzzer", "BuzzerDataList", &F::BuzzerDataList, 13,
        OneTemplate(&B::GoResBuzzer), nullptr, nullptr},
    UnitKind<SecureCamUnit, BaseCamData>{"camera", "SecureCamDataList", &F::SecureCamDataList, 14,
        OneTemplate(&B::GoResSecureCam), nullptr, nullptr},
    UnitKind<TurretUnit, BaseCamData>{"turret", "TurretDataList", &F::TurretDataList, 15,
        OneTemplate(&B::GoResTurret), nullptr, nullptr},
    UnitKind<WallUnit, WallData>{"wall", "WallDataList", &F::WallDataList, 3,
        TemplateList(&B::GoResWallList, &B::GetWallTemplate),
        [](const WallData& r) { return r.WallIndex; }, [](const WallUnit& u) { return u.WallIndex; }},
    UnitKind<CrashPropUnit, CrashPropData>{"crash prop", "CrashPropDataList", &F::CrashPropDataList, 10,
        TemplateList(&B::GoResCrashPropList, &B::GetCrashPropTemplate),
        [](const CrashPropData& r) { return r.CrashPropIndex; },
        [](const CrashPropUnit& u) { return u.CrashPropIndex; }},
    UnitKind<BombBarrelUnit, BombBarrelData>{"barrel", "BombBarrelDataList", &F::BombBarrelDataList, 12,
        TemplateList(&B::GoResBombBarrelList, &B::GetBombBarrelTemplate),
        [](const BombBarrelData& r) { return r.BombBarrelIndex; },
        [](const BombBarrelUnit& u) { return u.BombBarrelIndex; }},
    // Placed by the floor's own step 18, which also readies its lists of the dead.
    UnitKind<EnemyUnit, EnemyData>{"enemy", "EnemyDataList", &F::EnemyDataList, 0,
        TemplateList(&B::GoResEnemyList, &B::GetEnemyTemplate),
        [](const EnemyData& r) { return r.EnemyIdx; }, [](const EnemyUnit& u) { return u.EnemyIndex; }},
    // Placed by the floor's own step, from the layout's one boss record.
    UnitKind<BossUnit>{"boss", nullptr, nullptr, 0,
        TemplateList(&B::GoResBossList, &B::GetBossTemplate),
        nullptr, [](const BossUnit& u) { return u.BossIndex; }},
    UnitKind<LightUnit, LightData>{"light", "LightDataList", &F::LightDataList, 16,
        TemplateList(&B::GoResLightList, &B::GetLightTemplate),
        [](const LightData& r) { return r.LightIndex; }, [](const LightUnit& u) { return u.LightIndex; }},
    UnitKind<PropUnit, PropData>{"prop", "PropDataList", &F::PropDataList, 17,
        TemplateList(&B::GoResPropList, &B::GetPropTemplate),
        [](const PropData& r) { return r.PropIndex; }, [](const PropUnit& u) { return u.PropIndex; }},
    UnitKind<DoorButtonUnit, DoorButtonData>{"door button", "DoorButtonDataList", &F::DoorButtonDataList, 6,
        TemplateList(&B::GoResDoorButtonList, &B::GetDoorButtonTemplate),
        [](const DoorButtonData& r) { return static_cast<int>(r.DoorType); },
        [](const DoorButtonUnit& u) { return static_cast<int>(u.DoorType); }},
    UnitKind<ButtonDoorUnit, DoorData>{"button door", "ButtonDoorDataList", &F::ButtonDoorDataList, 5,
        TemplateList(&B::GoResDoorList, &B::GetDoorTemplate),
        [](const DoorData& r) { return static_cast<int>(r.DoorType); },
        [](const ButtonDoorUnit& u) { return static_cast<int>(u.DoorType); }},
    // Shot during play, and pooled in the map editor too.
    UnitKind<BulletUnit>{"bullet", nullptr, nullptr, 0,
        TemplateList(&B::GoResBulletList, &B::GetBulletTemplate),
        nullptr, [](const BulletUnit& u) { return static_cast<int>(u.BulletType); }, true},
};
// clang-format on
} // namespace unit_kinds

// Calls visit with every row of the table, in its order.
template <class Visit> void ForEachUnitKind(Visit&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, unit_kinds::Table);
}

// Calls visit with the row of one unit class.
template <class Unit, class Visit> void WithUnitKind(Visit&& visit) {
    ForEachUnitKind([&](const auto& kind) {
        if constexpr (std::is_same_v<UnitOf<decltype(kind)>, Unit>) visit(kind);
    });
}
