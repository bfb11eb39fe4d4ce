/*
 * Moves a kinematic agent between two fixed points and lets the engine's physics tell a vision
 * circle about it, then checks which calls the circle's owner received and whether the circle
 * counts as found. The fixture joins circle, recording owner and agent in one scene, and the tests
 * share that wiring. A change of position or cloak is judged only after frames have run, since the
 * circle reacts during them.
 */
#include "game/enemies/BaseVisionCircle.h"

#include "SightScene.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/level_objects/BaseCamUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Writes what the circle tells it; runs of stay calls are written once as "stay".
struct RecordingCam : BaseCamUnit {
    std::vector<std::string> Log;
    // Counts each stay call, including those the log folds together, so tests can compare it with
    // the number of physics steps.
    int Stays = 0;
    void OnTriggerTarget(bool found) override { Log.push_back(found ? "found" : "lost"); }
    void OnTriggerStayTarget() override {
        ++Stays;
        if (Log.empty() || Log.back() != "stay") Log.push_back("stay");
    }
};

// Three units from the centre of a circle of radius 1, so even a box half a unit wide is well
// clear of it.
constexpr Vector3 Outside{-3, 0, 0};
constexpr Vector3 Inside{0, 0, 0};

class VisionCircleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Register();
        resources = sight_test::MakeResources(scene);
        engine::GameObject* circleObject = engine::GameObject::Create("VisionCircle");
        auto* trigger = circleObject->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(1.0f);
        trigger->SetIsTrigger(true);
        circle = circleObject->AddComponent<BaseVisionCircle>();
        circle->RenderCircle = circleObject->AddComponent<engine::MeshRenderer>();
        cam = engine::GameObject::Create("SecureCam")->AddComponent<RecordingCam>();
        scene.AddMap();
        agent = scene.AddAgent(Outside, {game_test::AgentBody::Shape::KinematicBox, true});
        circle->Init(cam);
    }
    engine::GameObject* MakeWalker(const std::string& tag) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->GetTransform().SetPosition(Outside);
        // Moved by hand like the agent's mover moves it.
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
        return go;
    }
    bool IsRed() const { return circle->IsCircleFound(); }

    // Declared before the scene, so it is built first and destroyed last. The raw pointers below
    // own nothing.
    engine::Engine engine;
    game_test::TestScene scene;
    ResourceManager* resources = nullptr;
    BaseVisionCircle* circle = nullptr;
    RecordingCam* cam = nullptr;
    PlayerUnit* agent = nullptr;
};

TEST_F(VisionCircleTest, EnterStayAndExitWithCloaking) {
    // CloakAndOut changes both cloak and position before any frame runs, so the circle meets them
    // together and must still report a single "lost".
    enum Step { In, Out, Cloak, Uncloak, CloakAndOut };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {"walks in and out", {In, Out}, {"found", "stay", "lost"}},
        {"cloaks and uncloaks inside",
         {In, Cloak, Uncloak, Out},
         {"found", "stay", "lost", "found", "stay", "lost"}},
        {"walks in cloaked, seen once the cloak ends", {Cloak, In, Uncloak, Out}, {"found", "stay", "lost"}},
        {"walks through cloaked", {Cloak, In, Out}, {}},
        {"cloaks on its way out of a circle that found it", {In, CloakAndOut}, {"found", "stay", "lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one circle and one agent. Log and cloak are reset here but the position
        // is not, so each case has to end with the agent outside.
        circle->Init(cam);
        cam->Log.clear();
        agent->IsCloakingState = false;
        for (Step step : c.Steps) {
            if (step == Cloak || step == CloakAndOut) agent->IsCloakingState = true;
            if (step == Uncloak) agent->IsCloakingState = false;
            if (step == In) agent->GetTransform().SetPosition(Inside);
            if (step == Out || step == CloakAndOut) agent->GetTransform().SetPosition(Outside);
            // Ten frames are about 0.17 s, or some eight physics steps of 0.02 s: enough for an
            // entry and at least one stay.
            engine.RunFrames(10);
            const bool inSight = agent->GetTransform().Position() == Inside && !agent->IsCloakingState;
            EXPECT_EQ(IsRed(), inSight) << "after step " << step;
        }
        EXPECT_EQ(cam->Log, c.Log);
    }
}

TEST_F(VisionCircleTest, StayIsReportedOnEveryPhysicsStepInside) {
    agent->GetTransform().SetPosition(Inside);
    // Three frames cover two physics steps, so the entry is over before the count starts.
    engine.RunFrames(3);
    const int before = cam->Stays;
    engine.RunFrames(30); // half a second: 25 steps of 0.02 s
    // Frames and physics steps do not line up, so one step more or less may fall into the window.
    EXPECT_NEAR(cam->Stays - before, 25, 1);
}

TEST_F(VisionCircleTest, OtherUnitsChangeNothing) {
    engine::GameObject* enemy = MakeWalker("EnemyUnit");
    enemy->GetTransform().SetPosition(Inside);
    engine.RunFrames(10);
    enemy->GetTransform().SetPosition(Outside);
    engine.RunFrames(10);
    EXPECT_TRUE(cam->Log.empty());
    EXPECT_FALSE(IsRed());
}

TEST_F(VisionCircleTest, WithoutARendererItNeverCountsAsFoundAndReportsEveryStep) {
    circle->RenderCircle.Reset();
    agent->GetTransform().SetPosition(Inside);
    engine.RunFrames(30);
    // Entries of "found" are never folded together in the log, so their number can be set against
    // the raw stay count.
    int found = 0;
    for (const std::string& entry : cam->Log)
        found += entry == "found";
    EXPECT_EQ(found, cam->Stays + 1); // the entry and every step after it
    EXPECT_FALSE(IsRed());
}

TEST_F(VisionCircleTest, WithoutAnOwnerItStillTurnsRedAndWhite) {
    // Replaces the owner given in the set-up. The recorder still exists, so its empty log at the
    // end shows that the former owner hears nothing.
    circle->Init(nullptr);
    agent->GetTransform().SetPosition(Inside);
    engine.RunFrames(10);
    EXPECT_TRUE(IsRed());
    agent->GetTransform().SetPosition(Outside);
    engine.RunFrames(10);
    EXPECT_FALSE(IsRed());
    EXPECT_TRUE(cam->Log.empty());
}

} // namespace
