// The game scene, headless and drawn, on a floor with a camera, a turret and a laser: the agent walks
// into the turret's circle on the screen's stick and loses what the tuning table says a shot takes, and
// a frame shows the camera's swept circle and the laser beam.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCircle.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/LaserTrapBeam.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// A floor with all three.
constexpr int WatchedFloor = 5;

class WatchersRunTest : public FloorRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLobby());
        layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), WatchedFloor);
        ASSERT_TRUE(layout);
        ASSERT_NO_FATAL_FAILURE(LayOut());
        ASSERT_FALSE(map->CurrTurretUnitUnitList.empty());
        ASSERT_FALSE(map->CurrSecureCamUnitList.empty());
        ASSERT_FALSE(map->CurrLaserTrapUnitList.empty());
        // Only the watchers and traps act on the agent here.
        for (const auto& enemy : map->CurrEnemyUnitList)
            if (EnemyUnit* e = enemy.Get()) e->GetGameObject().SetActive(false);
        if (BossUnit* boss = map->CurrBoss.Get()) boss->GetGameObject().SetActive(false);
    }
    static Vector3 Marker(const BaseCamUnit& unit) { return unit.TransTargetPoint.Get()->Position(); }

};

TEST_F(WatchersRunTest, TheAgentWalkingIntoATurretsCircleLosesWhatTheTableGives) {
    TurretUnit& turret = *map->CurrTurretUnitUnitList.front().Get();
    const GameDataManager& data = *scene.Data.Get();
    const float shot = agent->CurrDef * data.TurretTickDamage();
    ASSERT_GT(shot, 0);
    // Three units short of the circle, on the side towards the turret's own foot.
    const Vector3 circle = Marker(turret);
    Vector3 away = turret.GetTransform().Position() - circle;
    away.y = 0;
    agent->GetTransform().SetPosition(circle - away.Normalized() * 3.0f);
    Frames(2);
    const float before = agent->CurrHp;

    engine::Input::InjectTouch(1, engine::TouchPhase::Began, StickCentre);
    Frames(1);
    int frames = 0;
    for (; frames < 240 && !turret.IsTargeting; ++frames)
        SteerTowards(Marker(turret));
    ASSERT_TRUE(turret.IsTargeting) << "the agent never reached the circle";
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, StickCentre);
    Frames(1);
    EXPECT_FLOAT_EQ(before - agent->CurrHp, shot) << "the first shot lands the frame the circle finds the agent";
}

TEST_F(WatchersRunTest, AFrameShowsTheCamerasSweepAndALaserBeam) {
    const SecureCamUnit& cam = *map->CurrSecureCamUnitList.front().Get();
    const LaserTrapUnit& laser = *map->CurrLaserTrapUnitList.front().Get();
    // Between the two, out of the circle's and the beam's way.
    const Vector3 camAt = cam.GetTransform().Position();
    const Vector3 laserAt = laser.GetTransform().Position();
    agent->GetTransform().SetPosition(Vector3((camAt.x + laserAt.x) * 0.5f, 0, camAt.z - 1.5f));
    Frames(60);
    const Vector3 first = Marker(cam);
    Frames(60);
    const Vector3 second = Marker(cam);
    EXPECT_GT(Vector3::Distance(first, second), 0.5f) << "the circle moves with the head's sweep";

    const engine::FrameImage frame = platform->Capture();
    const char* dir = std::getenv("STEALTH_SCREENSHOT_DIR");
    const std::filesystem::path png =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "watchers_run.png";
    frame.WritePng(png.string());

    const engine::Camera& view = *scene.MainCamera.Get();
    const auto pixel = [&](Vector3 world) {
        const Vector3 s = view.WorldToScreenPoint(world);
        const int x = static_cast<int>(std::floor(s.x)), y = 1280 - 1 - static_cast<int>(std::floor(s.y));
        EXPECT_TRUE(x >= 0 && x < 720 && y >= 0 && y < 1280) << x << ", " << y;
        return frame.At(std::clamp(x, 0, 719), std::clamp(y, 0, 1279));
    };
    // A beam's middle is drawn in the laser's red.
    std::vector<LaserTrapBeam*> beams;
    laser.GetGameObject().GetComponentsInChildren(beams);
    ASSERT_FALSE(beams.empty());
    const engine::LineRenderer& line = *beams.front()->LineRender.Get();
    const Color32 red = pixel((line.GetPosition(0) + line.GetPosition(1)) * 0.5f);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 80);
    // The circle lies lighter on the floor than the floor beside it.
    const Color32 inCircle = pixel(second);
    const Vector3 radius = cam.TransTargetPoint.Get()->LocalScale() * 0.5f;
    const Color32 beside = pixel(second + Vector3(radius.x + 0.6f, 0, 0));
    EXPECT_GT(inCircle.r + inCircle.g + inCircle.b, beside.r + beside.g + beside.b + 30);
}

} // namespace
