/*
 * Drives floor layouts through their whole path: records made from placed units, written as JSON
 * text, parsed back, found as numbered files in a folder and handed to the resource manager.
 * Parsing has two grades of failure, and the tests hold them apart: a bad record is logged and
 * skipped while the floor still loads, but unreadable text or a missing Green button refuses the
 * floor. A log capture is opened before the call under test, since the messages are part of what
 * is checked. The folder tests write small files of their own, and the last test reads the shipped
 * floors.
 */
#include "../TestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using engine::Vector3;

// A layout whose every record kind holds values other than its defaults.
FloorConfigData FullLayout() {
    // An absent floor number reads as 1, so 7 shows that the number itself was written and read.
    FloorConfigData f(7);
    f.PlayerGenPoint = Vector3(1, 0, -2);
    f.PlayerGenEuler = Vector3(0, 90, 0);
    f.FinishDoorData = DoorData(DoorType::Finish, Vector3(0, 0, 9), Vector3(0, 180, 0), Vector3(1, 1.5f, 1));
    f.GroundDataList = {GroundData(2, Vector3(1, 0, 2), Vector3(90, 0, 0), Vector3(4, 6, 1))};
    // 0.4 has no exact binary form, so this wall comes back equal only if the text keeps enough
    // digits for a float.
    f.WallDataList = {WallData(1, Vector3(-3, 0, 0.25f), Vector3(0, 90, 0), Vector3(8, 2, 0.4f))};
    f.GlassDataList = {GlassData(Vector3(2, 0, 3), Vector3(0, 45, 0), Vector3(1, 1, 2))};
    f.ButtonDoorDataList = {DoorData(DoorType::Red, Vector3(5, 0, 5), Vector3(0, 90, 0), Vector3::One())};
    // One of these buttons has to be Green, or the parser refuses the whole layout.
    f.DoorButtonDataList = {DoorButtonData(DoorType::Green, Vector3(0, 0, -5), Vector3::Zero()),
                            DoorButtonData(DoorType::Red, Vector3(3, 0, 1), Vector3(0, 30, 0))};
    f.ElecTrapDataList = {ElecTrapData(Vector3(1, 0, 1), Vector3(0, 15, 0), 0.75f)};
    f.LaserTrapDataList = {LaserTrapData(Vector3(0, 1, 4), Vector3::Zero(), Vector3(2, 1, 1),
                                         Vector3(-2, 1, 4), Vector3(2, 1, 4), 2.5f)};
    f.CrashPropDataList = {CrashPropData(3, Vector3(4, 0, -1), Vector3(0, 10, 0), Vector3(1, 2, 1))};
    f.DropGoldDataList = {DropGoldData(Vector3(-1, 0, 6), Vector3(0, 33, 0))};
    f.BombBarrelDataList = {BombBarrelData(1, Vector3(6, 0, 6), Vector3(0, 5, 0))};
    f.BuzzerDataList = {BuzzerData(Vector3(-6, 1.5f, 0), Vector3(0, 270, 0))};
    f.SecureCamDataList = {BaseCamData(Vector3(3, 2, 3), Vector3::Zero(), 2.5f, 30, -90, 45, 6)};
    f.TurretDataList = {BaseCamData(Vector3(-3, 2, 3), Vector3(0, 180, 0), 1.75f, 50, -30, 30, 3)};
    EnemyData enemy;
    enemy.EnemyIdx = 4;
    // A missing flag reads as true, so only false proves that the field makes the trip.
    enemy.IsPartrolEnemy = false;
    enemy.EnemyStartEuler = Vector3(0, 270, 0);
    enemy.EnemyPatrolStartPos = Vector3(2, 0, 8);
    enemy.IsTurnClockwiseOnStart = true;
    enemy.EnemyPatrolDestPos = Vector3(-2, 0, 8);
    enemy.IsTurnClockwiseOnDest = true;
    enemy.EnemyShieldLevel = ShieldLevelType::LevelTwo;
    f.EnemyDataList = {enemy};
    f.LightDataList = {
        LightData(2, Vector3(0, 3, 0), Vector3(90, 0, 0), engine::Color(1, 0.5f, 0.25f, 1), 6, 1.5f)};
    f.PropDataList = {PropData(4, Vector3(-4, 0, -4), Vector3(0, 60, 0), Vector3(1.5f, 1, 1))};
    BossData boss;
    boss.BossIndex = 2;
    // The two lists must stay in step: with fewer rotations than positions the boss is not valid
    // and would be dropped on reading.
    boss.BossPosList = {Vector3(0, 0, 8), Vector3(4, 0, 8)};
    boss.BossEulerList = {Vector3(0, 180, 0), Vector3(0, 90, 0)};
    f.BossEnemyData = boss;
    return f;
}

