/*
 * Checks the constant tables for weapon knockback and death jumps, and the layer mask that is
 * built from layer names. The mask tests depend on process-wide layer names, so a scoped helper
 * sets them up and takes them away again.
 */
#include "game/core/GameConst.h"

#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

namespace {

// Names the obstacle layers for one test and clears them afterwards (the layer table is process-wide).
class ObstacleLayers {
public:
    // Without the glass layer, number 13 stays unnamed, which lets a test look up a name that no
    // layer has.
    explicit ObstacleLayers(bool withGlassLayer) {
        Name(8, "Wall");
        Name(9, "ButtonDoor");
        Name(10, "FinishDoor");
        Name(11, "BombBarrel");
        Name(12, "CrashProp");
        if (withGlassLayer) Name(13, "Glass");
    }
    // Setting an empty name undoes the naming, also when a check in the test has failed, so later
    // tests do not see these layers.
    ~ObstacleLayers() {
        for (int layer : named_)
            engine::LayerMask::SetLayerName(layer, "");
    }

private:
    void Name(int layer, const char* name) {
        engine::LayerMask::SetLayerName(layer, name);
        named_.push_back(layer);
    }
    std::vector<int> named_;
};

} // namespace

TEST(GameConst, KnockDistanceByWeapon) {
    struct Case {
        WeaponType Weapon;
        bool Reduced;
        float Distance;
    };
    // The reduced rows are 0.6 of the normal distance: 3.5 * 0.6 = 2.1 for the rifle and 2.3 * 0.6
    // = 1.38 for the katana. A value cast from 9 must get the same 3.5 as None.
    const Case cases[] = {
        {WeaponType::Katana, false, 2.3f},         {WeaponType::Pistol, false, 2.8f},
        {WeaponType::Rifle, false, 3.5f},          {WeaponType::Rpg, false, 4.0f},
        {WeaponType::SRpg, false, 4.0f},           {WeaponType::None, false, 3.5f},
        {WeaponType::Rifle, true, 2.1f},           {WeaponType::Katana, true, 1.38f},
        {static_cast<WeaponType>(9), false, 3.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameConst::GetKnockDistance(c.Weapon, c.Reduced), c.Distance)
            << static_cast<int>(c.Weapon);
}

TEST(GameConst, DeathJumpPowerIsHigherForRockets) {
    EXPECT_FLOAT_EQ(GameConst::GetDeathJumpPower(WeaponType::Katana), 1.0f);
    EXPECT_FLOAT_EQ(GameConst::GetDeathJumpPower(WeaponType::Rpg), 1.35f);
    EXPECT_FLOAT_EQ(GameConst::GetDeathJumpPower(WeaponType::SRpg), 1.35f);
    EXPECT_FLOAT_EQ(GameConst::GetDeathJumpPower(WeaponType::None), 1.0f);
}

TEST(GameConst, ObstacleMasksDifferExactlyInTheGlassBit) {
    ObstacleLayers layers(true);
    // Layers 8 to 12 set bits 8 to 12, which is 0x1F00; asking for glass adds bit 13.
    EXPECT_EQ(GameConst::GetObstacleLayerMask(false), 0b1'1111'0000'0000u);
    EXPECT_EQ(GameConst::GetObstacleLayerMask(true), 0b11'1111'0000'0000u);
}

TEST(GameConst, MissingLayerAddsNoBitAndLogsAnError) {
    ObstacleLayers layers(false);
    engine::LogCapture log;
    EXPECT_EQ(GameConst::GetObstacleLayerMask(false), 0b1'1111'0000'0000u);
    // The name "Glass" is looked up only when the flag asks for it, so a missing layer stays
    // silent here and is logged by the next call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(GameConst::GetObstacleLayerMask(true), 0b1'1111'0000'0000u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Glass"));
}
