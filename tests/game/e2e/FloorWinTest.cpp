// Every floor can be won by a player: the automatic player, using only the joystick, pushes the start
// button, clears the floor and walks into the finish door, and the run moves on to the next sub-stage.
// It brings the loadout a player would have by then: the weapon taken in the stage's weapon choice and
// the ally picked in the character panel. The first floors are also won with every weapon the weapon
// choice offers, the agent first standing a while in the lobby where a long reach finds the guards.
#include "../../engine/store/TempFolder.h"
#include "../FloorPlays.h"
#include "../TestScene.h"
#include "tools/autoplayer/AutoPlayer.h"

#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Loadout {
    int Floor;
    WeaponType Weapon;
    int Ally;
    // Frames the agent looks the floor over from the lobby before it pushes the green button.
    int LobbyFrames = 0;
};

void PrintTo(const Loadout& l, std::ostream* os) {
    *os << "F" << l.Floor << " with weapon " << static_cast<int>(l.Weapon) << " and ally " << l.Ally;
    if (l.LobbyFrames > 0) *os << ", " << l.LobbyFrames << " frames in the lobby first";
}

class FloorWinTest : public ::testing::TestWithParam<Loadout> {
protected:
    void TearDown() override {
        engine.reset();
        ServiceBackends::Install({});
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
};

TEST_P(FloorWinTest, TheAutomaticPlayerWinsTheFloorThroughTheJoystick) {
    const int floor = GetParam().Floor;
    if (!std::filesystem::exists(FloorLayoutLoader::DefaultFolder() / fmt::format("F{}.json", floor)))
        GTEST_SKIP() << "no layout for floor " << floor;
    engine = game_test::PortraitEngine();
    GameScene scene = GameScene::Build({folder.Path(), {}});
    GameDataManager& data = *scene.Data.Get();
    ASSERT_TRUE(SetFirstPlayOf(data, floor)) << "no stage plays floor " << floor;
    data.SetCurrWeapon(GetParam().Weapon);
    data.SetCurrAllyCharacter(GetParam().Ally);

    // A stage opens on the character panel over the weapon choice; the player leaves both for the floor.
    GameUIManager& hud = *scene.Hud.Get();
    const auto leaveLobby = [&] {
        for (engine::Component* panel : {static_cast<engine::Component*>(hud.PnCharacter.Get()),
                                          static_cast<engine::Component*>(hud.PnSupply.Get())})
            if (panel && panel->GetGameObject().ActiveSelf()) panel->GetGameObject().SetActive(false);
    };
    AutoPlayer player(scene, [&] {
        engine->RunFrames(1);
        leaveLobby();
    });
    player.SetLobbyFrames(GetParam().LobbyFrames);
    const AutoPlayer::Outcome outcome = player.PlayFloor(60 * 240);
    EXPECT_EQ(outcome, AutoPlayer::Outcome::Won)
        << "floor F" << floor << " after " << player.FramesRun() << " frames, going for " << player.LastGoal();
}

// The first floors are won with the agent a new save starts with; the later ones ask for a gun and, on
// the last two, a sturdier ally.
INSTANTIATE_TEST_SUITE_P(Floors, FloorWinTest,
                         ::testing::Values(Loadout{1, WeaponType::Katana, 1}, Loadout{2, WeaponType::Katana, 1},
                                           Loadout{3, WeaponType::Katana, 1}, Loadout{4, WeaponType::Katana, 1},
                                           Loadout{5, WeaponType::Katana, 1}, Loadout{6, WeaponType::Katana, 1},
                                           Loadout{7, WeaponType::Katana, 1}, Loadout{8, WeaponType::Pistol, 1},
                                           Loadout{9, WeaponType::Rifle, 1}, Loadout{10, WeaponType::Rifle, 1},
                                           Loadout{11, WeaponType::Rifle, 8}, Loadout{12, WeaponType::Rifle, 4}),
                         [](const auto& info) { return fmt::format("F{}", info.param.Floor); });

// Every weapon of the weapon choice (the table's first five rows), on the floors of the first stage.
std::vector<Loadout> WeaponChoiceLoadouts() {
    std::vector<Loadout> loadouts;
    for (int floor = 1; floor <= 3; ++floor)
        for (WeaponType weapon :
             {WeaponType::Katana, WeaponType::Pistol, WeaponType::Rifle, WeaponType::Rpg, WeaponType::SRpg})
            loadouts.push_back(Loadout{floor, weapon, 1, 60 * 3});
    return loadouts;
}

std::string WeaponChoiceName(const ::testing::TestParamInfo<Loadout>& info) {
    constexpr const char* Names[] = {"None", "Katana", "Pistol", "Rifle", "Rpg", "SRpg"};
    return fmt::format("F{}_{}", info.param.Floor, Names[static_cast<int>(info.param.Weapon)]);
}

INSTANTIATE_TEST_SUITE_P(WeaponChoice, FloorWinTest, ::testing::ValuesIn(WeaponChoiceLoadouts()),
                         WeaponChoiceName);

} // namespace
