/*
 * Takes the game's content out of the pools and bundles and checks that what is asked for comes
 * back, then calls the game data hooks and looks for their effect on the play objects. Every test
 * starts from the same fixture, a scene with a map, filled pools and the interface bundle. The
 * first two tests share the table of unit kinds between them: kinds with a key function are taken
 * by key, the rest with key 0. The floor test asks the pools for what the layouts name. The hook
 * test adds agent, HUD and sound one after another, so its steps depend on their order.
 */
#include "../TestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameDataBinding.h"
#include "game/data/GameDataHooks.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/BulletUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"
#include "game/stage/WallUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the scene goes before the engine it was built in;
// keep the engine declared first. The pool pointer is set anew in SetUp for each test.
class Content : public ::testing::Test {
protected:
    void SetUp() override {
        scene.AddMap();
        resources = scene.AddPools(true);
        resources->ResUITexBundle = ContentBundles::MakeUITexBundle();
    }
    engine::Engine engine;
    game_test::TestScene scene;
    ResourceManager* resources = nullptr;
};

// Every keyed kind of the table of unit kinds takes key 1 to its list's length through the pool: every
// place makes its unit, keyed by its place. The door list's fifth place is the finish door's.
TEST_F(Content, EveryKeyedTemplateMakesItsUnitWithTheKeyOfItsPlace) {
    ResourceManager& r = *resources;
    const ResourcePrefabBundle& b = r.ResPrefabBundle;
    // The lambda is instantiated once per kind, which fixes the unit's type at compile time. A
    // return inside it, also the one within ASSERT_NE, leaves only that kind; the walk goes on
    // with the next.
    ForEachUnitKind([&](const auto& kind) {
        using Unit = UnitOf<decltype(kind)>;
        if (!kind.KeyOfUnit) return;
        const size_t listed = (b.*kind.Templates.List).size();
        // With five doors listed, keys 1 to 4 are tried here; the fifth is taken below through its
        // own getter.
        const size_t count = std::is_same_v<Unit, ButtonDoorUnit> ? listed - 1 : listed;
        // Without this an empty list would pass unnoticed, as the loop would not run once.
        EXPECT_GT(count, 0u) << kind.Name;
        for (int key = 1; key <= static_cast<int>(count); ++key) {
            Unit* unit = r.Take<Unit>(key);
            ASSERT_NE(unit, nullptr) << kind.Name << " " << key;
            EXPECT_EQ(kind.KeyOfUnit(*unit), key) << kind.Name;
        }
    });
    EXPECT_EQ(b.GoResDoorList.size(), 5u);
    EXPECT_EQ(b.GoResDoorButtonList.size(), 4u);
    FinishDoorUnit* finish = r.GetPooledFinishDoorUnit();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->DoorType, DoorType::Finish);
    // Agents are instantiated straight from their templates here, not taken from a pool, so the
    // component and the tag are checked on the bare object.
    for (size_t i = 0; i < b.GoResPlayerList.size(); ++i) {
        engine::GameObject* player = b.GoResPlayerList[i].Instantiate();
        ASSERT_NE(player, nullptr);
        EXPECT_NE(player->GetComponent<PlayerUnit>(), nullptr);
        EXPECT_EQ(player->Tag(), "PlayerUnit");
    }
}

TEST_F(Content, EverySingleTemplateEffectAndIconIsThere) {
    ResourceManager& r = *resources;
    ForEachUnitKind([&](const auto& kind) {
        if (!kind.KeyOfUnit) {
            EXPECT_NE(r.Take<UnitOf<decltype(kind)>>(0), nullptr) << kind.Name;
        }
    });
    ASSERT_TRUE(r.ResPrefabBundle.GoResDropGoldBundle);
    EXPECT_NE(r.ResPrefabBundle.GoResDropGoldBundle.Instantiate()->GetComponent<DropGoldUnit>(), nullptr);
    EXPECT_NE(r.GetPooledHitFx(), nullptr);
    EXPECT_NE(r.GetPooledExplosionFx(), nullptr);
    EXPECT_NE(r.GetPooledTurretFx(), nullptr);
    EXPECT_NE(r.GetPooledBrokenShieldLv1Fx(), nullptr);
    EXPECT_NE(r.GetPooledBrokenShieldLv2Fx(), nullptr);
    // The call hands nothing back; the effect is looked for in the manager's own handle
    // afterwards.
    r.OnPlayPlayerEndingFx(engine::Vector3::Zero());
    EXPECT_TRUE(r.PlayerEndingFx.Get());
    for (const auto& m : {r.ResPrefabBundle.MatVisionWhite, r.ResPrefabBundle.MatVisionRed,
                          r.ResPrefabBundle.MatAndroidNormal, r.ResPrefabBundle.MatAndroidCloaking})
        EXPECT_NE(m, nullptr);

    const ResourceUITexBundle& ui = r.ResUITexBundle;
    EXPECT_EQ(ui.SprGameSettingIconList.size(), 6u);
    EXPECT_EQ(ui.SprWeaponIconList.size(), 5u);
    // Tied to the template lists rather than to a number: a boss or agent added without its icon
    // fails here.
    EXPECT_EQ(ui.SprBossIconList.size(), r.ResPrefabBundle.GoResBossList.size());
    EXPECT_EQ(ui.SprSkillIconList.size(), r.ResPrefabBundle.GoResPlayerList.size());
    EXPECT_EQ(ui.SprBuffIconList.size(), 14u);
    for (const auto& icon :
         {ui.SprGoldIcon, ui.SprDiamondIcon, ui.SprAdvertisementIcon, ui.SprArrowUpIcon, ui.SprArrowDownIcon})
        EXPECT_NE(icon, nullptr);
    engine::GameObject* pip = ui.GoSkillCountItem.Instantiate();
    ASSERT_NE(pip, nullptr);
    EXPECT_NE(pip->GetComponent<engine::Image>(), nullptr);
}

