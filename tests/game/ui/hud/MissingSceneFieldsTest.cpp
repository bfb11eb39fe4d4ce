/*
 * Checks that HUD elements with nothing wired report each missing field once and carry on. A table
 * holds a driver and the expected field names for each element. The single test runs each driver
 * under its own log capture, lets a second of frames pass and counts the error entries. The
 * drivers repeat their calls, because a report made on every call would pass a test that calls
 * only once.
 */
#include "HudFixture.h"

#include "engine/core/Log.h"
#include "game/enemies/BossUnit.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/CharHpBar.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/EnemyCountItem.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/SkillCountItem.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Each element made bare, with nothing wired (no cameras either), and driven through all it offers,
// twice, then left to follow the agent for a second.
struct Bare {
    const char* Name;
    // Gets a bare object, puts the component on it and calls its methods, leaving it alive to run
    // on in the frames after.
    std::function<void(GameObject*)> Drive;
    std::vector<std::string> Fields; // reported once each
};

template <typename T> T* On(GameObject* go) {
    return go->AddComponent<T>();
}

const Bare Elements[] = {
    {"EnemyCountFrame",
     [](GameObject* go) {
         auto* c = On<EnemyCountFrame>(go);
         // The comma makes both calls the body of the loop, so the second round goes through every
         // step again with the same fields missing.
         for (int i = 0; i < 2; ++i)
             c->Init(), c->OnDieEnemy();
     },
     {"EnemyCountFrame.TxtCnt", "EnemyCountFrame.GoComplete"}},
    {"EnemyCountItem",
     [](GameObject* go) {
         auto* c = On<EnemyCountItem>(go);
         for (int i = 0; i < 2; ++i)
             c->Init(3), c->OnDieEnemy();
     },
     {"EnemyCountItem.TxtCnt", "EnemyCountItem.GoComplete"}},
    {"BossHpFrame",
     [](GameObject* go) {
         auto* c = On<BossHpFrame>(go);
         for (int i = 0; i < 2; ++i)
             c->Init(), c->OnBossDamaged();
     },
     {"BossHpFrame.ImgIcon", "BossHpFrame.HpGauge"}},
    {"SkillCountItem",
     [](GameObject* go) {
         auto* c = On<SkillCountItem>(go);
         for (int i = 0; i < 2; ++i)
             c->SetState(true);
     },
     {"SkillCountItem.GoActiveUI"}},
    {"CharHpBar",
     [](GameObject* go) {
         auto* c = On<CharHpBar>(go);
         for (int i = 0; i < 2; ++i)
             c->OnChangeHp();
     },
     {"CharHpBar.ImgBar", "main camera", "GameUIManager.UICam"}},
    {"CharStatBar",
     [](GameObject* go) {
         auto* c = On<CharStatBar>(go);
         // The bars are switched off at the start of each round and then changed one by one, so
         // each group and each fill is reached through its own call.
         for (int i = 0; i < 2; ++i) {
             c->Init();
             c->DisableAllSkillBar();
             c->OnChangeSkillCounter(2);
             c->OnChangeUnbeatableTime(0.5f);
             c->OnChangeBlackOutTime(0.5f);
             c->OnChangeRecoveryTime(0.5f);
             c->OnChangeHp();
         }
     },
     {"CharStatBar.GoSkillCountGroup", "CharStatBar.GoUnbeatableBar", "CharStatBar.ImgUnbeatableBar",
      "CharStatBar.GoBlackOutBar", "CharStatBar.ImgBlackOutBar", "CharStatBar.GoRecoveryBar",
      "CharStatBar.ImgRecoveryBar", "CharStatBar.ImgHpBar", "main camera", "GameUIManager.UICam"}},
    {"GainGoldFrame",
     [](GameObject* go) {
         auto* c = On<GainGoldFrame>(go);
         for (int i = 0; i < 2; ++i)
             c->OnGainDropGold(3), c->OnMultiplyGainDropGold(2);
         // Hiding and showing the label also goes through the code that clears it, which needs the
         // same text and fades. They must not be reported again there.
         go->SetActive(false);
         go->SetActive(true);
     },
     {"GainGoldFrame.TxtGain", "GainGoldFrame.DctFadeIcon", "GainGoldFrame.DctFadeTxt", "main camera",
      "GameUIManager.UICam"}},
};

struct MissingSceneFieldsTest : hud_test::HudTest {};

TEST_F(MissingSceneFieldsTest, AnUnwiredFieldIsAConfigurationErrorOnceAndItsStepIsSkipped) {
    // A boss on the floor so the gauge has something to show.
    auto* boss = GameObject::Create("Boss")->AddComponent<BossUnit>();
    // The gauge and the bars need a boss and an agent with hit points, or a driver could return
    // before it reaches the missing fields.
    boss->MaxHp = boss->CurrHp = 2;
    map->CurrBoss = boss;
    AddAgent(5, 10);
    for (const Bare& e : Elements) {
        SCOPED_TRACE(e.Name);
        // A new capture for each element keeps the counts apart. The missing cameras are expected
        // again from each follower, so one element's report does not silence the next.
        engine::LogCapture log;
        e.Drive(GameObject::Create(e.Name));
        // The cameras are only needed while following, so these frames bring out their reports,
        // and about 60 of them show that a report is not repeated each frame.
        RunFor(1.0f);
        for (const std::string& field : e.Fields) {
            int reports = 0;
            // The space after the name makes the match end where the name ends, so a longer field
            // name that begins the same way is not counted.
            for (const engine::LogEntry& entry : log.Entries())
                if (entry.Level == engine::LogLevel::Error &&
                    entry.Text.find(field + " ") != std::string::npos)
                    ++reports;
            EXPECT_EQ(reports, 1) << field;
        }
        // The total must equal the list, so an error that no field accounts for fails the test
        // too. Elements of earlier rounds are still alive, and a late report from one of them
        // would also show here.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(e.Fields.size()));
    }
}

} // namespace
