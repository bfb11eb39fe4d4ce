/*
 * Checks how anchors, pivot, offsets and size delta combine into a rect, how a canvas is scaled
 * and placed for the screen, and how screen points convert to local points and back. The rect
 * tests read sizes and positions straight after the setters, with no canvas update between. The
 * canvas tests change the canvas, scaler or screen first and then call
 * Canvas::ForceUpdateCanvases, so that the root's size and scale are current when read.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenInPixels) {
    const auto corners = root->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(720, 1280, 0));
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* panel = Box("panel", {0, 0}, {200, 100});
    RectTransform* bar = RectTransform::Create("bar", panel);
    bar->SetAnchors({0, 1}, {1, 1}); // stretched along the top edge
    bar->SetPivot({0.5f, 1});
    // Across stretched anchors the size delta adds to the parent's width, 200 - 20 = 180; where
    // both anchors meet, as in y here, it is the size itself.
    bar->SetSizeDelta({-20, 10});
    bar->SetAnchoredPosition({0, -5});
    EXPECT_EQ(bar->GetRect().Size(), Vector2(180, 10));
    // The panel's top edge is 50 above its centre and the bar's pivot hangs 5 below that edge.
    EXPECT_EQ(bar->GetTransform().LocalPosition(), Vector3(0, 45, 0));
    panel->SetSizeDelta({400, 300});
    EXPECT_EQ(bar->GetRect().Size(), Vector2(380, 10));
    EXPECT_EQ(bar->GetTransform().LocalPosition(), Vector3(0, 145, 0)) << "still 5 below the top edge";
    // Offsets run from the anchors to the rect's corners: with the pivot at (0.5, 1), the lower
    // left is 0 + 20 / 2 = 10 and -5 - 10 = -15.
    EXPECT_EQ(bar->OffsetMin(), Vector2(10, -15));
    EXPECT_EQ(bar->OffsetMax(), Vector2(-10, -5));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform* panel = Box("panel", {0, 0}, {200, 100});
    RectTransform* fill = RectTransform::Create("fill", panel);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({10, 20});
    fill->SetOffsetMax({-30, -40});
    // 200 - 10 - 30 = 160 and 100 - 20 - 40 = 40; the lower left corner checked below lies at
    // (-100 + 10, -50 + 20) from the panel's centre.
    EXPECT_EQ(fill->GetRect().Size(), Vector2(160, 40));
    const auto corners = fill->GetLocalCorners();
    EXPECT_EQ(panel->GetTransform().InverseTransformPoint(fill->GetTransform().TransformPoint(corners[0])),
              Vector3(-90, -30, 0));
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(fill->GetRect().Width, 50);
    // The anchors still span the parent's 200, so a width of 50 takes a delta of 50 - 200.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, -150);
}

TEST_F(RectTransformTest, DirectLocalPositionWriteReadsBackAsAnchoredPosition) {
    RectTransform* box = Box("box", {10, 10}, {50, 50});
    box->SetAnchors({0, 0}, {0, 0});
    box->SetAnchoredPosition({100, 200});
    const Vector3 local = box->GetTransform().LocalPosition();
    box->GetTransform().SetLocalPosition(local + Vector3(5, -7, 0));
    // Read before any canvas update, so the write itself must already show: 100 + 5 and 200 - 7.
    EXPECT_EQ(box->AnchoredPosition(), Vector2(105, 193));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(box->GetTransform().LocalPosition(), local + Vector3(5, -7, 0)) << "a refresh keeps the write";
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeight) {
    auto* scaler = root->GetGameObject().AddComponent<CanvasScaler>();
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {360, 640};
    struct Case {
        int w, h;
        float match, factor;
    };
    // The factor is screen over reference size, with width and height blended by match on a
    // logarithmic scale: 1440 / 360 = 4 and 1280 / 640 = 2 at 0.5 give 2^1.5 = 2.828, not the mean
    // of 3. The first entry spells out Case because bare braces give the list no element type.
    for (Case c : {Case{720, 1280, 0, 2},
                   {720, 1280, 1, 2},
                   {1440, 1280, 0, 4},
                   {1440, 1280, 1, 2},
                   {1440, 1280, 0.5f, 2.8284271f}}) {
        engine.GetApplication().ScreenWidth = c.w;
        engine.GetApplication().ScreenHeight = c.h;
        scaler->MatchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor, c.factor, 1e-4f) << c.w << " " << c.match;
        // The root's own size shrinks as the factor grows, 1440 / 4 = 360 units, while its world
        // corners stay in pixels.
        EXPECT_NEAR(root->GetRect().Width * canvas->ScaleFactor, static_cast<float>(c.w), 1e-3f);
        EXPECT_EQ(root->GetWorldCorners()[2], Vector3(static_cast<float>(c.w), static_cast<float>(c.h), 0));
    }
}

// Screen point -> local point -> world -> screen gives the point back, over an overlay and in front
// of a perspective and an orthographic camera.
TEST_F(RectTransformTest, ScreenPointToLocalPointRoundTrips) {
    Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({3, 10, -4});
    cam->GetTransform().SetEulerAngles({50, 20, 0});
    RectTransform* box = Box("box", {-100, 250}, {300, 200});
    box->GetTransform().SetLocalEulerAngles({0, 0, 30});
    // The points need not lie in the box: on the overlay (700, 3) is far outside it, and the
    // conversion must still succeed.
    const Vector2 points[] = {{360, 640}, {12.5f, 1000}, {700, 3}};
    for (int mode = 0; mode < 3; ++mode) {
        canvas->RenderMode = mode == 0 ? RenderMode::ScreenSpaceOverlay : RenderMode::ScreenSpaceCamera;
        canvas->WorldCamera = mode == 0 ? nullptr : cam;
        cam->SetOrthographic(mode == 2);
        Canvas::ForceUpdateCanvases();
        const Camera* eventCam = canvas->EventCamera();
        // The event camera is null for the overlay alone, and the conversions below take that null
        // as overlay mode.
        EXPECT_EQ(eventCam != nullptr, mode != 0);
        for (Vector2 p : points) {
            Vector2 local;
            ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, p, eventCam, local));
            const Vector3 world = box->GetTransform().TransformPoint({local.x, local.y, 0});
            const Vector2 back = RectTransformUtility::WorldToScreenPoint(eventCam, world);
            EXPECT_NEAR(back.x, p.x, 0.05f) << "mode " << mode;
            EXPECT_NEAR(back.y, p.y, 0.05f) << "mode " << mode;
        }
        // The box's centre on screen is its local origin.
        const Vector2 centre =
            RectTransformUtility::WorldToScreenPoint(eventCam, box->GetTransform().Position());
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, centre, eventCam, local));
        EXPECT_NEAR(local.x, 0, 0.05f);
        EXPECT_NEAR(local.y, 0, 0.05f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, centre, eventCam));
    }
}

TEST_F(RectTransformTest, CameraCanvasFillsTheView) {
    Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
    canvas->RenderMode = RenderMode::ScreenSpaceCamera;
    canvas->WorldCamera = cam;
    canvas->PlaneDistance = 10;
    Canvas::ForceUpdateCanvases();
    const auto corners = root->GetWorldCorners();
    const Vector3 lowerLeft = cam->WorldToScreenPoint(corners[0]);
    const Vector3 upperRight = cam->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0, 0.01f);
    EXPECT_NEAR(lowerLeft.y, 0, 0.01f);
    EXPECT_NEAR(upperRight.x, 720, 0.05f);
    EXPECT_NEAR(upperRight.y, 1280, 0.05f);
    // The z of a screen point is its distance in front of the camera, so it must match
    // PlaneDistance.
    EXPECT_NEAR(lowerLeft.z, 10, 1e-3f);
}

} // namespace
} // namespace engine
