/*
 * Checks how the floor's object passes events on to the units standing on it: blasts, enemy
 * deaths, the alarm, blackouts and a revive. No layout is built here. The helpers of the fixture
 * create units by hand and enter them in the map's lists, and the tests then call one event method
 * and read the units, the counter or the sounds. Game time moves only when a test runs frames, at
 * 60 to the second, so a result read straight after a call was produced inside that call.
 */
#include "PoolFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/content/DoorTemplates.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/BossData.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace stage_test {
namespace {

// An enemy whose state the test sets and whose relayed calls it counts.
class ProbeEnemy : public EnemyUnit {
public:
    // Writes the state directly, so a test can also bring an enemy back from a later state. A
    // death must be reported to the map as well, because setting the field alone does not enter
    // the enemy among its dead.
    void Force(EnemyState state) {
        CurrState = state;
        if (state == EnemyState::Die) MapUnit::Instance()->AddDiedEnemy(*this);
    }
    // The base method is left out on purpose of the count: the enemy keeps its state when hit, so
    // a second blast can reach it again and raise the count to 2.
    void OnDamage(Vector3 origin) override {
        ++Damaged;
        LastOrigin = origin;
    }
    // Records the switch before handing it to the real handler, so the list holds the calls in
    // their order, with repeats.
    void OnBlackOutControl(bool on) override {
        BlackOuts.push_back(on);
        EnemyUnit::OnBlackOutControl(on);
    }
    void OnRevivePlayer() override { ++Revived; }

    int Damaged = 0;
    Vector3 LastOrigin;
    std::vector<bool> BlackOuts;
    int Revived = 0;
};

class MapUnitEventTest : public PoolTest {
protected:
    // The base class creates the map and the pools first; until then the resources pointer used
    // below is null.
    void SetUp() override {
        PoolTest::SetUp();
        data = scene.AddData();
        sound = scene.AddSynthesisedSounds();
        // Made by the counting template, so Made() gives the number of explosion effects created.
        resources->ResPrefabBundle.GoResFxExplosion = EffectTemplate("Explosion");
        // The first frame of a floor stops the alarm that never ran.
        engine->Step();
    }

    // The returned pointer is for the test to read; the map reaches the enemy through its list
    // entry. An enemy added as Die is also entered among the map's dead, by way of Force.
    ProbeEnemy* AddEnemy(Vector3 at, EnemyState state = EnemyState::Patrol) {
        auto* enemy = GameObject::Create("Enemy")->AddComponent<ProbeEnemy>();
        enemy->GetTransform().SetPosition(at);
        enemy->Force(state);
        map->CurrEnemyUnitList.emplace_back(enemy);
        return enemy;
    }
    BombBarrelUnit* AddBarrel(Vector3 at) {
        auto* barrel = GameObject::Create("Barrel")->AddComponent<BombBarrelUnit>();
        barrel->BombBarrelIndex = 1;
        barrel->GetTransform().SetPosition(at);
        map->CurrBombBarrelUnitList.emplace_back(barrel);
        return barrel;
    }
    CrashPropUnit* AddProp(Vector3 at) {
        GameObject* go = GameObject::Create("Prop");
        auto* prop = go->AddComponent<CrashPropUnit>();
        prop->PropCollider = go->AddComponent<engine::BoxCollider>();
        go->GetTransform().SetPosition(at);
        map->CurrCrashPropUnitList.emplace_back(prop);
        return prop;
    }
    // Starts as an unbroken pane: the whole object is active and the broken one hidden, so a test
    // sees the change only if a blast causes it.
    GlassUnit* AddGlass(Vector3 at) {
        GameObject* go = GameObject::Create("Glass");
        auto* glass = go->AddComponent<GlassUnit>();
        glass->GoGlass = GameObject::Create("Whole", &go->GetTransform());
        glass->GoBrokenGlass = GameObject::Create("Broken", &go->GetTransform());
        glass->GoBrokenGlass->SetActive(false);
        go->GetTransform().SetPosition(at);
        map->CurrGlassUnitList.emplace_back(glass);
        return glass;
    }
    BuzzerUnit* AddBuzzer() {
        GameObject* go = GameObject::Create("Buzzer");
        auto* buzzer = go->AddComponent<BuzzerUnit>();
        auto* fx = GameObject::Create("Alarm", &go->GetTransform())->AddComponent<engine::ParticleSystem>();
        // A looping effect that does not start by itself: it plays only after the alarm starts it,
        // and ends only when it is stopped.
        fx->Loop = true;
        fx->PlayOnAwake = false;
        buzzer->FxBuzzerAlarm = fx;
        map->CurrBuzzerUnitList.emplace_back(buzzer);
        return buzzer;
    }
    // Gives null, and leaves the map without a finish door, when the template yields no object.
    // Callers must check the result before using it.
    FinishDoorUnit* AddFinishDoor() {
        GameObject* go = DoorTemplates::Door(DoorType::Finish).Instantiate();
        auto* door = go ? go->GetComponent<FinishDoorUnit>() : nullptr;
        map->CurrFinishDoorUnit = door;
        return door;
    }
    // The map holds one boss, so a second call replaces the one it refers to.
    BossUnit* AddBoss(Vector3 at) {
        auto* boss = GameObject::Create("Boss")->AddComponent<BossUnit>();
        boss->GetTransform().SetPosition(at);
        map->CurrBoss = boss;
        return boss;
    }
    // Reads the left panel alone. It slides along its local x, and past 0.5 counts as open, which
    // leaves room for a tween that has not quite reached its end.
    bool DoorOpened(const FinishDoorUnit* door) const {
        return door->DctPosDoorLeft->GetTransform().LocalPosition().x > 0.5f;
    }

