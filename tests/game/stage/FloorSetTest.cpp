// The shipped floors F1 to F12 as a set: each loads whole, builds in the game scene without an error, and
// can be won by its data alone (the start button and the way to the finish or the boss reachable on the
// navigation mesh, every door that stands in the way opened by a button reachable before it, no enemy
// watching the start); every unit and level object kind stands on at least two floors; the boss floors are
// the floors that end a stage; and the floors grow harder.
#include "../../engine/store/TempFolder.h"
#include "../TestScene.h"

#include "engine/core/Log.h"
#include "engine/nav/NavGraph.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameScene.h"
#include "game/content/UnitTemplates.h"
#include "game/data/GameDataManager.h"
#include "game/data/SubStageCode.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/MapUnit.h"
#include "game/stage/UnitKinds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

constexpr int FloorCount = 12;
const DoorType Colours[] = {DoorType::Green, DoorType::Blue, DoorType::Red, DoorType::Yellow};

FloorConfigData LoadFloor(int n) {
    const std::optional<FloorConfigData> layout =
        FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), n);
    EXPECT_TRUE(layout) << "F" << n;
    return layout.value_or(FloorConfigData());
}

// The game scene over a fresh save folder, with the designers' tables and the shipped floors.
class SceneFixture {
public:
    SceneFixture() {
        engine = game_test::PortraitEngine();
        scene = GameScene::Build({folder.Path(), {}});
    }
    ~SceneFixture() {
        engine.reset();
        ServiceBackends::Install({});
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    GameScene scene;
};

// Floors named by a stage's sub-stage list, in order ("F3" is 3; supply stops are left out).
std::vector<int> FloorsOfStage(const GameDataManager& data, int stage) {
    std::vector<int> floors;
    if (const auto codes = data.GetSubStageDataList(stage))
        for (const SubStageCode& code : *codes)
            if (code.IsValid() && !code.IsSupply() && code.Code->size() > 1 && code.Code->front() == 'F')
                floors.push_back(std::stoi(code.Code->substr(1)));
    return floors;
}

// A floor's threat: every enemy by its shield levels, the watchers and traps, and the boss by its hit
// points (one per placed position).
float Difficulty(const FloorConfigData& f) {
    float score = 0;
    for (const EnemyData& e : f.EnemyDataList)
        score += 1.0f + static_cast<float>(e.EnemyShieldLevel);
    score += 0.5f * static_cast<float>(f.SecureCamDataList.size() + f.LaserTrapDataList.size() +
                                       f.ElecTrapDataList.size());
    score += 1.0f * static_cast<float>(f.TurretDataList.size());
    if (f.HasBoss()) score += 2.0f * static_cast<float>(f.BossEnemyData->BossPosList.size());
    return score;
}

TEST(FloorSet, EveryFloorLoadsWholeUnderItsNumber) {
    const auto all = FloorLayoutLoader::LoadAll(FloorLayoutLoader::DefaultFolder());
    ASSERT_EQ(all.size(), static_cast<size_t>(FloorCount));
    for (int n = 1; n <= FloorCount; ++n) {
        SCOPED_TRACE(fmt::format("F{}", n));
        std::ifstream in(FloorLayoutLoader::FloorFile(FloorLayoutLoader::DefaultFolder(), n));
        std::stringstream text;
        text << in.rdbuf();
        engine::LogCapture log;
        const std::optional<FloorConfigData> layout = FloorLayoutLoader::Parse(text.str(), "floor");
        ASSERT_TRUE(layout);
        for (const engine::LogEntry& e : log.Entries())
            ADD_FAILURE() << "logged while loading: " << e.Text;
        EXPECT_EQ(layout->Floor, n);
        // Nothing was skipped: every list holds as many records as the file.
        const nlohmann::json file = nlohmann::json::parse(text.str());
        const nlohmann::json written = nlohmann::json::parse(FloorLayoutLoader::ToJsonText(*layout));
        for (const auto& [key, value] : file.items())
            if (value.is_array()) {
                EXPECT_EQ(written.at(key).size(), value.size()) << key;
            }
        EXPECT_EQ(written.contains("BossEnemyData"), file.contains("BossEnemyData"));
        EXPECT_EQ(layout->HasFinishDoor(), file.contains("FinishDoorData"));
    }
}

TEST(FloorSet, EveryKindStandsOnAtLeastTwoFloors) {
    std::map<std::string, std::set<int>> floorsOf;
    const auto seen = [&](const std::string& kind, int floor) { floorsOf[kind].insert(floor); };
    for (int n = 1; n <= FloorCount; ++n) {
        const FloorConfigData f = LoadFloor(n);
        // A keyed kind by its name and key, one of one template by its name.
        ForEachUnitKind([&](const auto& kind) {
            if constexpr (IsPlaced<decltype(kind)>)
                for (const auto& r : f.*kind.Records)
                    seen(kind.KeyOfRecord ? fmt::format("{} {}", kind.Name, kind.KeyOfRecord(r)) : kind.Name,
                         n);
        });
        if (f.HasFinishDoor()) seen("finish door", n);
        if (f.HasBoss()) seen(fmt::format("boss {}", f.BossEnemyData->BossIndex), n);
    }

    // Every template of every placed kind: a keyed kind's by key, 1 to its list's length (the door list's
    // fifth is the finish door's).
    std::vector<std::string> kinds = {"finish door"};
    const ResourcePrefabBundle bundle = ContentBundles::MakePrefabBundle();
    ForEachUnitKind([&](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) {
            if (!kind.KeyOfRecord) {
                kinds.push_back(kind.Name);
                return;
            }
            const size_t listed = (bundle.*kind.Templates.List).size();
            const size_t count = std::is_same_v<UnitOf<decltype(kind)>, ButtonDoorUnit> ? listed - 1 : listed;
            for (size_t key = 1; key <= count; ++key)
                kinds.push_back(fmt::format("{} {}", kind.Name, key));
        }
    });
    for (const std::string& kind : kinds)
        EXPECT_GE(floorsOf[kind].size(), 2u) << kind;
    std::set<std::string> known(kinds.begin(), kinds.end());
    for (const auto& [kind, floors] : floorsOf)
        EXPECT_TRUE(known.contains(kind) || kind.starts_with("boss ")) << "a kind with no template: " << kind;