// The smallest playable layout around one record list, as text.
std::string WithList(const std::string& list, const std::string& records) {
    // Door type 1 is the Green button that a floor cannot load without. WithList("WallDataList",
    // "3, {}") gives {"DoorButtonDataList": [{"DoorType": 1}], "WallDataList": [3, {}]}. The
    // records go in as raw text, so a case can hold values that no layout object could.
    return R"({"DoorButtonDataList": [{"DoorType": 1}], ")" + list + "\": [" + records + "]}";
}

// Equality of the whole layout stands for a check of its fields, which works because FullLayout
// avoids defaults: a field lost in writing or reading would come back as its default and differ.
TEST(FloorLayout, EveryRecordKindRoundTripsThroughItsFile) {
    const FloorConfigData layout = FullLayout();
    engine::LogCapture log;
    const std::optional<FloorConfigData> read =
        FloorLayoutLoader::Parse(FloorLayoutLoader::ToJsonText(layout), "full");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, layout);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

TEST(FloorLayout, AbsentListsAndNullEntriesReadAsEmptyAndMissingFieldsTakeTheirDefaults) {
    // Null is treated like absence at three levels: for a field, for a whole list and for an entry
    // in a list. Two null glass entries leave an empty list, and the null before the Green button
    // leaves one button. An empty object is different: it counts as a record made up of defaults.
    const auto read = FloorLayoutLoader::Parse(R"({
        "PlayerGenPoint": null, "WallDataList": null, "GlassDataList": [null, null],
        "DoorButtonDataList": [null, {"DoorType": 1}],
        "EnemyDataList": [{}], "SecureCamDataList": [{}], "LaserTrapDataList": [{}], "LightDataList": [{}],
        "GroundDataList": [{"GroundIndex": 2}]})",
                                               "defaults");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Floor, 1);
    EXPECT_TRUE(read->WallDataList.empty());
    EXPECT_TRUE(read->GlassDataList.empty());
    EXPECT_TRUE(read->PropDataList.empty());
    EXPECT_FALSE(read->HasFinishDoor());
    EXPECT_FALSE(read->HasBoss());
    ASSERT_EQ(read->DoorButtonDataList.size(), 1u);
    ASSERT_EQ(read->EnemyDataList.size(), 1u);
    // The comparison with a default-built record ties the parser's defaults to those of the
    // struct; the two lines after it pin the actual values, so a change to both at once is noticed
    // too.
    EXPECT_EQ(read->EnemyDataList[0], EnemyData());
    EXPECT_EQ(read->EnemyDataList[0].EnemyIdx, 1);
    EXPECT_TRUE(read->EnemyDataList[0].IsPartrolEnemy);
    const BaseCamData& cam = read->SecureCamDataList.at(0);
    EXPECT_EQ(cam.VisionRadius, 1.5f);
    EXPECT_EQ(cam.CamHeadRotX, 45.0f);
    EXPECT_EQ(cam.CamHeadRotStartY, -60.0f);
    EXPECT_EQ(cam.CamHeadRotEndY, -60.0f);
    EXPECT_EQ(cam.CamPatrolDuration, 4.0f);
    // The trap's two end points default to a raised point rather than to the origin, so a record
    // that leaves them out still sits at height 1.5.
    const LaserTrapData& laser = read->LaserTrapDataList.at(0);
    EXPECT_EQ(laser.LaserTrapStartPos, Vector3(0, 1.5f, 0));
    EXPECT_EQ(laser.LaserTrapEndPos, Vector3(0, 1.5f, 0));
    EXPECT_EQ(laser.LaserTrapTweenDuration, 3.0f);
    EXPECT_EQ(read->LightDataList.at(0).LightColor, engine::Color::White());
    EXPECT_EQ(read->GroundDataList.at(0).GroundScale, Vector3::One());
}

struct BadValueCase {
    const char* Name;
    std::string Text;
    const char* Logged; // text the error log holds
    bool Loads;         // the floor still loads (the bad record skipped)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValueCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.Name;
}