TEST_F(Content, TheShippedFloorsBuildFromTheirTemplates) {
    // Every ground and wall record of the floors names a template the pools can make.
    for (int floor = 1; floor <= 3; ++floor) {
        resources->DisposeAllPooling();
        SCOPED_TRACE(floor);
        const auto layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), floor);
        // Stops the whole test, later floors included, since the loops below dereference the
        // layout.
        ASSERT_TRUE(layout);
        for (const GroundData& g : layout->GroundDataList)
            EXPECT_NE(resources->GetPooledGroundUnit(g.GroundIndex), nullptr);
        for (const WallData& w : layout->WallDataList)
            EXPECT_NE(resources->GetPooledWallUnit(w.WallIndex), nullptr);
        // Buttons are looked up by door type, where grounds and walls go by an index.
        for (const DoorButtonData& d : layout->DoorButtonDataList)
            EXPECT_NE(resources->GetPooledDoorButtonUnit(d.DoorType), nullptr);
    }
}

TEST_F(Content, GameDataHooksReachThePlayLayer) {
    GameDataHooks hooks;
    // Bound once, before agent and HUD exist, so the hooks have to find them at each call and not
    // at binding.
    BindGameDataHooks(hooks);

    // Passes by returning: with nobody to heal the call must do nothing.
    hooks.HealPlayer(0.5f); // no agent on the floor yet
    PlayerUnit* player = scene.AddAgent();
    player->MaxHp = 100;
    player->CurrHp = 10;
    hooks.HealPlayer(0.5f);
    // The share is of the maximum: 10 + 0.5 * 100 = 60. Half of the current points would give 15,
    // half of the missing ones 55.
    EXPECT_FLOAT_EQ(player->CurrHp, 60);

    // False asks for the gold counter, true for the diamond one. This must stay ahead of AddHud to
    // cover the case without a HUD.
    EXPECT_EQ(hooks.CurrencyCounter(false), nullptr) << "no HUD";
    GameUIManager* hud = scene.AddHud();
    auto* gold = engine::GameObject::Create("Gold")->AddComponent<VelmoraTweenNumberText>();
    hud->DctTxtGold = gold;
    ASSERT_NE(hooks.CurrencyCounter(false), nullptr);
    EXPECT_EQ(hooks.CurrencyCounter(true), nullptr) << "no diamond counter";
    hooks.CurrencyCounter(false)->SetValueText(1234);
    EXPECT_EQ(gold->ShownValue(), 1234);
    hooks.OnCurrencyChanged(false);

    // Emptied first so that the one floor made here is the only entry: floor 1 finds it, floor 2
    // gets null.
    resources->FloorConfigList.clear();
    auto* floor = engine::GameObject::Create("F1")->AddComponent<FloorConfig>();
    resources->FloorConfigList.emplace_back(floor);
    EXPECT_EQ(hooks.GetLoadedFloorConfigData(1), floor);
    EXPECT_EQ(hooks.GetLoadedFloorConfigData(2), nullptr);

    auto* sound = GameSoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    auto* music = sound->GetGameObject().AddComponent<engine::AudioSource>();
    // Listed before the mute call, which is expected to reach this source.
    sound->SoundList.emplace_back(music);
    hooks.SetBgmMute(true);
    EXPECT_TRUE(music->Mute());
    // The last two calls have no expectation of their own; they only have to return.
    hooks.SetSfxMute(true);
    hooks.PlayPurchaseCharacterSound();
}

} // namespace
