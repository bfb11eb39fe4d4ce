// The play command's scene, headless: floor 1 built from its layout file with the game's templates, the
// agent at its start, and the frame a player sees from the camera above.
#include "SceneRun.h"

#include "../TestScene.h"

#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameCameraManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/WallUnit.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using engine::Color32;
using engine::Vector3;

class GameSceneTest : public SceneRun {
protected:
    // With a platform, frames are drawn into its headless screen.
    void Build(bool drawn) {
        if (drawn) {
            ASSERT_NO_FATAL_FAILURE(StartScreen());
        } else {
            engine = game_test::PortraitEngine();
        }
        BuildScene();
    }
};

TEST_F(GameSceneTest, BuildsTheSavedFloorWithTheAgentAtItsStart) {
    Build(false);
    ASSERT_TRUE(scene.Main && scene.Map && scene.Resources && scene.CameraManager);
    EXPECT_EQ(scene.Main.Get()->CamMng(), scene.CameraManager.Get());
    EXPECT_EQ(scene.Resources.Get()->FloorConfigList.size(), 12u);
    const auto layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), 1);
    ASSERT_TRUE(layout);

    Frames(22); // the start sequence, the 21 build steps and the callback
    CloseLobbyMenus();
    MapUnit& map = *scene.Map.Get();
    ASSERT_TRUE(map.CurrConfig);
    EXPECT_EQ(map.CurrConfig->Floor, 1);
    EXPECT_EQ(map.CurrGroundUnitList.size(), layout->GroundDataList.size());
    EXPECT_EQ(map.CurrWallUnitList.size(), layout->WallDataList.size());
    EXPECT_GT(map.CurrWallUnitList.size(), 0u);
    for (const auto& unit : map.CurrGroundUnitList)
        EXPECT_TRUE(unit && unit.Get()->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(map.CurrPlayer);
    const Vector3 at = map.CurrPlayer.Get()->GetTransform().Position();
    EXPECT_NEAR(at.x, layout->PlayerGenPoint.x, 0.05f);
    EXPECT_NEAR(at.z, layout->PlayerGenPoint.z, 0.05f);
    EXPECT_TRUE(scene.Main.Get()->IsGamePlaying);
    EXPECT_FALSE(scene.Main.Get()->IsReadyPlaying);
    EXPECT_TRUE(scene.CameraManager.Get()->IsFollowCam);

    // The screen's stick steers the agent toward the start button ahead of it.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {360, 400});
    Frames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {360, 500});
    Frames(30);
    EXPECT_GT(map.CurrPlayer.Get()->GetTransform().Position().z, at.z + 0.5f);
}

TEST_F(GameSceneTest, TheAgentSteppingOnTheGreenButtonOpensPlay) {
    Build(false);
    Frames(22);
    CloseLobbyMenus();
    MapUnit& map = *scene.Map.Get();
    ASSERT_TRUE(map.CurrPlayer);
    ASSERT_FALSE(scene.Main.Get()->IsReadyPlaying);
    const auto green =
        std::find_if(map.CurrDoorButtonUnitList.begin(), map.CurrDoorButtonUnitList.end(),
                     [](const auto& b) { return b.Get() && b.Get()->DoorType == DoorType::Green; });
    ASSERT_NE(green, map.CurrDoorButtonUnitList.end());
    const DoorButtonUnit& button = *green->Get();
    ASSERT_GT(button.GetTransform().Position().z, map.CurrPlayer.Get()->GetTransform().Position().z);

    // A full push of the stick ahead, held until the agent has walked onto the pad.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {360, 400});
    Frames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {360, 520});
    for (int frame = 0; frame < 300 && !button.IsPushed(); ++frame)
        Frames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {360, 520});
    EXPECT_TRUE(button.IsPushed());
    EXPECT_TRUE(scene.Main.Get()->IsReadyPlaying);
}

int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(GameSceneTest, TheFrameShowsTheFloorItsWallsAndTheAgentFromAbove) {
    Build(true);
    Frames(25);
    CloseLobbyMenus();
    Frames(65); // built, the fade in done and the camera settled over the agent
    // The status bar waits for the start door.
    ASSERT_TRUE(scene.Hud.Get()->PlayerStatInfo);
    EXPECT_FALSE(scene.Hud.Get()->PlayerStatInfo.Get()->GetGameObject().ActiveSelf());
    scene.Main.Get()->OnOpenStartDoor();
    Frames(2);
    const engine::FrameImage frame = platform->Capture();
    const engine::Camera& cam = *scene.MainCamera.Get();
    const auto pixel = [&](Vector3 world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0.0f);
        const int x = static_cast<int>(std::floor(s.x)), y = 1280 - 1 - static_cast<int>(std::floor(s.y));
        EXPECT_TRUE(x >= 0 && x < 720 && y >= 0 && y < 1280) << x << ", " << y;
        return frame.At(std::clamp(x, 0, 719), std::clamp(y, 0, 1279));
    };
    const auto top = [](const engine::Component& unit) {
        const engine::Bounds b = unit.GetGameObject().GetComponentInChildren<engine::MeshRenderer>()->GetBounds();
        return Vector3(b.Center.x, b.Max().y - 0.02f, b.Center.z);
    };
    MapUnit& map = *scene.Map.Get();
    ASSERT_TRUE(map.CurrPlayer);
    ASSERT_GE(map.CurrWallUnitList.size(), 2u);
    const Color32 background = cam.BackgroundColor().ToBytes();
    const Vector3 agent = map.CurrPlayer.Get()->GetTransform().Position();

    const Color32 floor = pixel(agent + Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_GT(Diff(floor, background), 30) << "the floor beside the agent";
    // The far wall's top is lit apart from the floor in front of it.
    const Color32 wall = pixel(top(*map.CurrWallUnitList[1].Get()));
    EXPECT_GT(Diff(wall, floor), 20);
    EXPECT_GT(Diff(wall, background), 30);
    // The agent is cool-coloured.
    const Color32 body = pixel(top(*map.CurrPlayer.Get()));
    EXPECT_GT(body.b, body.r + 60);
    // The status bar hangs over the agent with its hit points full.
    ASSERT_TRUE(scene.Hud.Get()->PlayerStatInfo);
    const auto corners =
        scene.Hud.Get()->PlayerStatInfo.Get()->ImgHpBar.Get()->GetRectTransform()->GetWorldCorners();
    const int barX = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
    const int barY = 1280 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
    const Color32 hp = frame.At(barX, barY);
    EXPECT_GT(hp.g, hp.r + 80) << barX << ", " << barY;
    const Vector3 agentOnScreen = cam.WorldToScreenPoint(agent);
    EXPECT_NEAR(barX, agentOnScreen.x, 4.0f);
    EXPECT_LT(barY, 1280 - agentOnScreen.y) << "above the agent's feet";
    // Above the far wall: nothing but the background.
    EXPECT_LE(Diff(frame.At(360, 20), background), 2);
}

} // namespace
