/*
 * Puts a PlayerUnit through damage, shield charges, invulnerability, debuffs, healing, gold
 * pickup, death and revive, and checks hit points, state, sounds and saved data after the calls.
 * Each test makes its agent with MakeAlly, whose number picks the ally row and with it the skill
 * in play, then often sets CurrHp directly and moves time on with Seconds or Step. The map, data,
 * body and UI belong to the fixture and outlive an agent, so the table-driven loops destroy the
 * agent, step a frame and reset what the next case would inherit. Where a sound is checked,
 * StopSounds runs just before the call that may play it.
 */
#include "HitPointsFixture.h"

#include "game/data/BuffType.h"

#include <functional>
#include <optional>

namespace player_test {
namespace {

// Rows run from the cases that ignore a hit, through shield charges, to hits that cost hit points
// and the Unbeatable skill. The return value is not the same as losing hit points: in the first
// Unbeatable row 50 falls to 20 and OnDamage still returns false.
TEST_F(HitPointsTest, OnDamageDecidesInItsOrder) {
    struct Case {
        const char* Name;
        int Ally;
        float StartHp;
        // Runs after StartHp and Before are applied, so it can add to or override them.
        std::function<void(HitPointsTest&, PlayerUnit&)> Arrange;
        float Damage;
        bool Tick;
        // Permits the hit reaction but does not force it: a killing hit goes to Death instead, and
        // a hit that is not taken leaves the state as it was.
        bool PlayHit;
        PlayerState Before;
        bool Taken;
        float Hp;
        PlayerState After;
        std::optional<bool> HurtSound; // none: a tick's sound is left to chance
        bool ShieldSound;
        // IsUnbeatable after the call. In the second row Arrange set it; in the Unbeatable rows
        // the hit itself switches it on.
        bool Invulnerable;
    };
    const auto none = [](HitPointsTest&, PlayerUnit&) {};
    const auto beatenBoss = [](HitPointsTest& t, PlayerUnit&) {
        BossUnit* boss = GameObject::Create("Boss")->AddComponent<BossUnit>();
        boss->MaxHp = 3;
        boss->CurrHp = 0;
        t.map->CurrBoss = boss;
    };
    // Damage is multiplied by the defence, so 10 at 0.5 takes 5 and 20 becomes 15. For ally 2 the
    // share of hit points before and after the hit decides: 50 to 20 of 100 crosses the threshold
    // and starts the invulnerability, while 30 to 25 begins at the threshold, crosses nothing and
    // is an ordinary hit.
    const Case cases[] = {
        {"dead: ignored", 9, 0, [](HitPointsTest&, PlayerUnit& u) { u.SetState(PlayerState::Death); }, 5, false,
         false, PlayerState::Death, false, 0, PlayerState::Death, false, false, false},
        {"invulnerable: ignored", 9, 50, [](HitPointsTest&, PlayerUnit& u) { u.IsUnbeatable = true; }, 5, false,
         true, PlayerState::Idle, false, 50, PlayerState::Idle, false, false, true},
        {"the boss beaten: ignored", 9, 50, beatenBoss, 5, false, true, PlayerState::Idle, false, 50,
         PlayerState::Idle, false, false, false},
        {"a shield charge absorbs a hit", 9, 50, [](HitPointsTest&, PlayerUnit& u) { u.ShieldCount = 1; }, 5,
         false, true, PlayerState::Idle, false, 50, PlayerState::Idle, false, true, false},
        {"a shield charge absorbs a tick too", 9, 50, [](HitPointsTest&, PlayerUnit& u) { u.ShieldCount = 2; },
         5, true, false, PlayerState::Idle, false, 50, PlayerState::Idle, false, true, false},
        {"defence 0.5 halves a hit", 1, 20, none, 10, false, false, PlayerState::Idle, true, 15,
         PlayerState::Idle, true, false, false},
        {"an enemy's attack plays no hit reaction", 9, 50, none, 10, false, false, PlayerState::Run, true, 40,
         PlayerState::Run, true, false, false},
        {"a turret's shot while running does", 9, 50, none, 10, false, true, PlayerState::Run, true, 40,
         PlayerState::Hit, true, false, false},
        {"a tick takes hit points", 9, 50, none, 10, true, false, PlayerState::Idle, true, 40,
         PlayerState::Idle, std::nullopt, false, false},
        {"the killing hit: death without the hurt sound", 9, 10, none, 10, false, true, PlayerState::Idle, true,
         0, PlayerState::Death, false, false, false},
        {"Unbeatable: 0.5 to 0.2 starts the invulnerability, silently", 2, 50, none, 30, false, true,
         PlayerState::Idle, false, 20, PlayerState::Idle, false, false, true},
        {"Unbeatable: 0.35 to 0 keeps the agent alive at 0", 2, 35, none, 50, false, true, PlayerState::Idle,
         false, 0, PlayerState::Idle, false, false, true},
        {"Unbeatable: at the threshold already, a plain hit", 2, 30, none, 5, false, false, PlayerState::Idle,
         true, 25, PlayerState::Idle, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The map is shared by the cases, so the beaten boss of one row would make the hits of the
        // later rows ignored.
        map->CurrBoss.Reset();
        Agent a = MakeAlly(c.Ally);
        PlayerUnit& unit = *a.Unit;
        unit.CurrHp = c.StartHp;
        unit.SetState(c.Before);
        c.Arrange(*this, unit);
        // Comes after the arranging, so that only sounds from OnDamage itself are counted.
        StopSounds();
        EXPECT_EQ(unit.OnDamage(c.Damage, c.Tick, c.PlayHit), c.Taken);
        EXPECT_FLOAT_EQ(unit.CurrHp, c.Hp);
        EXPECT_EQ(unit.CurrState(), c.After);
        if (c.HurtSound) {
            EXPECT_EQ(HurtSoundPlays(), *c.HurtSound);
        }
        EXPECT_EQ(Plays(SoundType::PlayerHitShield), c.ShieldSound);
        EXPECT_EQ(unit.IsUnbeatable, c.Invulnerable);
        engine::Destroy(&unit.GetGameObject());
        Step();
    }
}

// Charges and kill count depend on each other: the third kill grants 2 charges, the fourth leaves
// the count at 3, and only the loss of the last charge sets the count back to 0 so that kills add
// up again.
TEST_F(HitPointsTest, TheLastShieldChargeRestartsTheKillCount) {
    Agent a = MakeAlly(4);
    PlayerUnit& unit = *a.Unit;
    for (int i = 0; i < 3; ++i)
        unit.EnemyKillEvent();
    EXPECT_EQ(unit.ShieldCount, 2) << "three kills give SKILL_PLAY_TIME charges";
    unit.EnemyKillEvent();
    EXPECT_EQ(unit.EnemyKillCount, 3) << "kills while charges remain are not counted";
    // Absorbed by the first of the two charges, so the hit points stay at 100.
    EXPECT_FALSE(unit.OnDamage(10, false, false));
    unit.SetDebuff(DebuffType::Burning); // its first tick takes the second charge
    EXPECT_EQ(unit.ShieldCount, 0);
    EXPECT_EQ(unit.EnemyKillCount, 0);
    EXPECT_FLOAT_EQ(unit.CurrHp, 100);
    EXPECT_TRUE(unit.OnDamage(10, false, false)) << "no charge left";
    EXPECT_FLOAT_EQ(unit.CurrHp, 90);
    unit.EnemyKillEvent();
    EXPECT_EQ(unit.EnemyKillCount, 1) << "counting starts again";
}

// The skill needs a hit that begins above the threshold and ends below it. The first agent shows
// the window and its end, the second that only a heal back above the threshold arms the skill
// again.
TEST_F(HitPointsTest, TheUnbeatableSkillStartsOncePerCrossingAndEnds) {
    Agent a = MakeAlly(2);
    PlayerUnit& unit = *a.Unit;
    unit.CurrHp = 35;
    // 35 - 50 would be -15; the hit points stop at 0 and the agent lives, because this same hit
    // opens the window.
    EXPECT_FALSE(unit.OnDamage(50, false, false));
    EXPECT_FLOAT_EQ(unit.CurrHp, 0);
    // 1.5 seconds is still inside the window; the further 0.6 brings it to 2.1, which is past the
    // end.
    Seconds(1.5f);
    EXPECT_FALSE(unit.OnDamage(10, false, false)) << "still invulnerable";
    // IsDied follows the state and not the hit points, so an agent at 0 can be alive.
    EXPECT_FALSE(unit.IsDied());
    Seconds(0.6f);
    EXPECT_FALSE(unit.IsUnbeatable) << "over after SKILL_PLAY_TIME";
    // At 0 the agent is already below the threshold, so the skill does not start and even 1 point
    // of damage kills.
    EXPECT_TRUE(unit.OnDamage(1, false, false)) << "the next hit after the window kills";
    EXPECT_TRUE(unit.IsDied());

    Agent b = MakeAlly(2);
    PlayerUnit& other = *b.Unit;
    other.CurrHp = 50;
    // 50 to 20 crosses the threshold and opens the window; the later hit of 5 goes from 20 to 15,
    // entirely below it.
    other.OnDamage(30, false, false);
    Seconds(2.1f);
    EXPECT_FALSE(other.IsUnbeatable);
    EXPECT_TRUE(other.OnDamage(5, false, false));
    EXPECT_FALSE(other.IsUnbeatable) << "below the threshold nothing restarts it";
    // The argument is a share of the maximum, not points: 15 + 0.2 * 100 = 35. That is above the
    // threshold, so the next hit, 35 to 25, crosses it again.
    other.OnHealBuff(0.2f);
    EXPECT_FLOAT_EQ(other.CurrHp, 35);
    EXPECT_FALSE(other.OnDamage(10, false, false)) << "a heal above it arms it again";
    EXPECT_TRUE(other.IsUnbeatable);
}

// Hit points are read right after the debuff is applied, once it has run out, and again 2 seconds
// later to catch a tick chain that outlived it.
TEST_F(HitPointsTest, DebuffTicksTintsAndExpiry) {
    struct Case {
        const char* Name;
        DebuffType Type;
        // Calls made one after another in the same frame. Each starts its own chain of ticks, even
        // though the type is the same.
        int Applications;
        float StartHp;
        float HpAtOnce;
        float HpAfter; // once the debuff is over
        bool Dies;
        engine::Color Tint;
    };
    // With a value of 3, a tick each second and a duration of 2.5, ticks fall at 0, 1 and 2
    // seconds: 50, 47, 44, 41. Two chains take 6 each time and end at 32. Poison stops at 0.1
    // where 2 - 3 would go below zero, and an agent already at 0.05 is neither hurt nor lifted to
    // 0.1.
    const Case cases[] = {
        {"Poison ticks at once and every second while it lasts", DebuffType::Poison, 1, 50, 47, 41, false,
         engine::Color(0, 1, 0, 1)},
        {"Poison applied twice runs two chains", DebuffType::Poison, 2, 50, 44, 32, false,
         engine::Color(0, 1, 0, 1)},
        {"Burning ticks the same", DebuffType::Burning, 1, 50, 47, 41, false, engine::Color(1, 0, 0, 1)},
        {"Poison never kills: it leaves a sliver", DebuffType::Poison, 1, 2, 0.1f, 0.1f, false,
         engine::Color(0, 1, 0, 1)},
        {"below the sliver Poison leaves what is there", DebuffType::Poison, 1, 0.05f, 0.05f, 0.05f, false,
         engine::Color(0, 1, 0, 1)},
        {"Burning kills", DebuffType::Burning, 1, 2, 0, 0, true, engine::Color(1, 0, 0, 1)},
        {"Frozen takes nothing", DebuffType::Frozen, 1, 50, 50, 50, false, engine::Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Agent a = MakeAlly(9);
        PlayerUnit& unit = *a.Unit;
        unit.CurrHp = c.StartHp;
        for (int i = 0; i < c.Applications; ++i)
            unit.OnDebuff(c.Type);
        EXPECT_EQ(unit.CurrDebuff(), c.Type);
        EXPECT_NEAR(unit.CurrHp, c.HpAtOnce, 1e-4f);
        // The tint lives in the renderer's property block, so the later check looks for the block
        // being gone and not for a white tint.
        EXPECT_EQ(body->PropertyBlock().GetColor("_Color"), c.Tint);
        Seconds(4);
        EXPECT_NEAR(unit.CurrHp, c.HpAfter, 1e-4f);
        EXPECT_EQ(unit.IsDied(), c.Dies);
        // This holds for the row that dies too: death must not leave a debuff behind.
        EXPECT_EQ(unit.CurrDebuff(), DebuffType::None) << "over after its duration";
        EXPECT_FALSE(body->HasPropertyBlock()) << "the body's own colour again";
        Seconds(2);
        EXPECT_NEAR(unit.CurrHp, c.HpAfter, 1e-4f) << "the chains stopped";
        engine::Destroy(&unit.GetGameObject());
        Step();
    }
}

// Only one debuff is held at a time. The same type again renews the time without a sound; a
// different type takes its place, with its own sound and its own first tick.
TEST_F(HitPointsTest, ReapplyingADebuffRestartsItsTimeAndAnotherReplacesIt) {
    Agent a = MakeAlly(9);
    PlayerUnit& unit = *a.Unit;
    StopSounds();
    unit.OnDebuff(DebuffType::Frozen);
    EXPECT_TRUE(Plays(SoundType::OnDebuffFrozen));
    StopSounds();
    Seconds(1.5f);
    unit.OnDebuff(DebuffType::Frozen);
    EXPECT_FALSE(Plays(SoundType::OnDebuffFrozen)) << "the same debuff starts no sound";
    // Now 2.5 seconds have passed since the first application but only 1 since the second, which
    // tells a renewed time from one that kept running.
    Seconds(1.0f);
    EXPECT_EQ(unit.CurrDebuff(), DebuffType::Frozen) << "its time started again";
    unit.OnDebuff(DebuffType::Poison);
    EXPECT_EQ(unit.CurrDebuff(), DebuffType::Poison);
    EXPECT_TRUE(Plays(SoundType::OnDebuffPoison));
    // Only the immediate Poison tick has cost anything, 100 - 3, since Frozen takes no hit points.
    EXPECT_FLOAT_EQ(unit.CurrHp, 97);
}

// The sound is random, so the test counts over many ticks. One in five of 400 is 80, with a
// standard deviation of 8; the limits of 40 and 120 lie five deviations away, so a chance failure
// is very unlikely.
TEST_F(HitPointsTest, ATickPlaysTheHurtSoundAboutOneTimeInFive) {
    Agent a = MakeAlly(9);
    int sounded = 0;
    constexpr int Ticks = 400;
    for (int i = 0; i < Ticks; ++i) {
        // Without the refill 400 ticks of 1 would use up the 100 hit points, and the ASSERT_TRUE
        // below would fail once the agent died.
        a.Unit->CurrHp = 100;
        StopSounds();
        ASSERT_TRUE(a.Unit->OnDamage(1, true, false));
        if (HurtSoundPlays()) ++sounded;
    }
    EXPECT_GT(sounded, Ticks / 10);
    EXPECT_LT(sounded, Ticks * 3 / 10);
}

TEST_F(HitPointsTest, ADebuffWithoutTickTimeTicksOnceAndStops) {
    LogCapture log;
    std::string tables = game_test::TablesJson(HitPointTables());
    // The text runs on into the key of the following row, so it picks the row before "3" even if
    // another row holds the same three values. It has to match the table text exactly, line break
    // included; otherwise the ASSERT_NE stops the test.
    const std::string poison = R"("DEBUFF_DURATION": 2.5, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 3},
  "3")";
    const size_t at = tables.find(poison);
    ASSERT_NE(at, std::string::npos);
    tables.replace(at, poison.size(), R"("DEBUFF_DURATION": 2.5, "DEBUFF_TICK": 0, "DEBUFF_VALUE": 3},
  "3")");
    // Loaded before the agent is made, so that the agent and its debuff work with the edited row.
    data->LoadTables(engine::TableDataFile::FromText(tables));
    Agent a = MakeAlly(9);
    a.Unit->OnDebuff(DebuffType::Poison);
    Seconds(1);
    EXPECT_FLOAT_EQ(a.Unit->CurrHp, 97) << "the tick at once, then no chain";
    EXPECT_TRUE(log.Has("no tick time"));
}

// Heals are shares of the maximum of 100: 30 + 50 = 80, then 80 + 50 is cut to 100. The gold cases
// check the amount booked and the text shown separately, because they differ.
TEST_F(HitPointsTest, HealAndGoldPickup) {
    Agent a = MakeAlly(9);
    a.Unit->CurrHp = 30;
    a.Unit->OnHealBuff(0.5f);
    EXPECT_FLOAT_EQ(a.Unit->CurrHp, 80);
    EXPECT_FLOAT_EQ(data->LastHp(), 80) << "kept for the next floor";
    a.Unit->OnHealBuff(0.5f);
    EXPECT_FLOAT_EQ(a.Unit->CurrHp, 100) << "never above the maximum";

    struct Case {
        const char* Name;
        int Ally;
        int Coin;
        int Gold;
        // Shows the coins picked up and the multiplier, not the product: 3 coins at 1.5 book 4
        // (4.5 floored) but read "+3 x1.5".
        const char* Label;
    };
    const Case cases[] = {
        {"a plain pickup", 9, 1, 1, "+1"},
        {"the Gold skill doubles", 6, 1, 2, "+1 x2"},
        {"a multiplier of 1.5 is floored and shown as it is", 7, 3, 4, "+3 x1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Agent agent = MakeAlly(c.Ally);
        // Gold adds up in the shared data; without the reset the second row would find 1 + 2 = 3
        // in place of 2.
        data->SetGold(0);
        label->SetText({});
        GameUIManager::Instance()->GainGoldInfo->OnDisable(); // the label's sum starts again
        agent.Unit->OnGainGold(c.Coin);
        EXPECT_EQ(data->Gold(), c.Gold);
        EXPECT_EQ(label->GetText(), c.Label);
        engine::Destroy(&agent.Unit->GetGameObject());
        Step();
    }
}

TEST_F(HitPointsTest, HitPointsNeverRiseAboveTheMaximum) {
    // Table values that turn a change upwards: a negative attack, tick or defence, a revive share above 1.
    std::string tables = game_test::TablesJson(HitPointTables());
    const std::string ratio = "\"REVIVE_HP_RATIO\": 0.5";
    // If the text were missing, replace would throw out_of_range, so the test cannot pass on
    // tables that were not edited.
    tables.replace(tables.find(ratio), ratio.size(), "\"REVIVE_HP_RATIO\": 1.5");
    data->LoadTables(engine::TableDataFile::FromText(tables));

    struct Case {
        const char* Name;
        int Ally;
        float StartHp;
        std::function<void(PlayerUnit&)> Change;
    };
    // Each change would overshoot 100 if nothing held it: 95 + 50 = 145 for the negative attacks
    // and the tick, 50 * -1 taken from 95 for the defence, and 1.5 * 100 = 150 for the revive.
    const Case cases[] = {
        {"a negative attack", 9, 95, [](PlayerUnit& u) { u.OnDamage(-50, false, true); }},
        {"a negative tick", 9, 95, [](PlayerUnit& u) { u.OnDamage(-50, true, false); }},
        {"a negative defence", 9, 95,
         [](PlayerUnit& u) {
             u.CurrDef = -1;
             u.OnDamage(50, false, false);
         }},
        {"a negative attack above the Unbeatable threshold", 2, 95,
         [](PlayerUnit& u) { u.OnDamage(-50, false, false); }},
        {"a revive share above 1", 9, 0, [](PlayerUnit& u) { u.Revive(true, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Agent a = MakeAlly(c.Ally);
        PlayerUnit& unit = *a.Unit;
        unit.CurrHp = c.StartHp;
        c.Change(unit);
        EXPECT_FLOAT_EQ(unit.CurrHp, unit.MaxHp);
        EXPECT_FLOAT_EQ(unit.CurrHpRatio(), 1);
        engine::Destroy(&unit.GetGameObject());
        Step();
    }
}

// OnDamage only brings the agent to Death. What follows is decided in OnDeathEndAnimEvent, which
// the test calls by hand: with an ExtraLife buff it revives the agent and removes the buff,
// without one the floor is lost.
TEST_F(HitPointsTest, DeathWithTheExtraLifeRevivesAndUsesItUp) {
    // The string lists buff indexes, each closed by a slash. Index 1 is there to show that using
    // up the extra life removes nothing else.
    data->SetCurrBuffStr("1/5/");
    Agent a = MakeAlly(9);
    PlayerUnit& unit = *a.Unit;
    EXPECT_TRUE(unit.OnDamage(1000, false, false));
    EXPECT_TRUE(unit.IsDied());
    unit.OnDeathEndAnimEvent();
    EXPECT_FALSE(unit.IsDied());
    EXPECT_EQ(unit.CurrState(), PlayerState::Idle);
    EXPECT_FLOAT_EQ(unit.CurrHp, 100) << "an extra life revives at full hit points";
    EXPECT_TRUE(unit.IsUnbeatable);
    EXPECT_FALSE(data->ContainBuff(BuffType::ExtraLife)) << "the ExtraLife row at index 5 is used up";
    EXPECT_TRUE(data->ContainBuff(1));
    EXPECT_TRUE(main->IsGamePlaying) << "no lost floor";
    EXPECT_FALSE(GameUIManager::Instance()->ShownResult.has_value());

    // Waits out the invulnerability given by the revive, or the second killing hit would be
    // ignored.
    Seconds(2.1f);
    EXPECT_TRUE(unit.OnDamage(1000, false, false));
    unit.OnDeathEndAnimEvent();
    EXPECT_TRUE(unit.IsDied()) << "one extra life, one revive";
    EXPECT_FALSE(main->IsGamePlaying) << "the floor is lost";
    EXPECT_EQ(GameUIManager::Instance()->ShownResult, std::optional<bool>(false));
}

// Uses ally 2 because its Unbeatable skill and the revive share the IsUnbeatable flag;
// IsReviveUnbeatable keeps the skill from ending the revive's window early.
TEST_F(HitPointsTest, ARevivedAgentIsInvulnerableForItsWindow) {
    Agent a = MakeAlly(2);
    PlayerUnit& unit = *a.Unit;
    RecordingEnemy* enemy = MakeEnemy({5, 0, 0});
    unit.OnDebuff(DebuffType::Burning);
    // Already below the threshold, so the hit kills instead of starting the skill.
    unit.CurrHp = 20;
    EXPECT_TRUE(unit.OnDamage(1000, false, false));
    bool called = false;
    // The callback has run by the time Revive returns, so callers can't count on a later frame.
    unit.Revive(true, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(unit.CurrHp, 50) << "REVIVE_HP_RATIO of the maximum";
    EXPECT_FLOAT_EQ(data->LastHp(), 50);
    EXPECT_EQ(unit.CurrDebuff(), DebuffType::None);
    EXPECT_EQ(enemy->Revives, 1) << "the floor's enemies drop their attacks";
    EXPECT_TRUE(unit.IsReviveUnbeatable);

    Seconds(1);
    EXPECT_FALSE(unit.OnDamage(40, false, false));
    unit.PlayerUnbeatableControl(false);
    EXPECT_TRUE(unit.IsUnbeatable) << "the skill cannot end the revive's window";
    Seconds(1.1f);
    EXPECT_FALSE(unit.IsUnbeatable);
    EXPECT_FALSE(unit.IsReviveUnbeatable);
    // For this ally a hit that begins above the threshold returns false even if it doesn't cross
    // it. The hit points still drop from 50 to 40.
    EXPECT_FALSE(unit.OnDamage(10, false, false)) << "0.5 to 0.4: above the skill's threshold";
    EXPECT_FLOAT_EQ(unit.CurrHp, 40);
}

// The wait limits the reaction, not the damage: OnDamage returns true for all three hits. The hit
// at 0.5 seconds doesn't renew the wait, so the one at 1.1 seconds reacts again.
TEST_F(HitPointsTest, AHitReactionWaitsASecondBeforeTheNext) {
    Agent a = MakeAlly(9);
    PlayerUnit& unit = *a.Unit;
    EXPECT_TRUE(unit.OnDamage(1, false, true));
    EXPECT_EQ(unit.CurrState(), PlayerState::Hit);
    // Brings the state from Hit back to Idle, so that Idle after the next hit proves there was no
    // new reaction.
    unit.OnHitEndAnimEvent();
    Seconds(0.5f);
    EXPECT_TRUE(unit.OnDamage(1, false, true));
    EXPECT_EQ(unit.CurrState(), PlayerState::Idle) << "a beam's next hit leaves the stick to the player";
    Seconds(0.6f);
    EXPECT_TRUE(unit.OnDamage(1, false, true));
    EXPECT_EQ(unit.CurrState(), PlayerState::Hit);
}

} // namespace
} // namespace player_test
