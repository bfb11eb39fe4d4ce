/*
 * Checks the ally skills that build up or run for a time: speed stacks, the recovery window,
 * BlackOut, cloaking and the skill reach. MakeAlly picks the skill by ally number, unit events
 * such as hits, kills or stick input set it off, and Seconds moves its clock. Several waits are
 * split around a repeated trigger, to show whether the repeat renews a running window.
 */
#include "HitPointsFixture.h"

#include <cmath>

namespace player_test {
namespace {

// Each taken hit multiplies the speed by 1.1 up to three times, so the fourth hit leaves it at
// 1.331.
TEST_F(HitPointsTest, MoveSpeedStacksToItsMaximumAndTicksAddNone) {
    Agent a = MakeAlly(1);
    PlayerUnit& unit = *a.Unit;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(unit.OnDamage(1, false, false));
    EXPECT_EQ(unit.MoveSpeedSkillLevel, 3) << "held at MOVE_SKILL_MAX_LV";
    EXPECT_FLOAT_EQ(unit.MoveSpeed_Skill, 1.1f * 1.1f * 1.1f);

    Agent b = MakeAlly(1);
    b.Unit->OnDebuff(DebuffType::Burning);
    // Shows that the tick did land, so the missing stack below is due to its being a tick.
    EXPECT_LT(b.Unit->CurrHp, 20.0f);
    EXPECT_EQ(b.Unit->MoveSpeedSkillLevel, 0) << "a tick adds no stack";
    EXPECT_FLOAT_EQ(b.Unit->MoveSpeed_Skill, 1);
}

// RecoveryCounterStart opens a window and RecoverySkillCheckAndPlay spends it; the second does
// nothing unless a window is open.
TEST_F(HitPointsTest, HpRecoveryHealsOncePerWindowOpenedByAnAttack) {
    Agent a = MakeAlly(3);
    PlayerUnit& unit = *a.Unit;

    // A turret's shot or a trap opens no window: only callers that arm it after a taken hit do.
    EXPECT_TRUE(unit.OnDamage(40, false, true));
    unit.RecoverySkillCheckAndPlay();
    EXPECT_FLOAT_EQ(unit.CurrHp, 60);

    unit.RecoveryCounterStart();
    EXPECT_TRUE(unit.IsHpRecoveryAble());
    Seconds(2);
    unit.RecoveryCounterStart(); // an open window is not prolonged
    Seconds(0.5f);
    StopSounds();
    unit.RecoverySkillCheckAndPlay();
    EXPECT_FLOAT_EQ(unit.CurrHp, 85) << "a quarter of the maximum";
    EXPECT_TRUE(Plays(SoundType::PlayerIncreaseHP));
    unit.RecoverySkillCheckAndPlay();
    EXPECT_FLOAT_EQ(unit.CurrHp, 85) << "one heal per window";

    unit.RecoveryCounterStart();
    // 2 + 1.1 = 3.1 seconds from the opening. Had the second start renewed the window, only 1.1
    // would have passed and it would still be open.
    Seconds(2);
    unit.RecoveryCounterStart();
    Seconds(1.1f);
    EXPECT_FALSE(unit.IsHpRecoveryAble()) << "closed SKILL_PLAY_TIME after it opened";
    unit.RecoverySkillCheckAndPlay();
    EXPECT_FLOAT_EQ(unit.CurrHp, 85);
}

TEST_F(HitPointsTest, BlackOutRunsItsTimeAndKillsDuringItDoNotExtendIt) {
    Agent a = MakeAlly(5);
    PlayerUnit& unit = *a.Unit;
    RecordingEnemy* enemy = MakeEnemy({4, 0, 0});
    StopSounds();
    unit.EnemyKillEvent();
    EXPECT_TRUE(unit.IsBlackOutActive);
    EXPECT_TRUE(Plays(SoundType::PlayerBlackOutActive));
    // Enemies are told of changes only: the kill during the BlackOut adds no second true to this
    // list.
    EXPECT_EQ(enemy->BlackOuts, std::vector<bool>{true});
    Seconds(1);
    unit.EnemyKillEvent();
    Seconds(1.1f);
    EXPECT_FALSE(unit.IsBlackOutActive) << "SKILL_PLAY_TIME after the first kill";
    EXPECT_EQ(enemy->BlackOuts, (std::vector<bool>{true, false}));
    unit.EnemyKillEvent();
    EXPECT_TRUE(unit.IsBlackOutActive) << "a kill after it ended starts a new one";

    // Init in the middle of a BlackOut has to stop the routine and tell the enemies, or they would
    // stay blacked out.
    ASSERT_TRUE(unit.Init(stick)) << "the next floor";
    EXPECT_FALSE(unit.IsBlackOutActive);
    EXPECT_FALSE(unit.SkillRoutine.IsRunning());
    EXPECT_EQ(enemy->BlackOuts.back(), false);
}

TEST_F(HitPointsTest, TheCloakGoesOnStandingStillAndOffAtTheFirstStep) {
    Agent a = MakeAlly(8);
    PlayerUnit& unit = *a.Unit;
    StopSounds();
    Step();
    EXPECT_TRUE(unit.IsCloakingState);
    EXPECT_EQ(body->SharedMaterial(), pools->ResPrefabBundle.MatAndroidCloaking);
    EXPECT_TRUE(Plays(SoundType::StealthOn));
    Touch(engine::TouchPhase::Began, StickCentre);
    // The touch begins at the centre, so this move is the first real tilt of the stick.
    Touch(engine::TouchPhase::Moved, StickCentre + Vector2{60, 0});
    EXPECT_FALSE(unit.IsCloakingState) << "the first step uncloaks";
    EXPECT_EQ(body->SharedMaterial(), pools->ResPrefabBundle.MatAndroidNormal);
    Lift();
    EXPECT_TRUE(unit.IsCloakingState);

    Agent other = MakeAlly(9);
    other.Unit->SetCloaking(true);
    EXPECT_FALSE(other.Unit->IsCloakingState) << "only the cloaking ally cloaks";
}

// The agent stands at (1, 0, 1) with reach 7. A distance of exactly 7 counts as within (8 - 1
// along x), and height counts too: 7.5 straight up is outside.
TEST_F(HitPointsTest, TheSkillReachIsTheAllysValueAroundTheFloorsAgent) {
    MakeAlly(5, {1, 0, 1}); // BlackOut, reach 7
    const struct {
        Vector3 Point;
        bool Within;
    } cases[] = {{{8, 0, 1}, true}, {{1, 0, -6}, true}, {{8.01f, 0, 1}, false}, {{1, 7.5f, 1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerUnit::IsWithinSkillReach(c.Point), c.Within)
            << c.Point.x << "," << c.Point.y << "," << c.Point.z;
    // The function is static and measures from the map's CurrPlayer, so with none set the answer
    // is false even for the agent's own spot.
    map->CurrPlayer.Reset();
    EXPECT_FALSE(PlayerUnit::IsWithinSkillReach({1, 0, 1})) << "no agent on the floor";
}

} // namespace
} // namespace player_test