// Has no state of its own; TEST_P needs a class that carries the parameter type.
class BadLayoutValue : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(BadLayoutValue, IsLoggedAndSkipped) {
    const BadValueCase& c = GetParam();
    engine::LogCapture log;
    const auto read = FloorLayoutLoader::Parse(c.Text, "F9.json");
    EXPECT_EQ(read.has_value(), c.Loads);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.Logged)) << "log lacks: " << c.Logged;
    // A case that loads must leave exactly one record across these five lists, so a new case needs
    // one good record beside its bad one. In ShortVector the first wall is skipped and the second,
    // an empty object, stays. The two boss cases supply a single wall and lose the boss.
    if (read) {
        // Only the good record of each list is kept.
        EXPECT_EQ(read->WallDataList.size() + read->EnemyDataList.size() + read->ButtonDoorDataList.size() +
                      read->GroundDataList.size() + read->LightDataList.size(),
                  1u);
        EXPECT_FALSE(read->HasBoss());
    }
}

// The large whole numbers are chosen to look valid if cut to 32 bits: 4294967297 would become 1,
// 18446744073709551615 would become -1 and 18446744071562067968 the smallest int. 2147483648 and
// -2147483649 lie one step outside the range. For fractions, 1e39 fits a double but not a float,
// so only its record is lost, whereas 1e400 fits neither and the whole text is refused. The cases
// that do not load are the ones where no usable floor is left: no Green button, broken JSON or a
// number that cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Values, BadLayoutValue,
    ::testing::Values(
        BadValueCase{"DoorTypeOutOfRange",
                     WithList("ButtonDoorDataList", R"({"DoorType": 6}, {"DoorType": 2})"),
                     "ButtonDoorDataList[0].DoorType: 6 is not a value from 0 to 5", true},
        BadValueCase{"ShieldOutOfRange",
                     WithList("EnemyDataList", R"({"EnemyShieldLevel": -1}, {"EnemyShieldLevel": 2})"),
                     "EnemyDataList[0].EnemyShieldLevel: -1 is not a value from 0 to 2", true},
        BadValueCase{"NumberTooLargeForAFloat", WithList("WallDataList", R"({"WallPos": [1e39, 0, 0]}, {})"),
                     "WallDataList[0].WallPos[0]: not a finite number", true},
        BadValueCase{"ShortVector", WithList("WallDataList", R"({"WallScale": [1, 2]}, {})"),
                     "WallDataList[0].WallScale: not a list of 3 numbers", true},
        BadValueCase{"TextForANumber", WithList("LightDataList", R"({"LightRange": "far"}, {})"),
                     "LightDataList[0].LightRange: not a number", true},
        BadValueCase{"FractionForAnIndex", WithList("GroundDataList", R"({"GroundIndex": 1.5}, {})"),
                     "GroundDataList[0].GroundIndex: not a whole number", true},
        BadValueCase{"IndexBeyondInt", WithList("WallDataList", R"({"WallIndex": 4294967297}, {})"),
                     "WallDataList[0].WallIndex: out of the 32-bit range", true},
        BadValueCase{"IndexJustAboveInt", WithList("GroundDataList", R"({"GroundIndex": 2147483648}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"IndexJustBelowInt", WithList("GroundDataList", R"({"GroundIndex": -2147483649}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"IndexAtTwoToThe63",
                     WithList("GroundDataList", R"({"GroundIndex": 9223372036854775808}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"IndexThatWouldWrapToIntMin",
                     WithList("GroundDataList", R"({"GroundIndex": 18446744071562067968}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"IndexThatWouldWrapToMinusOne",
                     WithList("GroundDataList", R"({"GroundIndex": 18446744073709551615}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"IndexBeyond64Bits",
                     WithList("GroundDataList", R"({"GroundIndex": 18446744073709551616}, {})"),
                     "GroundDataList[0].GroundIndex: out of the 32-bit range", true},
        BadValueCase{"DoorTypeThatWouldWrapToMinusOne",
                     WithList("ButtonDoorDataList", R"({"DoorType": 18446744073709551615}, {"DoorType": 2})"),
                     "ButtonDoorDataList[0].DoorType: out of the 32-bit range", true},
        BadValueCase{"NumberForAFlag", WithList("EnemyDataList", R"({"IsPartrolEnemy": 1}, {})"),
                     "EnemyDataList[0].IsPartrolEnemy: not true or false", true},
        BadValueCase{"RecordNotAnObject", WithList("WallDataList", R"(3, {})"),
                     "WallDataList[0]: not an object", true},
        BadValueCase{"BossWithoutARotationPerPosition",
                     R"({"DoorButtonDataList": [{"DoorType": 1}], "WallDataList": [{}],
                         "BossEnemyData": {"BossIndex": 1, "BossPosList": [[0,0,0],[1,0,0]],
                                           "BossEulerList": [[0,0,0]]}})",
                     "BossEnemyData: needs a boss number above 0", true},
        BadValueCase{"BossNumberZero",
                     R"({"DoorButtonDataList": [{"DoorType": 1}], "WallDataList": [{}],
                         "BossEnemyData": {"BossIndex": 0, "BossPosList": [[0,0,0]], "BossEulerList": [[0,0,0]]}})",
                     "BossEnemyData: needs a boss number above 0", true},
        BadValueCase{"NoGreenButton", R"({"DoorButtonDataList": [{"DoorType": 2}]})", "no Green door button",
                     false},
        BadValueCase{"NotJson", "{\"Floor\": 1,", "not a JSON object", false},
        BadValueCase{"NumberBeyondTheReader", WithList("WallDataList", R"({"WallPos": [1e400, 0, 0]})"),
                     "the number 1e400 is too large to read", false},
        BadValueCase{"NegativeNumberBeyondTheReader",
                     WithList("GroundDataList", R"({"GroundIndex": -1e400})"),
                     "the number -1e400 is too large to read", false}));

