// The HUD's camera fade on the game camera's brightness.
#include "../../TestScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/ui/hud/GameUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the fade through a real HUD and camera. Callbacks append to done, which shows both
// whether they ran and in what order.
class CameraFade : public ::testing::Test {
protected:
    void SetUp() override {
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        hud = scene.AddHud();
        hud->FilterBrightness = camera;
    }
    // Time is turned into whole frames at 60 per second; the added half rounds to the nearest,
    // since the cast alone would cut off.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    float Brightness() const { return camera->Brightness(); }

    engine::Engine engine;
    game_test::TestScene scene;
    engine::Camera* camera = nullptr;
    GameUIManager* hud = nullptr;
    std::vector<std::string> done;
};

TEST_F(CameraFade, FadesOutAtOnceAndInAfterAPauseEachOverFourTenths) {
    hud->RunFadeCam(true, [&] { done.push_back("out"); });
    EXPECT_FLOAT_EQ(Brightness(), 1.0f);
    Seconds(0.2f);
    EXPECT_NEAR(Brightness(), 0.5f, 0.05f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Brightness(), 0.0f);
    EXPECT_EQ(done, std::vector<std::string>{"out"});

    hud->RunFadeCam(false, [&] { done.push_back("in"); });
    // Fading in takes 0.9 s in all, a 0.5 s wait and 0.4 s of change. The three checks fall at
    // 0.45 s, still black, at 0.7 s, about half, and at 0.95 s, done.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Brightness(), 0.0f) << "the fade in waits half a second";
    Seconds(0.25f);
    EXPECT_NEAR(Brightness(), 0.5f, 0.1f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Brightness(), 1.0f);
    EXPECT_EQ(done, (std::vector<std::string>{"out", "in"}));
}

// The second call comes before any frame has run. It sets the picture black itself, without
// relying on the fade out it replaces.
TEST_F(CameraFade, ANewerFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
    hud->RunFadeCam(true, [&] { done.push_back("out"); });
    hud->RunFadeCam(false, [&] { done.push_back("in"); });
    EXPECT_FLOAT_EQ(Brightness(), 0.0f) << "black at once";
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Brightness(), 1.0f);
    EXPECT_EQ(done, std::vector<std::string>{"in"});
}

// With no camera to change there is nothing to wait for, but the callback and the faded-out flag
// must still come, as callers may depend on them.
TEST_F(CameraFade, WithoutTheFilterTheCallbackRunsAtOnce) {
    hud->FilterBrightness = {};
    hud->RunFadeCam(true, [&] { done.push_back("out"); });
    EXPECT_EQ(done, std::vector<std::string>{"out"});
    EXPECT_TRUE(hud->IsFadedOut);
}

} // namespace
