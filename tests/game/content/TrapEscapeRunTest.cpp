// The game scene, headless, on floors with a laser trap and electric patches: the agent caught by a
// damaging beam or standing on a live patch walks out of it on the held stick within about a second,
// however often the trap hurts it, and so does an agent revived in the beam that killed it.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/LaserTrapBeam.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameMainManager.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

namespace {

using engine::Vector3;

// A floor with a sliding laser and live patches.
constexpr int TrapFloor = 5;
// About a second: the hit reaction's 0.4 s and the steps out.
constexpr int EscapeFrames = 66;
// How far the agent's own steps take it from where the trap caught it.
constexpr float WalkedOut = 1.0f;

class TrapEscapeRunTest : public FloorRun {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartPastTheLobby()); }
    // The floor laid out and its start button pushed (a boss floor's intro played through); only the
    // traps act on the agent then.
    void OpenFloor(int floor) {
        layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), floor);
        ASSERT_TRUE(layout);
        ASSERT_NO_FATAL_FAILURE(LayOut());
        GameMainManager& main = *scene.Main.Get();
        map->OnPushDoorButton(DoorType::Green);
        for (int frame = 0; frame < 8 * 60 && !main.IsReadyPlaying; ++frame)
            Frames(1);
        ASSERT_TRUE(main.IsReadyPlaying);
        for (const auto& enemy : map->CurrEnemyUnitList)
            if (EnemyUnit* e = enemy.Get()) e->GetGameObject().SetActive(false);
        for (const auto& turret : map->CurrTurretUnitUnitList)
            if (TurretUnit* t = turret.Get()) t->GetGameObject().SetActive(false);
        for (const auto& cam : map->CurrSecureCamUnitList)
            if (SecureCamUnit* c = cam.Get()) c->GetGameObject().SetActive(false);
        if (BossUnit* boss = map->CurrBoss.Get()) boss->GetGameObject().SetActive(false);
    }
    // The first damaging beam of the floor's first laser trap.
    LaserTrapBeam* DamageBeam() const {
        if (map->CurrLaserTrapUnitList.empty()) return nullptr;
        std::vector<LaserTrapBeam*> beams;
        map->CurrLaserTrapUnitList.front()->GetGameObject().GetComponentsInChildren(beams);
        for (LaserTrapBeam* b : beams)
            if (b->IsDamageBeam) return b;
        return nullptr;
    }
    // The middle of the beam, found with the agent out of its way.
    Vector3 BeamMiddle(const LaserTrapBeam& beam) {
        agent->GetTransform().SetPosition(Vector3(0, 0, -30));
        Frames(2);
        const engine::LineRenderer& line = *beam.LineRender.Get();
        return Flat((line.GetPosition(0) + line.GetPosition(1)) * 0.5f);
    }

    // Holds the stick along `direction` for up to `frames` frames, until `out` holds; the frames taken,
    // or -1.
    template <typename Out> int WalkOut(Vector3 direction, int frames, Out out) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, StickCentre);
        Frames(1); // the stick comes up under the finger
        if (out()) return 1;
        for (int frame = 2; frame <= frames; ++frame) {
            SteerTowards(agent->GetTransform().Position() + direction);
            if (agent->IsDied()) return -1;
            if (out()) return frame;
        }
        return -1;
    }
    static Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
    // The side of a point with the longer way to a wall within 3 units, across `along`.
    static Vector3 OpenSide(Vector3 at, Vector3 along) {
        const Vector3 across = Vector3(-along.z, 0, along.x).Normalized();
        const auto room = [&](Vector3 d) {
            engine::RaycastHit hit;
            return engine::Physics::Raycast(at + Vector3(0, 1, 0), d, hit, 3.0f,
                                            GameConst::GetObstacleLayerMask(true))
                       ? hit.Distance
                       : 3.0f;
        };
        return room(across) >= room(-across) ? across : -across;
    }
};