    GameDataManager* data = nullptr;
    GameSoundManager* sound = nullptr;
};

TEST_F(MapUnitEventTest, ExplosionReachesTwoAndAHalfOnTheGroundAndNeverTheBoss) {
    struct Case {
        const char* Name;
        // Measured along the floor from the blast; each unit but the boss is put this far away, in
        // its own direction.
        float Distance;
        float Height; // of the units above the ground
        bool Hit;
    };
    const Case cases[] = {
        {"at 2.5", 2.5f, 0, true},
        {"at 2.51", 2.51f, 0, false},
        {"2 away, 2 higher up", 2.0f, 2.0f, true},
        {"2.5 away, 3 lower down", 2.5f, -3.0f, true},
        {"2.51 away, higher up", 2.51f, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Units of the earlier cases still exist in the scene. Emptying the lists keeps this
        // case's blast from reaching them.
        map->CurrEnemyUnitList.clear();
        map->CurrBombBarrelUnitList.clear();
        map->CurrCrashPropUnitList.clear();
        map->CurrGlassUnitList.clear();
        // Neither the blast's height nor the units' counts: reach is measured on the floor plane.
        const Vector3 point{10, 1.5f, 10};
        // The blast is 1.5 above the ground, so this turns a height above the ground into an
        // offset from it. For 3 lower down it is -4.5: the straight distance is then about 5.1,
        // yet the unit must be hit at 2.5 along the floor.
        const float dy = c.Height - 1.5f;
        ProbeEnemy* enemy = AddEnemy(point + Vector3{c.Distance, dy, 0});
        ProbeEnemy* dead = AddEnemy(point + Vector3{0, dy, c.Distance}, EnemyState::Die);
        // A barrel that is hit explodes too. The others stand out of its reach: with a distance of
        // 2 the nearest, the prop, is about 2.83 away. The enemy opposite therefore counts one
        // hit, not two.
        BombBarrelUnit* barrel = AddBarrel(point + Vector3{-c.Distance, dy, 0});
        CrashPropUnit* prop = AddProp(point + Vector3{0, dy, -c.Distance});
        // The factors 0.6 and 0.8 keep the full distance on a slanted line: 2.5 gives 1.5 and 2.0.
        // A reach measured per axis or as a square would fail at 2.51.
        GlassUnit* glass = AddGlass(point + Vector3{c.Distance * 0.6f, dy, c.Distance * 0.8f});
        // Straight above or below the blast, at floor distance 0, so only its being the boss can
        // spare it.
        BossUnit* boss = AddBoss(point + Vector3{0, dy, 0});
        boss->CurrHp = boss->MaxHp = 2;

        map->OnExplosion(point);
        EXPECT_EQ(enemy->Damaged, c.Hit ? 1 : 0);
        if (c.Hit) {
            EXPECT_EQ(enemy->LastOrigin, point);
        }
        // The corpse is as far away as the living enemy and still must not be hit.
        EXPECT_EQ(dead->Damaged, 0);
        EXPECT_EQ(barrel->GetGameObject().ActiveSelf(), !c.Hit);
        EXPECT_EQ(prop->IsCrashed(), c.Hit);
        EXPECT_EQ(glass->IsBroken(), c.Hit);
        EXPECT_EQ(boss->CurrHp, 2);
    }
}

TEST_F(MapUnitEventTest, BarrelsTwoApartExplodeAsAChainInOneCallEachOnce) {
    BombBarrelUnit* first = AddBarrel({0, 0, 0});
    BombBarrelUnit* second = AddBarrel({2, 0, 0});
    // Reached by both barrels' blasts, then only by the second's.
    ProbeEnemy* between = AddEnemy({1, 0, 0});
    ProbeEnemy* beyond = AddEnemy({4, 0, 0});

    // This blast reaches only the first barrel, 2 away. The first barrel's blast reaches the enemy
    // at 1 and the second barrel at 2. The second's reaches the enemies at 1 and 4, which makes
    // two hits and one hit.
    map->OnExplosion({-2, 0, 0});
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(between->Damaged, 2);
    EXPECT_EQ(beyond->Damaged, 1);
    // One effect per blast: the call's own and one for each barrel.
    EXPECT_EQ(Made(), 3);
    EXPECT_TRUE(sound->IsPlaying(SoundType::ExplosionRpg));
    // Gone barrels stay in the list and never blast again.
    ASSERT_EQ(map->CurrBombBarrelUnitList.size(), 2u);
    // Both barrels lie 1 away from this blast and the far enemy 3 away. Were a barrel to explode
    // again, there would be more than one new effect, and the second barrel would hit that enemy
    // once more.
    map->OnExplosion({1, 0, 0});
    EXPECT_EQ(Made(), 4);
    EXPECT_EQ(beyond->Damaged, 1);
}

TEST_F(MapUnitEventTest, LastEnemyDeathWithoutBossOpensTheFinishDoorAndPlaysTheClear) {
    for (bool bossFloor : {false, true}) {
        SCOPED_TRACE(bossFloor ? "boss floor" : "floor without boss");
        map->CurrEnemyUnitList.clear();
        map->CurrBoss.Reset();
        if (bossFloor) AddBoss({0, 0, 20});
        FinishDoorUnit* door = AddFinishDoor();
        ASSERT_NE(door, nullptr);
        GameUIManager* hud = GameUIManager::Instance();
        auto* counter = GameObject::Create("Counter")->AddComponent<EnemyCountFrame>();
        counter->TxtCnt = GameObject::Create("Count")->AddComponent<engine::Text>();
        counter->GoComplete = GameObject::Create("Complete");
        hud->EnemyCntInfo = counter;
        std::vector<ProbeEnemy*> enemies{AddEnemy({0, 0, 0}), AddEnemy({5, 0, 0}), AddEnemy({9, 0, 0})};
        // Runs after the three enemies are in the map's list, so that the first death brings the
        // shown number to 2.
        counter->Init();
        // The first pass leaves the clear sound playing; without this the boss floor would seem to
        // have started it.
        sound->StopSound(SoundType::SectorClear);

        for (size_t i = 0; i < enemies.size(); ++i) {
            SCOPED_TRACE(i);
            enemies[i]->Force(EnemyState::Die);
            map->OnDeathEnemy(enemies[i]);
            const bool last = i + 1 == enemies.size();
            // The text runs 2, 1 and then empty: the last death clears it instead of showing 0.
            // That holds on the boss floor too.
            EXPECT_EQ(counter->TxtCnt->GetText(), last ? "" : std::to_string(2 - i));
            Seconds(1.0f);
            EXPECT_EQ(DoorOpened(door), last && !bossFloor);
            EXPECT_EQ(sound->IsPlaying(SoundType::SectorClear), last && !bossFloor);
            // The clear sound is started with a delay. One second after the last death it counts
            // as playing but is still silent; at 1.6 seconds it must be heard.
            EXPECT_FALSE(sound->GetAudioSourceByType(SoundType::SectorClear)->IsSounding());
        }
        if (!bossFloor) {
            Seconds(0.6f);
            EXPECT_TRUE(sound->GetAudioSourceByType(SoundType::SectorClear)->IsSounding());
        }
        map->OnDeathEnemy(nullptr); // nothing to count
        EXPECT_EQ(counter->TxtCnt->GetText(), "");
        // The boss still stands: its floor is not clear yet.
        EXPECT_EQ(counter->GoComplete->ActiveSelf(), !bossFloor);
    }
}

TEST_F(MapUnitEventTest, AlarmSendsWatchersSearchingRefillsWhileRunningAndEndsWithOneStop) {
    ProbeEnemy* patrol = AddEnemy({0, 0, 0}, EnemyState::Patrol);
    ProbeEnemy* looking = AddEnemy({5, 0, 0}, EnemyState::LookAround);
    ProbeEnemy* goingBack = AddEnemy({-5, 0, 0}, EnemyState::GoBack);
    ProbeEnemy* chasing = AddEnemy({0, 0, 5}, EnemyState::Chase);
    ProbeEnemy* attacking = AddEnemy({0, 0, -5}, EnemyState::Attack);
    ProbeEnemy* corpse = AddEnemy({9, 0, 9}, EnemyState::Die);
    BuzzerUnit* buzzer = AddBuzzer();
    const float duration = data->BuzzerAlertDuration();
    // The waits below are the duration less 1 and less 0.2 seconds, so it has to be well above
    // them.
    ASSERT_GT(duration, 2.0f);

    // The second argument is the corpse that set off the alarm; it ends up in the list of found
    // bodies.
    map->OnBuzzerAlert(true, corpse);
    // The search has to start at its first step, whatever the enemy was doing before.
    for (ProbeEnemy* searcher : {patrol, looking, goingBack}) {
        EXPECT_EQ(searcher->GetCurrState(), EnemyState::HangAround);
        EXPECT_EQ(searcher->HangAroundStep, 0);
    }
    EXPECT_EQ(chasing->GetCurrState(), EnemyState::Chase);
    EXPECT_EQ(attacking->GetCurrState(), EnemyState::Attack);
    EXPECT_EQ(corpse->GetCurrState(), EnemyState::Die);
    EXPECT_TRUE(map->IsBuzzerAlert());
    EXPECT_TRUE(sound->IsPlaying(SoundType::BuzzerLoop));
    EXPECT_TRUE(buzzer->FxBuzzerAlarm->IsPlaying());

    // A camera sees the agent during the chase: the timer is full again, nobody else starts searching.
    Seconds(duration - 1.0f);
    ASSERT_TRUE(map->IsBuzzerAlert());
    // Put back on patrol so that a second alert sending enemies out again would show.
    patrol->Force(EnemyState::Patrol);
    map->OnBuzzerAlert(true, corpse);
    EXPECT_EQ(patrol->GetCurrState(), EnemyState::Patrol);
    EXPECT_EQ(chasing->GetCurrState(), EnemyState::Chase);
    // Compared before another frame runs, so the full duration is still there.
    EXPECT_FLOAT_EQ(map->RemainBuzzerAlertTime, duration);
    // The same corpse was reported twice and is listed once.
    EXPECT_EQ(map->FoundDiedEnemyList.size(), 1u);

    // Without the refill only 1 second would have been left, and the alarm would be long over
    // here. The two waits end 0.2 seconds before and 0.2 seconds after the new end.
    Seconds(duration - 0.2f);
    EXPECT_TRUE(map->IsBuzzerAlert());
    EXPECT_TRUE(sound->IsPlaying(SoundType::BuzzerLoop));
    Seconds(0.4f);
    EXPECT_FALSE(map->IsBuzzerAlert());
    EXPECT_FALSE(sound->IsPlaying(SoundType::BuzzerLoop));
    EXPECT_FALSE(buzzer->FxBuzzerAlarm->IsPlaying());
    // The countdown stopped once: a loop started afterwards plays on.
    sound->PlaySound(SoundType::BuzzerLoop, 0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(sound->IsPlaying(SoundType::BuzzerLoop));
}

TEST_F(MapUnitEventTest, DiedEnemyListLeavesOutTheAskerTheLivingAndReportedCorpses) {
    MapUnit::UnitList<EnemyUnit> found;
    // Returns the one shared list, so each call overwrites the result of the last; read it before
    // asking again.
    const auto died = [&](const EnemyUnit* asker) -> const MapUnit::UnitList<EnemyUnit>& {
        found.emplace_back(nullptr); // a list filled before is emptied first
        map->GetDiedEnemyList(asker, found);
        return found;
    };
    EXPECT_TRUE(died(nullptr).empty());
    ProbeEnemy* asker = AddEnemy({0, 0, 0}, EnemyState::Die);
    ProbeEnemy* alive = AddEnemy({1, 0, 0});
    EXPECT_TRUE(died(asker).empty());
    ProbeEnemy* reported = AddEnemy({2, 0, 0}, EnemyState::Die);
    ProbeEnemy* fresh = AddEnemy({3, 0, 0}, EnemyState::Die);
    map->FoundDiedEnemyList.emplace_back(reported);

    // Of the four enemies, the asker is left out, one lives and one is already reported, which
    // leaves the fresh corpse.
    ASSERT_EQ(died(asker).size(), 1u);
    EXPECT_TRUE(found[0].Is(fresh));
    EXPECT_EQ(died(alive).size(), 2u); // the dead asker's own corpse counts for others
    map->FoundDiedEnemyList.emplace_back(fresh);
    map->FoundDiedEnemyList.emplace_back(asker);
    EXPECT_TRUE(died(alive).empty());
}

TEST_F(MapUnitEventTest, BlackoutReachesEnemiesAndWatchersButReviveAlsoTheBoss) {
    map->BlackOutControl(true); // empty lists: nothing
    map->OnRevivePlayer();
    ProbeEnemy* enemy = AddEnemy({0, 0, 0});
    ProbeEnemy* dead = AddEnemy({1, 0, 0}, EnemyState::Die);
    auto* turret = GameObject::Create("Turret")->AddComponent<TurretUnit>();
    auto* cam = GameObject::Create("Cam")->AddComponent<SecureCamUnit>();
    // Both kinds share the blackout effect of their base class. It loops, so it stays on until the
    // blackout ends.
    for (BaseCamUnit* watcher : {static_cast<BaseCamUnit*>(turret), static_cast<BaseCamUnit*>(cam)}) {
        auto* fx = GameObject::Create("BlackOut")->AddComponent<engine::ParticleSystem>();
        fx->Loop = true;
        watcher->FxBlackOut = fx;
    }
    map->CurrTurretUnitUnitList.emplace_back(turret);
    map->CurrSecureCamUnitList.emplace_back(cam);
    BossUnit* boss = AddBoss({0, 0, 3});

    map->BlackOutControl(true);
    EXPECT_EQ(enemy->BlackOuts, std::vector<bool>{true});
    // A dead enemy is told as well: unlike a blast, a blackout does not pass over corpses.
    EXPECT_EQ(dead->BlackOuts, std::vector<bool>{true});
    EXPECT_TRUE(turret->FxBlackOut->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cam->FxBlackOut->GetGameObject().ActiveSelf());
    EXPECT_FALSE(boss->IsBlackOut);
    map->BlackOutControl(false);
    EXPECT_EQ(enemy->BlackOuts, (std::vector<bool>{true, false}));
    EXPECT_FALSE(cam->FxBlackOut->GetGameObject().ActiveSelf());

    map->OnRevivePlayer();
    // The earlier revive found empty lists, so one call is counted here.
    EXPECT_EQ(enemy->Revived, 1);
    EXPECT_EQ(dead->Revived, 1);
}

} // namespace
} // namespace stage_test