// A boss number of -1 means that the floor has no boss and logs no error, unlike the 0 in
// BossNumberZero. The misspelt field costs only a warning: its button is kept, and since it is the
// Green one, the floor loads.
TEST(FloorLayout, ANoBossRecordIsQuietAndAMisspeltFieldIsWarnedOf) {
    engine::LogCapture log;
    const auto read = FloorLayoutLoader::Parse(
        R"({"DoorButtonDataList": [{"DoorType": 1, "DoorButonPos": [1, 0, 1]}], "BossEnemyData": {"BossIndex": -1}})",
        "F1.json");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->HasBoss());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DoorButtonDataList[0].DoorButonPos: unknown field"));
}

TEST(FloorLayout, BossValidity) {
    struct Case {
        int Index;
        size_t Positions, Eulers;
        bool Valid;
    };
    // A valid boss has a number above 0, at least one position and at least one rotation per
    // position. Spare rotations do no harm, as 2 positions with 3 rotations show, but 2 positions
    // with 1 rotation fail.
    for (const Case& c :
         {Case{1, 1, 1, true}, Case{3, 2, 3, true}, Case{0, 1, 1, false}, Case{-1, 1, 1, false},
          Case{1, 0, 1, false}, Case{1, 1, 0, false}, Case{1, 2, 1, false}}) {
        BossData boss;
        boss.BossIndex = c.Index;
        boss.BossPosList.resize(c.Positions);
        boss.BossEulerList.resize(c.Eulers);
        EXPECT_EQ(boss.IsValidBoss(), c.Valid) << c.Index << " " << c.Positions << " " << c.Eulers;
    }
    FloorConfigData noDoor;
    // The position and scale are filled in so that the type alone can decide the answer.
    noDoor.FinishDoorData = DoorData(DoorType::None, Vector3(1, 0, 1), Vector3::Zero(), Vector3::One());
    EXPECT_FALSE(noDoor.HasFinishDoor()) << "a placed door of type None is no finish door";
}

