// The game scene, headless, on a floor with a laser trap and electric patches: the agent caught by a
// damaging beam or standing on a live patch walks out of it on the held stick within about a second,
// however often the trap hurts it.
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

#include <gtest/gtest.h>

#include <vector>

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
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLobby());
        layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), TrapFloor);
        ASSERT_TRUE(layout);
        ASSERT_NO_FATAL_FAILURE(LayOut());
        scene.Main.Get()->OnOpenStartDoor();
        ASSERT_TRUE(scene.Main.Get()->IsReadyPlaying);
        // Only the traps act on the agent here.
        for (const auto& enemy : map->CurrEnemyUnitList)
            if (EnemyUnit* e = enemy.Get()) e->GetGameObject().SetActive(false);
        for (const auto& turret : map->CurrTurretUnitUnitList)
            if (TurretUnit* t = turret.Get()) t->GetGameObject().SetActive(false);
        for (const auto& cam : map->CurrSecureCamUnitList)
            if (SecureCamUnit* c = cam.Get()) c->GetGameObject().SetActive(false);
        if (BossUnit* boss = map->CurrBoss.Get()) boss->GetGameObject().SetActive(false);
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
            return engine::Physics::Raycast(at + Vector3(0, 1, 0), d, hit, 3.0f, GameConst::GetObstacleLayerMask(true))
                       ? hit.Distance
                       : 3.0f;
        };
        return room(across) >= room(-across) ? across : -across;
    }
};

// Whether the beam's ray ends on the agent, as the beam itself casts it.
bool BeamOnAgent(const LaserTrapBeam& beam) {
    const engine::Transform& emitter = beam.GetTransform();
    const std::uint32_t mask = GameConst::GetObstacleLayerMask(true) | engine::LayerMask::GetMask({"PlayerUnit"});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(emitter.Position(), emitter.Forward(), hit, 5000.0f, mask)) return false;
    const engine::GameObject* struck = hit.GetGameObject();
    return struck && struck->CompareTag("PlayerUnit");
}

TEST_F(TrapEscapeRunTest, TheAgentHitByABeamWalksOutOfItOnTheHeldStick) {
    ASSERT_FALSE(map->CurrLaserTrapUnitList.empty());
    std::vector<LaserTrapBeam*> beams;
    map->CurrLaserTrapUnitList.front()->GetGameObject().GetComponentsInChildren(beams);
    LaserTrapBeam* beam = nullptr;
    for (LaserTrapBeam* b : beams)
        if (b->IsDamageBeam) beam = b;
    ASSERT_NE(beam, nullptr);
    // Out of the way while the beam finds its length, then in the middle of it.
    agent->GetTransform().SetPosition(Vector3(0, 0, -30));
    Frames(2);
    const engine::LineRenderer& line = *beam->LineRender.Get();
    const Vector3 middle = Flat((line.GetPosition(0) + line.GetPosition(1)) * 0.5f);
    const Vector3 away = OpenSide(middle, Flat(beam->GetTransform().Forward()).Normalized());
    agent->GetTransform().SetPosition(middle);
    const float before = agent->CurrHp;
    Frames(1);
    ASSERT_TRUE(BeamOnAgent(*beam)) << "the agent was not put into the beam";
    ASSERT_LT(agent->CurrHp, before) << "the beam did not hurt";
    ASSERT_EQ(agent->CurrState(), PlayerState::Hit);

    // Out by its own steps: the sliding beam may also leave a standing agent.
    const int frames = WalkOut(away, 3 * 60, [&] {
        return !BeamOnAgent(*beam) && Vector3::Dot(Flat(agent->GetTransform().Position()) - middle, away) > WalkedOut;
    });
    EXPECT_FALSE(agent->IsDied());
    EXPECT_GT(frames, 0) << "the agent never left the beam";
    EXPECT_LE(frames, EscapeFrames) << "the beam held the agent";
}

TEST_F(TrapEscapeRunTest, TheAgentOnALivePatchWalksOffItOnTheHeldStick) {
    ASSERT_FALSE(map->CurrElecTrapUnitList.empty());
    ElecTrapUnit& patch = *map->CurrElecTrapUnitList.front().Get();
    for (int frame = 0; frame < 8 * 60 && !patch.IsFlowElectric(); ++frame) Frames(1);
    ASSERT_TRUE(patch.IsFlowElectric());
    const Vector3 centre = Flat(patch.GetTransform().Position());
    agent->GetTransform().SetPosition(centre);
    const float before = agent->CurrHp;
    Frames(3);
    ASSERT_TRUE(patch.IsOnPlayer);
    ASSERT_LT(agent->CurrHp, before) << "the patch did not hurt";

    const Vector3 away = OpenSide(centre, Vector3(0, 0, 1));
    const int frames = WalkOut(away, 3 * 60, [&] {
        return !patch.IsOnPlayer && Vector3::Dot(Flat(agent->GetTransform().Position()) - centre, away) > WalkedOut;
    });
    EXPECT_FALSE(agent->IsDied());
    EXPECT_GT(frames, 0) << "the agent never left the patch";
    EXPECT_LE(frames, EscapeFrames) << "the patch held the agent";
}

} // namespace
