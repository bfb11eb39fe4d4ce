/*
 * Checks that the elements which follow the agent stay above it on screen. A table gives one maker
 * for each element with its offsets, and a single test drives them all through the same steps:
 * place the agent, run one frame, then compare the agent's point seen by the main camera with the
 * element's point seen by the interface camera. The elements reach the agent through the floor's
 * current player, so clearing that handle is enough to leave them without one.
 */
#include "HudFixture.h"

#include "engine/render/Camera.h"
#include "game/ui/hud/CharHpBar.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <functional>

namespace {

using engine::GameObject;
using engine::Vector3;

// The raise is applied in the world, before projection, and the shift on the screen, after it.
// They cannot be swapped, as a world unit covers fewer pixels the farther the agent is.
struct Follower {
    const char* Name;
    // Makes the element under parent; gives its hit-point fill when it has one.
    std::function<engine::Component*(GameObject* parent, SlicedFilledImage** hpFill)> Make;
    float Raise;  // world units above the agent's HUD point
    float ShiftX; // screen pixels to the right
};

const Follower Followers[] = {
    {"CharHpBar",
     [](GameObject* parent, SlicedFilledImage** hp) {
         // The fill pointer is handed out as well as wired, so the test can read and overwrite the
         // bar without knowing the element's type. An element without a fill leaves it null.
         auto* bar = hud_test::HudTest::Add<CharHpBar>(parent, "CharHpBar");
         *hp = hud_test::HudTest::Add<SlicedFilledImage>(&bar->GetGameObject(), "ImgBar");
         bar->ImgBar = *hp;
         return static_cast<engine::Component*>(bar);
     },
     0.0f, 0.0f},
    {"CharStatBar",
     [](GameObject* parent, SlicedFilledImage** hp) {
         auto* bar = hud_test::HudTest::Add<CharStatBar>(parent, "CharStatBar");
         *hp = hud_test::HudTest::Add<SlicedFilledImage>(&bar->GetGameObject(), "ImgHpBar");
         bar->ImgHpBar = *hp;
         return static_cast<engine::Component*>(bar);
     },
     0.0f, 0.0f},
    {"GainGoldFrame",
     [](GameObject* parent, SlicedFilledImage**) {
         return static_cast<engine::Component*>(
             hud_test::HudTest::Add<GainGoldFrame>(parent, "GainGoldFrame"));
     },
     1.0f, 36.0f},
};

// A main camera looking down at the floor at an angle, and an interface camera that shows the canvas
// one unit to a pixel.
struct HudFollowTest : hud_test::HudTest {
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        GameObject* mainObject = GameObject::Create("Main Camera");
        // The followers look the main camera up without being given it, so the tag is what makes
        // this one count.
        mainObject->SetTag("MainCamera");
        mainObject->GetTransform().SetPosition({0, 14, -6});
        mainObject->GetTransform().SetEulerAngles({60, 0, 0});
        mainCamera = mainObject->AddComponent<engine::Camera>();

        GameObject* uiObject = GameObject::Create("UI Camera");
        uiObject->GetTransform().SetPosition({0, 0, -100});
        uiCamera = uiObject->AddComponent<engine::Camera>();
        uiCamera->SetOrthographic(true);
        // The size is half the height of the view: 2 x 640 = 1280 units over 1280 pixels, which
        // makes one unit one pixel.
        uiCamera->SetOrthographicSize(640);
        // The elements take the interface camera from the manager, so it has to be set before
        // their first frame.
        GameUIManager::Instance()->UICam = uiCamera;

        canvas = GameObject::Create("Canvas");
    }
};

TEST_F(HudFollowTest, EachElementHangsOverTheAgentOnScreenAndShowsItsHitPoints) {
    for (const Follower& f : Followers) {
        SCOPED_TRACE(f.Name);
        SlicedFilledImage* hp = nullptr;
        engine::Component* element = f.Make(canvas, &hp);
        PlayerUnit* agent = AddAgent(30, 120);
        agent->GetTransform().SetPosition({2, 0, 3});
        RunFor(Frame);

        // The HUD point is 2.8 above the agent's feet. For the gold label it becomes 2.8 + 1 =
        // 3.8, and 36 pixels are added to x once projected.
        const Vector3 seen = mainCamera->WorldToScreenPoint(Vector3(2, 2.8f + f.Raise, 3));
        const Vector3 shown = uiCamera->WorldToScreenPoint(element->GetTransform().Position());
        EXPECT_NEAR(shown.x, seen.x + f.ShiftX, 0.01f);
        EXPECT_NEAR(shown.y, seen.y, 0.01f);
        EXPECT_FLOAT_EQ(element->GetTransform().LocalPosition().z, 0.0f);
        if (hp) {
            // 30 of 120 hit points fill a quarter of the bar.
            EXPECT_FLOAT_EQ(hp->fillAmount(), 0.25f);
        }

        // Moving the agent moves the element within the frame.
        agent->GetTransform().SetPosition({-1, 0, 5});
        RunFor(Frame);
        const Vector3 seenAgain = mainCamera->WorldToScreenPoint(Vector3(-1, 2.8f + f.Raise, 5));
        EXPECT_NEAR(uiCamera->WorldToScreenPoint(element->GetTransform().Position()).x,
                    seenAgain.x + f.ShiftX, 0.01f);

        // Without an agent the element stays where it is and its bar is left alone.
        const Vector3 before = element->GetTransform().Position();
        // 0.9 is far from the 0.25 the agent gave, so any write to the bar in the next frame would
        // show.
        if (hp) hp->SetFillAmount(0.9f);
        map->CurrPlayer.Reset();
        RunFor(Frame);
        EXPECT_FLOAT_EQ(element->GetTransform().Position().x, before.x);
        EXPECT_FLOAT_EQ(element->GetTransform().Position().y, before.y);
        if (hp) {
            EXPECT_FLOAT_EQ(hp->fillAmount(), 0.9f);
        }
        // Removed before the next round, so only one follower at a time is under test.
        engine::Destroy(&element->GetGameObject());
    }
}

TEST_F(HudFollowTest, HitPointShareIsZeroForAnAgentWithoutMaximum) {
    auto* bar = Add<CharHpBar>(canvas, "CharHpBar");
    auto* fill = Add<SlicedFilledImage>(canvas, "ImgBar");
    bar->ImgBar = fill;
    AddAgent(10, 0);
    bar->OnChangeHp();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    map->CurrPlayer.Reset();
    // The bar is filled first so that the zero must come from the call. Called directly without an
    // agent, OnChangeHp empties the bar, while a mere frame leaves it alone.
    fill->SetFillAmount(1.0f);
    bar->OnChangeHp();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

} // namespace