TEST(FloorLayout, RecordsOfPlacedUnits) {
    engine::Engine engine;
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyUnit>();
    enemy->EnemyIndex = 3;
    enemy->IsPatrolEnemy = false;
    enemy->ShieldLevel = ShieldLevelType::LevelOne;
    enemy->GetTransform().SetPosition(Vector3(1, 0, 2));
    engine::GameObject* dest = engine::GameObject::Create("Dest");
    dest->GetTransform().SetPosition(Vector3(5, 0, 2));
    enemy->TransPatrolDest = dest;
    // The patrol's start is taken from the unit's own transform and its end from the object that
    // TransPatrolDest points to, so both have to be placed before the record is made.
    const EnemyData data(*enemy);
    EXPECT_EQ(data.EnemyIdx, 3);
    EXPECT_FALSE(data.IsPartrolEnemy);
    EXPECT_EQ(data.EnemyPatrolStartPos, Vector3(1, 0, 2));
    EXPECT_EQ(data.EnemyPatrolDestPos, Vector3(5, 0, 2));
    EXPECT_EQ(data.EnemyShieldLevel, ShieldLevelType::LevelOne);

    std::vector<BossUnit*> stands;
    // The units are made out of order, and each one's x equals its BossOrder, so the positions
    // show directly how they were sorted.
    for (int order : {3, 1, 2}) {
        auto* boss = engine::GameObject::Create("Boss")->AddComponent<BossUnit>();
        boss->BossIndex = order == 3 ? 4 : 9; // the first unit's number counts
        boss->BossOrder = order;
        boss->GetTransform().SetPosition(Vector3(static_cast<float>(order), 0, 0));
        stands.push_back(boss);
    }
    // The number comes from the first unit as passed in, before sorting: order 3 comes first and
    // carries 4, while the others carry 9. The positions then follow BossOrder as x = 1, 2, 3.
    const BossData boss(stands);
    EXPECT_EQ(boss.BossIndex, 4);
    EXPECT_EQ(boss.BossPosList, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(boss.BossEulerList.size(), 3u);
    // With no units there is no first one to take a number from, so the record must equal a
    // default one.
    EXPECT_EQ(BossData(std::span<BossUnit* const>()), BossData());
}

// Gives each test an empty folder on disk and removes it afterwards, also when an assertion ended
// the test early.
class FloorFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Ids are reused, so anything left there by an earlier run is removed before the folder is
        // made.
        folder = std::filesystem::temp_directory_path() / ("floor_layout_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight after.
        std::ofstream(folder / name) << text;
    }
    std::filesystem::path folder;
};

TEST_F(FloorFolder, FloorsAreFoundByNumberAndAMissingOneLeavesItsPlaceEmpty) {
    // The three files with unsuitable names hold a layout that would load, so only their names can
    // keep them out. If F2.txt were accepted, place 2 would not stay empty.
    const std::string playable = R"({"DoorButtonDataList": [{"DoorType": 1}]})";
    Write("F1.json", R"({"Floor": 1, "DoorButtonDataList": [{"DoorType": 1}]})");
    Write("F3.json", R"({"Floor": 3, "DoorButtonDataList": [{"DoorType": 1}]})");
    Write("F03.json", playable);
    Write("Fx.json", playable);
    Write("F2.txt", playable);
    engine::LogCapture log;
    // The result reaches up to the highest number found, with floor n at position n - 1. Files 1
    // and 3 therefore give three places, and the middle one is empty and logged. Closing the gap
    // would shift floor 3 to the number 2.
    const auto floors = FloorLayoutLoader::LoadAll(folder);
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0]->Floor, 1);
    EXPECT_FALSE(floors[1]);
    EXPECT_EQ(floors[2]->Floor, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Floor layout 2 is missing"));
    EXPECT_EQ(FloorLayoutLoader::FloorFile(folder, 12), folder / "F12.json");

    engine::Engine engine;
    game_test::TestScene scene;
    ResourceManager* resources = scene.AddPools();
    // The gap has to survive the move into the resource manager as well: its list has three
    // entries, yet floor 2 gives null just like the numbers 0 and 4 outside the list.
    FloorLayoutLoader::LoadInto(*resources, folder);
    ASSERT_EQ(resources->FloorConfigList.size(), 3u);
    ASSERT_NE(resources->GetLoadedFloorConfigData(1), nullptr);
    EXPECT_EQ(resources->GetLoadedFloorConfigData(1)->ConfigData.Floor, 1);
    EXPECT_EQ(resources->GetLoadedFloorConfigData(2), nullptr);
    EXPECT_EQ(resources->GetLoadedFloorConfigData(3)->ConfigData.Floor, 3);
    EXPECT_EQ(resources->GetLoadedFloorConfigData(0), nullptr);
    EXPECT_EQ(resources->GetLoadedFloorConfigData(4), nullptr);
}

TEST(FloorLayout, TheShippedFloorsLoadCleanly) {
    engine::LogCapture log;
    const auto floors = FloorLayoutLoader::LoadAll(FloorLayoutLoader::DefaultFolder());
    ASSERT_GE(floors.size(), 3u);
    for (size_t i = 0; i < floors.size(); ++i) {
        // Stops at an empty place, because the checks below dereference the floor.
        ASSERT_TRUE(floors[i]) << "F" << i + 1;
        EXPECT_EQ(floors[i]->Floor, static_cast<int>(i + 1));
        EXPECT_FALSE(floors[i]->GroundDataList.empty());
        EXPECT_FALSE(floors[i]->WallDataList.empty());
        EXPECT_TRUE(floors[i]->HasFinishDoor());
    }
    // Counting warnings too means that a misspelt field in a shipped floor fails here, although
    // the floor itself would still load.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

} // namespace