// Whether the beam's ray ends on the agent, as the beam itself casts it.
bool BeamOnAgent(const LaserTrapBeam& beam) {
    const engine::Transform& emitter = beam.GetTransform();
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(true) | engine::LayerMask::GetMask({"PlayerUnit"});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(emitter.Position(), emitter.Forward(), hit, 5000.0f, mask)) return false;
    const engine::GameObject* struck = hit.GetGameObject();
    return struck && struck->CompareTag("PlayerUnit");
}

TEST_F(TrapEscapeRunTest, TheAgentHitByABeamWalksOutOfItOnTheHeldStick) {
    ASSERT_NO_FATAL_FAILURE(OpenFloor(TrapFloor));
    LaserTrapBeam* beam = DamageBeam();
    ASSERT_NE(beam, nullptr);
    const Vector3 middle = BeamMiddle(*beam);
    const Vector3 away = OpenSide(middle, Flat(beam->GetTransform().Forward()).Normalized());
    agent->GetTransform().SetPosition(middle);
    const float before = agent->CurrHp;
    Frames(1);
    ASSERT_TRUE(BeamOnAgent(*beam)) << "the agent was not put into the beam";
    ASSERT_LT(agent->CurrHp, before) << "the beam did not hurt";
    ASSERT_EQ(agent->CurrState(), PlayerState::Hit);

    // Out by its own steps: the sliding beam may also leave a standing agent.
    const int frames = WalkOut(away, 3 * 60, [&] {
        return !BeamOnAgent(*beam) &&
               Vector3::Dot(Flat(agent->GetTransform().Position()) - middle, away) > WalkedOut;
    });
    EXPECT_FALSE(agent->IsDied());
    EXPECT_GT(frames, 0) << "the agent never left the beam";
    EXPECT_LE(frames, EscapeFrames) << "the beam held the agent";
}

TEST_F(TrapEscapeRunTest, TheAgentOnALivePatchWalksOffItOnTheHeldStick) {
    ASSERT_NO_FATAL_FAILURE(OpenFloor(TrapFloor));
    ASSERT_FALSE(map->CurrElecTrapUnitList.empty());
    ElecTrapUnit& patch = *map->CurrElecTrapUnitList.front().Get();
    for (int frame = 0; frame < 8 * 60 && !patch.IsFlowElectric(); ++frame)
        Frames(1);
    ASSERT_TRUE(patch.IsFlowElectric());
    const Vector3 centre = Flat(patch.GetTransform().Position());
    agent->GetTransform().SetPosition(centre);
    const float before = agent->CurrHp;
    Frames(3);
    ASSERT_TRUE(patch.IsOnPlayer);
    ASSERT_LT(agent->CurrHp, before) << "the patch did not hurt";

    const Vector3 away = OpenSide(centre, Vector3(0, 0, 1));
    const int frames = WalkOut(away, 3 * 60, [&] {
        return !patch.IsOnPlayer &&
               Vector3::Dot(Flat(agent->GetTransform().Position()) - centre, away) > WalkedOut;
    });
    EXPECT_FALSE(agent->IsDied());
    EXPECT_GT(frames, 0) << "the agent never left the patch";
    EXPECT_LE(frames, EscapeFrames) << "the patch held the agent";
}

// A revive bought on the failure popup after a beam killed the agent: the agent comes back in the beam,
// which stands still here, and walks out within the revive's invulnerability, or alive after it when
// the player is slow; play goes on with the display it had before the death, on a boss floor as on one
// without.
struct ReviveCase {
    int Floor;
    // The player takes the stick only once the beam hurts again after the invulnerability.
    bool Late;
};

class BeamReviveRunTest : public TrapEscapeRunTest, public ::testing::WithParamInterface<ReviveCase> {
protected:
    std::string PlayDisplay() const {
        const GameUIManager& hud = *scene.Hud.Get();
        const auto shown = [](const engine::GameObject* go) { return go && go->ActiveSelf(); };
        const auto frame = [&](const auto& handle) { return handle && shown(&handle->GetGameObject()); };
        return fmt::format(
            "in play {}, sub-stage info {}, ready buttons {}, common bar {}, counter {} \"{}\" "
            "clear {}, boss gauge {}, stage map {}, status bar {}",
            shown(hud.GoInGameUI.Get()), shown(hud.GoSubStageInfo.Get()), shown(hud.GoReadyStateBtns.Get()),
            shown(hud.GoCommonUI.Get()), frame(hud.EnemyCntInfo), hud.EnemyCntInfo->TxtCnt->GetText(),
            shown(hud.EnemyCntInfo->GoComplete.Get()), frame(hud.BossHpInfo), frame(hud.InGameStageInfo),
            frame(hud.PlayerStatInfo));
    }
};

