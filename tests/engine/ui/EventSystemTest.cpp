/*
 * Injects touches and checks which UI object gets which pointer events, through click counters on
 * buttons or a component that writes the events down. An injected touch takes effect in the next
 * engine step, so press, move and release each need a step of their own. Positions are
 * canvas-local, with the origin in the middle of the screen, and are turned into pixels before
 * injection; only the world-space test gives pixels directly. Sibling order decides what lies on
 * top, and a hit object without a handler leaves the event to its parents.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every pointer event it gets, with the deltas of drags.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Holds the names in the order the calls came. Tests compare the whole list, so a missing or
    // an extra event fails as well.
    std::vector<std::string> events;
    std::vector<Vector2> dragDeltas;
    Vector2 pressPosition;
    void OnPointerDown(PointerEventData& e) override {
        events.push_back("down");
        pressPosition = e.PressPosition;
    }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag");
        dragDeltas.push_back(e.Delta);
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

struct EventSystemTest : UiFixture {
    int clicksA = 0, clicksB = 0;

    // The Image gives the press something to hit. The listener keeps the counter pointer, so the
    // int has to live as long as the button can be clicked; the fixture's own fields do.
    Button* MakeButton(const char* name, Vector2 pos, Vector2 size, int* counter,
                       RectTransform* parent = nullptr) {
        RectTransform* rt = Box(name, pos, size, parent);
        rt->GetGameObject().AddComponent<Image>();
        auto* b = rt->GetGameObject().AddComponent<Button>();
        b->OnClick.AddListener(*b, [counter] { ++*counter; });
        return b;
    }
    // Screen point of a canvas-local point (the overlay canvas is in screen pixels, centred).
    static Vector2 Screen(Vector2 local) { return local + Vector2(360, 640); }
    // Press and release go into two separate steps, so the system sees the finger down for a frame
    // before it lifts.
    void Tap(Vector2 local, int finger = 1) {
        Input::InjectTouch(finger, TouchPhase::Began, Screen(local));
        engine.Step();
        Input::InjectTouch(finger, TouchPhase::Ended, Screen(local));
        engine.Step();
    }
};

TEST_F(EventSystemTest, PressOnOverlappingButtonsReachesOnlyTheTopOne) {
    MakeButton("a", {0, 0}, {200, 200}, &clicksA);
    MakeButton("b", {50, 0}, {200, 200}, &clicksB); // later sibling: drawn over a
    // In x, a spans -100 to 100 and b spans -50 to 150, so 20 lies in both and -90 in a alone.
    Tap({20, 0});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    Tap({-90, 0}); // only a is there
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(EventSystemTest, SiblingOrderDecidesWhichIsOnTop) {
    Button* a = MakeButton("a", {0, 0}, {200, 200}, &clicksA);
    MakeButton("b", {0, 0}, {200, 200}, &clicksB);
    // b was made later and would be on top; moving a to the end of the siblings reverses that for
    // drawing and for presses alike.
    a->GetTransform().SetAsLastSibling();
    Tap({0, 0});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    const auto& list = UISystem::Instance().DrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(&list.back().Graphic->GetGameObject(), &a->GetGameObject()) << "drawn last, on top";
}

TEST_F(EventSystemTest, CanvasGroupThatBlocksNothingLetsThePressThrough) {
    MakeButton("under", {0, 0}, {200, 200}, &clicksA);
    RectTransform* cover = Box("cover", {0, 0}, {400, 400});
    auto* group = cover->GetGameObject().AddComponent<CanvasGroup>();
    MakeButton("over", {0, 0}, {200, 200}, &clicksB, cover);
    group->BlocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicksB, 0) << "nothing under the group takes the press";
    EXPECT_EQ(clicksA, 1) << "the press reaches what lies below";

    // The counters carry on from the first tap, so clicksA staying at 1 means this second press
    // got no further than the button under the group.
    group->BlocksRaycasts = true;
    group->Interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicksB, 0) << "a non-interactable button does not click";
    EXPECT_EQ(clicksA, 1) << "but it still covers the one below";
}

TEST_F(EventSystemTest, GraphicThatIsNoRaycastTargetIsSkipped) {
    MakeButton("under", {0, 0}, {200, 200}, &clicksA);
    RectTransform* label = Box("label", {0, 0}, {200, 200});
    label->GetGameObject().AddComponent<Image>()->RaycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemTest, PressAndReleaseSendEventsInOrderToTheHandlerUpTheChain) {
    RectTransform* panel = Box("panel", {0, 0}, {300, 300});
    auto* rec = panel->GetGameObject().AddComponent<Recorder>();
    // Only the icon has a graphic that can be hit, and it has no handler. The events have to climb
    // to the panel, which has a handler but no graphic.
    Box("icon", {0, 0}, {100, 100}, panel)->GetGameObject().AddComponent<Image>();
    Tap({10, 10});
    // The exit comes with the release, since a lifted finger no longer points at anything.
    const std::vector<std::string> expected{"enter", "down", "up", "click", "exit"};
    EXPECT_EQ(rec->events, expected);
    EXPECT_EQ(rec->pressPosition, Screen({10, 10}));
}

TEST_F(EventSystemTest, ReleaseOutsideGivesNoClick) {
    MakeButton("a", {0, 0}, {100, 100}, &clicksA);
    Input::InjectTouch(1, TouchPhase::Began, Screen({0, 0}));
    engine.Step();
    // The button reaches only 50 to each side, so 300 is well off it when the finger lifts.
    Input::InjectTouch(1, TouchPhase::Moved, Screen({300, 0}));
    engine.Step();
    Input::InjectTouch(1, TouchPhase::Ended, Screen({300, 0}));
    engine.Step();
    EXPECT_EQ(clicksA, 0);
}

TEST_F(EventSystemTest, DragReportsItsDeltas) {
    RectTransform* area = Box("area", {0, 0}, {600, 600});
    area->GetGameObject().AddComponent<Image>();
    auto* rec = area->GetGameObject().AddComponent<Recorder>();
    const Vector2 path[] = {{0, 0}, {4, 0}, {30, 0}, {30, 40}, {-20, 40}};
    Input::InjectTouch(1, TouchPhase::Began, Screen(path[0]));
    engine.Step();
    for (size_t i = 1; i < std::size(path); ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, Screen(path[i]));
        engine.Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, Screen(path[4]));
    engine.Step();
    // The first move stays under the drag threshold; the drag starts with the second.
    const std::vector<Vector2> deltas{{26, 0}, {0, 40}, {-50, 0}};
    // Each delta runs from one step to the next, not from the press: 30 - 4 = 26. The 4 pixels
    // under the threshold are never reported, so the x deltas add up to -24 although the finger
    // ends at -20.
    EXPECT_EQ(rec->dragDeltas, deltas);
    const std::vector<std::string> expected{"enter", "down", "begin", "drag", "drag",
                                            "drag",  "up",   "click", "end",  "exit"};
    EXPECT_EQ(rec->events, expected) << "the press stays with the object that also drags";
}

TEST_F(EventSystemTest, DraggingAnotherHandlerReleasesThePress) {
    RectTransform* list = Box("list", {0, 0}, {600, 600});
    list->GetGameObject().AddComponent<Image>();
    struct Dragger : Component, IDragHandler {
        int drags = 0;
        void OnDrag(PointerEventData&) override { ++drags; }
    };
    auto* dragger = list->GetGameObject().AddComponent<Dragger>();
    MakeButton("row", {0, 0}, {300, 100}, &clicksA, list);
    Input::InjectTouch(1, TouchPhase::Began, Screen({0, 0}));
    engine.Step();
    Input::InjectTouch(1, TouchPhase::Moved, Screen({0, 40}));
    engine.Step();
    // The row reaches 50 up from its centre, so the finger is still on it at 40. Only the drag,
    // which went to the list, rules out the click.
    Input::InjectTouch(1, TouchPhase::Ended, Screen({0, 40}));
    engine.Step();
    EXPECT_EQ(dragger->drags, 1);
    EXPECT_EQ(clicksA, 0) << "a drag of the list is no click on its row";
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
    MakeButton("a", {-200, 0}, {100, 100}, &clicksA);
    MakeButton("b", {200, 0}, {100, 100}, &clicksB);
    Input::InjectTouch(1, TouchPhase::Began, Screen({-200, 0}));
    // Both touches arrive in the same step, so each finger needs a press state of its own.
    Input::InjectTouch(2, TouchPhase::Began, Screen({200, 0}));
    engine.Step();
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject(2));
    Input::InjectTouch(1, TouchPhase::Ended, Screen({-200, 0}));
    Input::InjectTouch(2, TouchPhase::Canceled, Screen({200, 0}));
    engine.Step();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0) << "a canceled touch does not click";
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectIsSafe) {
    struct SelfDestroyer : Component, IPointerDownHandler {
        // The object goes away in the middle of its own event, and the release in the next step
        // finds the pressed object gone. Neither step may go on using it.
        void OnPointerDown(PointerEventData&) override { DestroyImmediate(&GetGameObject()); }
    };
    RectTransform* box = Box("box", {0, 0}, {100, 100});
    box->GetGameObject().AddComponent<Image>();
    box->GetGameObject().AddComponent<SelfDestroyer>();
    Tap({0, 0});
    EXPECT_TRUE(UISystem::Instance().DrawList().empty());
}

TEST_F(EventSystemTest, ButtonTintsWhilePressed) {
    Button* b = MakeButton("a", {0, 0}, {100, 100}, &clicksA);
    // Without a fade the new tint is there after a single step and can be compared exactly.
    b->Colors.FadeDuration = 0;
    Input::InjectTouch(1, TouchPhase::Began, Screen({0, 0}));
    engine.Step();
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(b->TargetGraphic->TintColor(), b->Colors.PressedColor);
    Input::InjectTouch(1, TouchPhase::Ended, Screen({0, 0}));
    engine.Step();
    EXPECT_EQ(b->TargetGraphic->TintColor(), b->Colors.NormalColor);
    // The disabled colour has to show without a further engine step.
    b->SetInteractable(false);
    EXPECT_EQ(b->TargetGraphic->TintColor(), b->Colors.DisabledColor);
}

TEST_F(EventSystemTest, WorldCanvasBehindTheCameraTakesNoPress) {
    Camera* cam = GameObject::Create("cam")->AddComponent<Camera>(); // at the origin, looking along +z
    canvas->RenderMode = RenderMode::WorldSpace;
    canvas->WorldCamera = cam;
    root->SetSizeDelta({100, 100});
    Button* b = MakeButton("b", {0, 0}, {100, 100}, &clicksA);
    const Vector2 centre(360, 640);
    // The line through the screen centre meets the canvas plane at both depths, but at -10 it does
    // so behind the camera. That point must count as a miss for the conversion and for the press.
    for (float z : {10.0f, -10.0f}) {
        root->GetTransform().SetPosition({0, 0, z});
        // The canvas has just moved, so its layout is brought up to date before the conversion
        // reads it outside a step.
        Canvas::ForceUpdateCanvases();
        Vector3 world;
        EXPECT_EQ(RectTransformUtility::ScreenPointToWorldPointInRectangle(*b->GetComponent<RectTransform>(),
                                                                           centre, cam, world),
                  z > 0);
        // The round in front of the camera leaves a click behind, which would spoil the count for
        // the one behind it.
        clicksA = 0;
        Input::InjectTouch(1, TouchPhase::Began, centre);
        engine.Step();
        Input::InjectTouch(1, TouchPhase::Ended, centre);
        engine.Step();
        EXPECT_EQ(clicksA, z > 0 ? 1 : 0) << "canvas at z " << z;
    }
}

} // namespace
} // namespace engine