    // One boss per boss floor: every boss stands somewhere, and as many as the boss floors allow on two.
    int bossFloors = 0, twice = 0;
    for (int n = 1; n <= FloorCount; ++n)
        bossFloors += LoadFloor(n).HasBoss() ? 1 : 0;
    for (int b = 1; b <= UnitTemplates::BossKinds; ++b) {
        const size_t on = floorsOf[fmt::format("boss {}", b)].size();
        EXPECT_GE(on, 1u) << "boss " << b;
        twice += on >= 2 ? 1 : 0;
    }
    EXPECT_GE(twice, std::min(UnitTemplates::BossKinds, bossFloors - UnitTemplates::BossKinds));
}

TEST(FloorSet, TheBossFloorsAreTheFloorsThatEndAStageAndGrowHarder) {
    SceneFixture fixture;
    const GameDataManager& data = *fixture.scene.Data.Get();
    std::set<int> stageEnds;
    float hardestBefore = 0;
    // Stage numbers past the last row reuse rows; those are not new stages.
    for (int stage = 1; data.GetStageData(stage) && data.GetStageData(stage)->STAGE_INDEX == stage; ++stage) {
        const std::vector<int> floors = FloorsOfStage(data, stage);
        ASSERT_FALSE(floors.empty()) << "stage " << stage;
        stageEnds.insert(floors.back());
        float hardest = 0;
        for (int n : floors)
            hardest = std::max(hardest, Difficulty(LoadFloor(n)));
        EXPECT_GE(hardest, hardestBefore) << "stage " << stage << "'s hardest floor is no easier than before";
        hardestBefore = hardest;
    }
    float before = -1;
    for (int n = 1; n <= FloorCount; ++n) {
        const FloorConfigData f = LoadFloor(n);
        EXPECT_EQ(f.HasBoss(), stageEnds.contains(n)) << "F" << n;
        if (f.HasBoss()) {
            EXPECT_GE(f.BossEnemyData->BossPosList.size(), 2u) << "F" << n << ": the boss runs at least once";
            EXPECT_EQ(f.BossEnemyData->BossEulerList.size(), f.BossEnemyData->BossPosList.size());
            EXPECT_NE(data.GetBossData(f.BossEnemyData->BossIndex), nullptr) << "F" << n;
        }
        for (const EnemyData& e : f.EnemyDataList)
            EXPECT_NE(data.GetEnemyData(e.EnemyIdx), nullptr) << "F" << n << " enemy " << e.EnemyIdx;
        const float score = Difficulty(f);
        EXPECT_GE(score, before) << "F" << n << " is no easier than the floor before";
        before = score;
    }
}