TEST_P(BeamReviveRunTest, ARevivedAgentWalksOutOfTheBeamThatKilledItAndTheDisplayIsAsBefore) {
    ASSERT_NO_FATAL_FAILURE(OpenFloor(GetParam().Floor));
    GameMainManager& main = *scene.Main.Get();
    GameUIManager& hud = *scene.Hud.Get();
    GameDataManager& data = *scene.Data.Get();
    ASSERT_EQ(map->CurrBoss.Get() != nullptr, GetParam().Floor != TrapFloor);
    LaserTrapBeam* beam = DamageBeam();
    ASSERT_NE(beam, nullptr);
    if (VelmoraTweenPosition* slide = map->CurrLaserTrapUnitList.front()->DctPos.Get()) slide->KillTween();
    const Vector3 middle = BeamMiddle(*beam);
    const Vector3 away = OpenSide(middle, Flat(beam->GetTransform().Forward()).Normalized());
    const std::string before = PlayDisplay();

    // One hit left: the beam kills, the death plays out and the failure popup offers the revive.
    agent->CurrHp = 1;
    agent->GetTransform().SetPosition(middle);
    Frames(1);
    ASSERT_TRUE(agent->IsDied());
    for (int frame = 0; frame < 3 * 60 && main.IsGamePlaying; ++frame)
        Frames(1);
    ASSERT_FALSE(main.IsGamePlaying);
    ASSERT_TRUE(hud.GoResultUI->ActiveSelf());

    data.SetDiamond(data.RevivePrice());
    hud.OnClickRetry();
    for (int frame = 0; frame < 2 * 60 && !main.IsGamePlaying; ++frame)
        Frames(1);
    ASSERT_TRUE(main.IsGamePlaying) << "the revive never gave play back";
    ASSERT_FALSE(agent->IsDied());
    EXPECT_TRUE(BeamOnAgent(*beam)) << "the agent came back out of the beam";
    // The player takes the stick once the screen is bright again.
    Frames(static_cast<int>((GameConst::CamFadeDelay + GameConst::CamFadeDuration) * 60.0f) + 1);
    ASSERT_TRUE(agent->IsReviveUnbeatable) << "the invulnerability ran out during the fade";
    if (GetParam().Late) {
        for (int frame = 0; frame < 4 * 60 && agent->CurrState() != PlayerState::Hit; ++frame)
            Frames(1);
        ASSERT_EQ(agent->CurrState(), PlayerState::Hit) << "the beam did not hurt after the invulnerability";
    }
    bool outUnbeatable = false;
    const int frames = WalkOut(away, 3 * 60, [&] {
        outUnbeatable = agent->IsReviveUnbeatable;
        return !BeamOnAgent(*beam) &&
               Vector3::Dot(Flat(agent->GetTransform().Position()) - middle, away) > WalkedOut;
    });
    EXPECT_GT(frames, 0) << "the revived agent never left the beam";
    if (!GetParam().Late) {
        EXPECT_TRUE(outUnbeatable) << "the agent was still in the beam when the invulnerability ended";
    }
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, StickCentre);
    Frames(3 * 60);
    EXPECT_FALSE(agent->IsDied());
    EXPECT_FALSE(BeamOnAgent(*beam));
    EXPECT_EQ(PlayDisplay(), before);
}

// The second a boss floor.
INSTANTIATE_TEST_SUITE_P(Floors, BeamReviveRunTest,
                         ::testing::Values(ReviveCase{TrapFloor, false}, ReviveCase{3, false},
                                           ReviveCase{TrapFloor, true}),
                         [](const auto& info) {
                             return fmt::format("F{}{}", info.param.Floor, info.param.Late ? "_Late" : "");
                         });

} // namespace