// Each floor built by the real floor build in the game scene, then walked on its navigation mesh.
class FloorBuild : public ::testing::TestWithParam<int> {
protected:
    bool Reachable(Vector3 from, Vector3 to) const {
        const engine::NavPath path = engine::NavGraph::Instance().FindPath(from, to);
        if (path.Status != engine::NavPathStatus::Complete) return false;
        const float dx = path.End.x - to.x, dz = path.End.z - to.z;
        return std::sqrt(dx * dx + dz * dz) < 0.6f;
    }
    static void Rescan() { ASSERT_TRUE(engine::NavGraph::Instance().Scan()); }
};

TEST_P(FloorBuild, BuildsWithoutErrorAndCanBeWon) {
    const int n = GetParam();
    const FloorConfigData layout = LoadFloor(n);
    SceneFixture fixture;
    MapUnit& map = *fixture.scene.Map.Get();
    const GameDataManager& data = *fixture.scene.Data.Get();
    fixture.engine->RunFrames(25); // the start sequence builds the saved floor first
    {
        engine::LogCapture log;
        map.SyncInit(&layout, data.GetStageData(1));
        fixture.engine->RunFrames(2);
        for (const engine::LogEntry& e : log.Entries())
            EXPECT_NE(e.Level, engine::LogLevel::Error) << e.Text;
    }

    // Every record became a unit.
    ForEachUnitKind([&](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) {
            EXPECT_EQ(map.UnitsOf<UnitOf<decltype(kind)>>().size(), (layout.*kind.Records).size())
                << kind.Name;
        }
    });
    EXPECT_EQ(static_cast<bool>(map.CurrBoss), layout.HasBoss());
    EXPECT_EQ(static_cast<bool>(map.CurrFinishDoorUnit), layout.HasFinishDoor());
    ASSERT_TRUE(map.CurrPlayer);
    ASSERT_FALSE(engine::NavGraph::Instance().IsEmpty());

    // The way is the floor's: units that walk (and whose bodies stand where they start) are taken off it.
    for (const auto& enemy : map.CurrEnemyUnitList)
        if (EnemyUnit* e = enemy.Get()) e->GetGameObject().SetActive(false);
    if (BossUnit* boss = map.CurrBoss.Get()) boss->GetGameObject().SetActive(false);

    // With every door shut, as the floor opens: the start button is in reach, and no enemy either stands
    // in reach or could see the start from where it walks.
    const Vector3 start = layout.PlayerGenPoint;
    Rescan();
    Vector3 onMesh;
    ASSERT_TRUE(engine::NavGraph::Instance().SamplePosition(start, onMesh));
    bool greenInReach = false;
    for (const DoorButtonData& b : layout.DoorButtonDataList)
        greenInReach |= b.DoorType == DoorType::Green && Reachable(start, b.DoorButtonPos);
    EXPECT_TRUE(greenInReach);
    for (const EnemyData& e : layout.EnemyDataList) {
        const Tarnwick::TableEnemy* row = data.GetEnemyData(e.EnemyIdx);
        ASSERT_NE(row, nullptr);
        for (Vector3 at : {e.EnemyPatrolStartPos, e.EnemyPatrolDestPos})
            if (Reachable(start, at)) {
                EXPECT_GT(Vector3::Distance(at, start), row->VISION_LENGTH + 1.0f)
                    << "an enemy watches the start from " << at.x << ", " << at.z;
            }
    }

    // Nor does a camera, turret or trap wait beside the start.
    std::vector<Vector3> hazards;
    for (const BaseCamData& c : layout.SecureCamDataList)
        hazards.push_back(c.BaseCamPos);
    for (const BaseCamData& c : layout.TurretDataList)
        hazards.push_back(c.BaseCamPos);
    for (const ElecTrapData& t : layout.ElecTrapDataList)
        hazards.push_back(t.ElecTrapPos);
    for (const LaserTrapData& t : layout.LaserTrapDataList)
        hazards.insert(hazards.end(), {t.LaserTrapStartPos, t.LaserTrapEndPos});
    for (const BombBarrelData& b : layout.BombBarrelDataList)
        hazards.push_back(b.BombBarrelPos);
    for (Vector3 at : hazards)
        EXPECT_GT(Vector3::Distance(Vector3(at.x, 0, at.z), start), 4.0f)
            << "a hazard beside the start at " << at.x << ", " << at.z;

    // Buttons open their doors as they come in reach; in the end every door is open.
    std::set<DoorType> opened;
    for (bool more = true; more;) {
        more = false;
        for (DoorType colour : Colours) {
            if (opened.contains(colour)) continue;
            bool pushed = false;
            for (const DoorButtonData& b : layout.DoorButtonDataList)
                pushed |= b.DoorType == colour && Reachable(start, b.DoorButtonPos);
            if (!pushed) continue;
            opened.insert(colour);
            for (const auto& door : map.CurrButtonDoorUnitList)
                if (ButtonDoorUnit* d = door.Get(); d && d->DoorType == colour) d->OpenDoor(false);
            Rescan();
            more = true;
        }
    }
    for (const DoorData& d : layout.ButtonDoorDataList)
        EXPECT_TRUE(opened.contains(d.DoorType))
            << "a door of colour " << static_cast<int>(d.DoorType) << " whose button is out of reach";
    for (const DoorButtonData& b : layout.DoorButtonDataList)
        EXPECT_TRUE(Reachable(start, b.DoorButtonPos)) << "button " << static_cast<int>(b.DoorType);

    // Every enemy, coin and boss position can be walked to.
    for (const EnemyData& e : layout.EnemyDataList) {
        EXPECT_TRUE(Reachable(start, e.EnemyPatrolStartPos))
            << e.EnemyPatrolStartPos.x << ", " << e.EnemyPatrolStartPos.z;
        EXPECT_TRUE(Reachable(start, e.EnemyPatrolDestPos))
            << e.EnemyPatrolDestPos.x << ", " << e.EnemyPatrolDestPos.z;
    }
    for (const DropGoldData& g : layout.DropGoldDataList)
        EXPECT_TRUE(Reachable(start, g.DropGoldPos))
            << "coin at " << g.DropGoldPos.x << ", " << g.DropGoldPos.z;
    if (layout.HasBoss()) {
        for (Vector3 at : layout.BossEnemyData->BossPosList)
            EXPECT_TRUE(Reachable(start, at)) << "boss position " << at.x << ", " << at.z;
        return;
    }

    // A floor without boss is won in its finish portal, behind the finish door that opens once the
    // floor's enemies are down.
    ASSERT_TRUE(map.CurrFinishDoorUnit);
    ASSERT_FALSE(layout.EnemyDataList.empty()) << "with no enemy to defeat the finish door never opens";
    const engine::Transform& door = map.CurrFinishDoorUnit.Get()->GetTransform();
    const Vector3 portal = door.TransformPoint(Vector3(0, 0, 0.8f));
    EXPECT_FALSE(Reachable(start, portal)) << "the finish door closes the way to the portal";
    map.CurrFinishDoorUnit.Get()->OpenDoor(false);
    Rescan();
    EXPECT_TRUE(Reachable(start, portal)) << "portal at " << portal.x << ", " << portal.z;
}

INSTANTIATE_TEST_SUITE_P(FloorSet, FloorBuild, ::testing::Range(1, FloorCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return fmt::format("F{}", info.param);
                         });

} // namespace
